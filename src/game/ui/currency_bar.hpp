#pragma once

#include <functional>
#include <optional>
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

/// Of one bar. Sizes and places are before the device's scale.
struct PremiumBarOptions {
    PremiumTyp premiumTyp = PlayerCurrency::coins;
    double x = 0;  ///< The first of a row: its picture's left edge. Any other: the `x` of the bar before it.
    double y = 0;  ///< The top of the picture.
    Size size = {60, 24};
    bool firstElement = false;
    std::optional<double> fontSize;   ///< By default a little smaller than the screens' texts.
    std::optional<double> spaceText;  ///< How far left of the picture's middle the amount's box is centred.
};

struct PremiumBar {
    Text amount;
    double x = 0;  ///< The middle of the amount's box, after which the next bar of a row stands.
};

/// Draws one bar with its balance, once: the screen rewrites `amount` when the balance changes.
PremiumBar showPremiumBar(const App& app, const Group& container, PremiumBarOptions options);

/// A row of balances from the top left corner of `container`. It does not watch them: call `refresh` from the screen's
/// `refreshCounters`.
class PremiumBars {
public:
    /// Shows the balances, by default in groups of three digits.
    void refresh(bool groupDigits = true) const;
    [[nodiscard]] const Group& group() const { return group_; }

private:
    friend PremiumBars showPremiumBars(const App&, const Group&, const std::vector<PremiumTyp>&);

    Group group_;
    std::vector<std::function<void(bool groupDigits)>> refreshers_;
};

/// `showPremiumBars(app, view(), {PlayerCurrency::coins, PlayerCurrency::exp})`
PremiumBars showPremiumBars(const App& app, const Group& container, const std::vector<PremiumTyp>& bars);

}  // namespace tarkon::UI
