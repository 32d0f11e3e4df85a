/*
 * Draws the finished bar in full and hides the open part under a black cover that shrinks as work
 * advances. The caption follows through a timer, which both ways of setting a text cancel first,
 * so a late caption cannot replace a newer one.
 */
#include "game/ui/progress_bar.hpp"

#include <algorithm>

namespace tarkon {
namespace {

constexpr Millis kTimeToFill = 1000;
constexpr Color kDone = Color::hex(0x6b2a1c);
constexpr double kOutline = 0.5;

}  // namespace

ProgressBar::ProgressBar(const Group& container, Rect area, std::string caption) {
    const Rect inside = area.grown(-kOutline);
    startWidth_ = inside.width();
    container.newRect({.at = area.center(), .size = area.size(), .fill = kDone, .stroke = {.width = kOutline}});
    // Anchored at the right, so a smaller width uncovers the bar from the left.
    cover_ = container.newRect({.at = {inside.right, inside.top},
                                .size = inside.size(),
                                .fill = kBlack,
                                .anchor = anchor::kTopRight,
                                .name = "progressCover"});
    text_ = container.newText({.text = std::move(caption), .at = area.center(), .fontSize = 8});
}

void ProgressBar::advance(double addPercent, std::string caption) {
    // A share of 0.25 takes 250 ms. The time follows the share asked for, even where the cap below
    // shortens the way.
    const Millis time = kTimeToFill * addPercent;
    percent_ = std::min(percent_ + addPercent, 1.0);
    cover_.to({.time = time, .width = startWidth_ * (1 - percent_)});
    pendingCaption_.cancel();
    pendingCaption_ = text_.after(time, [text = text_, caption = std::move(caption)] { text.setText(caption); });
}

void ProgressBar::setText(std::string caption) {
    pendingCaption_.cancel();
    text_.setText(std::move(caption));
}

}  // namespace tarkon
