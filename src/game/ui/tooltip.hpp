#pragma once

#include <optional>
#include <string>

#include "game/ui/theme.hpp"

namespace tarkon::UI {

struct TooltipOptions {
    std::string header;
    std::string text;
    std::optional<Point> at;  ///< The screen's centre by default. The box is moved to stay on the screen.
    double width = 100;       ///< At which the text wraps.
    double fontSize = 8;
    Color fontColor = theme::kText;
    Millis delay = 400;  ///< Of the fade-in.
    bool fade = false;   ///< It goes by itself after a moment.
};

/// A framed text that goes when it is tapped. In `stage.top()` it outlives the screen.
Group showInfoTooltip(const Group& container, const TooltipOptions& options);

/// A short message at the top of the screen that goes by itself, or with the next one. It takes no input.
void showNotice(platform::Stage& stage, const std::string& text);

}  // namespace tarkon::UI
