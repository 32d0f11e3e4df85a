#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ui/widgets.hpp"
#include "profile/player_data.hpp"

namespace tarkon {
class App;
}

namespace tarkon::UI {

/// What a bar shows.
struct PremiumTyp {
    /// With that currency's own bar.
    PremiumTyp(PlayerCurrency currency);
    /// With the bar that a campaign names.
    PremiumTyp(std::string eventPremiumBar, PlayerCurrency eventCoins);
    static PremiumTyp versusEnergy();
    static PremiumTyp versusScore();

    std::string image;  ///< "assets/IMAGE.png"; also the name of the amount's text.
    std::function<int(const PlayerData&)> amount;

private:
    PremiumTyp(std::string bar, int PlayerData::*field);
};

/// A row of balances. It does not watch them: call `refresh` from the screen's `refreshCounters`.
class PremiumBars {
public:
    void refresh() const;
    [[nodiscard]] const Group& group() const { return group_; }

private:
    friend PremiumBars showPremiumBar(const App&, const Group&, const std::vector<PremiumTyp>&, Point);

    Group group_;
    std::vector<Action> refreshers_;
};

/// `showPremiumBar(app, view(), {PlayerCurrency::coins, PlayerCurrency::exp})`. `at` is the middle of the row's left
/// end; by default the row stands in the screen's top bar.
PremiumBars showPremiumBar(const App& app, const Group& container, const std::vector<PremiumTyp>& bars,
                           Point at = {4, theme::kHeaderHeight / 2});

}  // namespace tarkon::UI
