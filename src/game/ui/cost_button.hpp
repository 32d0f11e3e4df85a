#pragma once

#include <optional>
#include <string>

#include "game/ui/buttons.hpp"
#include "profile/player_basic.hpp"
#include "rules/state/ids.hpp"

namespace tarkon {
class App;
}

namespace tarkon::UI {

/// An amount of a campaign's own coins.
struct EventCost {
    int amount = 0;
    std::string eventName;
    std::optional<PlayerCurrency> eventCoins;  ///< Without it the amount is shown, but not checked.
};

/// A cost of 0 is neither shown nor charged.
struct CostButtonOptions {
    std::string text;
    Place at;
    Size size{140, 45};
    std::string image = theme::kBrownButton;
    double fontSize = 11;

    Price price;         ///< Checked against the profile.
    Stock stockPrice;    ///< Gold, material and fuel, checked against `stock`.
    Stock stock;         ///< What the buying nation has.
    int showVersus = 0;  ///< Checked against the versus score.
    EventCost showEvent;
    bool freeTrain = false;  ///< Shows the ticket of a free training.

    bool locked = false;
    Action onTap;
    std::string name;
};

/// A button that shows what its action costs. It starts active if it is not locked and the player can pay; it does not
/// follow the balances after that, and takes nothing from them.
Button createPremiumButton(const App& app, const Group& container, const CostButtonOptions& options);

/// The picture of a currency: "coins", "medals", "polandEvent" and so on.
std::string premiumIcon(const std::string& currency);

}  // namespace tarkon::UI
