#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/ui/widgets.hpp"
#include "rules/state/ids.hpp"

namespace tarkon {
class App;
}

namespace tarkon::UI {

/// Give one of the four pictures.
struct SuccessEffectOptions {
    std::optional<ArtId> showUnit;
    std::optional<int> showGeneral;  ///< A portrait's frame.
    std::string showCurrency;        ///< As for `premiumIcon`.
    /// Draws around the group's origin, in the final size: about 125 each way.
    std::function<void(const Group&)> showPicture;
    bool showVersus = false;  ///< A tap on the picture leads to the versus screen.
    bool showBackgroundRing = true;

    std::string headerText;
    std::string footerText;
    double footerTextFontSize = 15;
    bool footerStroke = false;  ///< In the poster font.
    /// The footer counts, in place of its text. The final font size is the celebration's to choose.
    std::optional<CounterOptions> footerAnimation;
};

/// Fills the screen with what the player has just gained, until he taps. Several may lie on top of each other.
Group showSuccessEffect(App& app, const Group& container, const SuccessEffectOptions& options);

}  // namespace tarkon::UI
