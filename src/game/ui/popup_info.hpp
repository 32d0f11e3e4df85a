#pragma once

#include <functional>
#include <string>

#include "game/app/graphics.hpp"
#include "rules/state/info_panel.hpp"

namespace tarkon {

class App;

/// `app.showOverlay(popupInfo, {.value = event.panel, .option = event.option})`
///
/// The overlay leaves the screen's blocker as it finds it, and releases it a moment after closing. A panel's
/// `trigger` is for the rules, which hear of the closing through `onClose`.
struct InfoParams {
    InfoPanel value;
    InfoExtras option;
    /// Draws, above the shade and on the stage's coordinates, what the text points at. It stays live.
    std::function<void(const Group&)> highlight;
    /// Runs as the panel begins to go, also when another overlay or screen takes its place.
    platform::Action onClose;
};

void definePopupInfo(App& app);

namespace UI {

struct HintOptions {
    double backgroundShadowAlpha = 0.8;
    std::function<void(const Group&)> highlight;
};

/// The adviser explains a menu screen.
void showHint(App& app, const std::string& text, const HintOptions& options = {});

/// Shows the text of `key` the first time that the hint `flag` is asked for on this device. A language that lacks the
/// text leaves the hint for later.
void showHintOnce(App& app, std::string_view flag, const std::string& key, const HintOptions& options = {});

}  // namespace UI
}  // namespace tarkon
