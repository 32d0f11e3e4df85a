/*
 * Shows framed texts in two ways: a tooltip in a container that the caller picks, and a notice in
 * the stage's top group. Both create the text first, then put the panel behind it, then shift the
 * finished box onto the screen, because each step needs the measure of the one before.
 */
#include "game/ui/tooltip.hpp"

#include <algorithm>

#include "game/ui/widgets.hpp"

namespace tarkon::UI {
namespace {

constexpr double kPadding = 5;
constexpr Millis kTooltipStay = 1500;
constexpr Millis kNoticeStay = 4000;
constexpr Millis kFadeOut = 500;

/// Puts a dark panel behind all that `box` holds.
void frame(const Group& box, Rect content) {
    // `content` is in the coordinates of `box`. The panel is made after the texts and would cover
    // them without `toBack()`.
    const Rect area = content.grown(kPadding);
    showRoundedRect(box, {.at = area.center(), .size = area.size(), .stroke = {0.75, theme::kBrass}}).toBack();
}

void keepOnScreen(const Group& box) {
    const Rect screen = box.stage()->area().grown(-1);
    const Rect bounds = box.stageBounds();
    // With a screen from 1 to 479 and a box from 400 to 500, the inner `min` gives -21 and the box
    // moves 21 to the left. If the box is wider than the screen, the outer `max` wins and its left
    // and top edges stay visible.
    box.moveBy({std::max(screen.left - bounds.left, std::min(screen.right - bounds.right, 0.0)),
                std::max(screen.top - bounds.top, std::min(screen.bottom - bounds.bottom, 0.0))});
}

void fadeAway(const Group& box, Millis stay, Millis time) {
    box.to({.time = time, .delay = stay, .alpha = 0, .onComplete = [box] { box.remove(); }});
}

}  // namespace

Group showInfoTooltip(const Group& container, const TooltipOptions& options) {
    if (!container) return {};
    Group box = container.newGroup({.at = options.at.value_or(container.stage()->center()), .name = "tooltip"});
    const Group texts = box.newGroup();
    if (!options.header.empty()) {
        createParagraph(texts, {.text = options.header,
                                .width = options.width,
                                .font = HEADLINEFONT,
                                .fontSize = options.fontSize + 1,
                                .color = theme::kHeadline});
    }
    createParagraph(texts, {.text = options.text,
                            // An empty line below the header.
                            .at = {0, options.header.empty() ? 0 : texts.height() + options.fontSize},
                            .width = options.width,
                            .fontSize = options.fontSize,
                            .color = options.fontColor});
    // Texts grow down and right from their corner, so half of the wrap width and half of the
    // measured height put their middle on the box's origin.
    texts.setPosition({-options.width / 2, -texts.height() / 2});
    frame(box, texts.bounds());
    keepOnScreen(box);
    box.onPress([box] { box.remove(); });
    box.setAlpha(0);
    box.to({.time = options.delay, .alpha = 1});
    // The stay is counted from now, not from the end of the fade-in.
    if (options.fade) fadeAway(box, kTooltipStay, kFadeOut + options.delay);
    return box;
}

void showNotice(platform::Stage& stage, const std::string& text) {
    // This must come before the new group is made, which has the same name.
    stage.top().find("notice").remove();
    const Group box = stage.top().newGroup({.at = {stage.center().x, 40}, .name = "notice"});
    const Text line =
        box.newText({.text = text, .width = 300, .fontSize = 9, .align = Align::center, .color = theme::kText});
    frame(box, Rect::around({}, line.textSize()).grown(2));
    keepOnScreen(box);
    fadeAway(box, kNoticeStay, kFadeOut);
}

}  // namespace tarkon::UI
