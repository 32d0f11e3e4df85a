/*
 * Covers the screen during a wait with a sheet that takes the input and a wheel that turns above
 * it. Both start invisible and sit out the same delay before they fade in, so they are in full
 * view after 300 ms.
 */
#include "game/ui/waiting.hpp"

namespace tarkon::UI {
namespace {

constexpr double kBlockerMargin = 100;
constexpr double kSpinnerDim = 0.8;
constexpr Millis kUnnoticedWait = 150;

}  // namespace

Shape createBlockContext(const Group& container, double alpha) {
    if (!container) return {};
    const Rect area = container.stage()->area().grown(kBlockerMargin);
    Shape blocker = container.newRect({.at = area.center(), .size = area.size(), .fill = kBlack, .alpha = alpha});
    blocker.blockInput();
    return blocker;
}

Group generateSpinner(platform::Stage& stage, const SpinnerOptions& options) {
    Group spinner = stage.top().newGroup({.name = "spinner"});
    if (options.blockContext) {
        const Shape blocker = createBlockContext(spinner);
        // The sheet starts at alpha 0, where it would not catch input by itself; this makes it
        // block before the fade begins.
        blocker.setHitTestable(true);
        blocker.to({.time = kUnnoticedWait, .delay = kUnnoticedWait, .alpha = kSpinnerDim});
    }
    const Group shown = spinner.newGroup({.at = stage.center(), .alpha = 0});
    shown.to({.time = kUnnoticedWait, .delay = kUnnoticedWait, .alpha = 1});
    shown.newText({.text = options.text, .at = {0, 50}, .font = HEADLINEFONT, .fontSize = 14});
    shown.newImage({.file = "assets/spinner.png", .size = Size{60, 60}})
        .to({.time = 1500, .rotation = 360, .easing = platform::Easing::inOutQuad, .iterations = platform::kForever});
    return spinner;
}

}  // namespace tarkon::UI
