/*
 * Builds the basic parts of the screens from the stage's texts, shapes and images. Larger parts
 * are put together from smaller ones: a list line holds a paragraph, and a panel can hold a label.
 * What is added later lies on top, so the order of the calls matters, and a background that can
 * only be sized after its text is sent to the back. Functions that ask a container for its stage
 * first check that it is not empty.
 */
#include "game/ui/widgets.hpp"

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "game/app/settings.hpp"

namespace tarkon::UI {
namespace {

// The anchor is the point of the box that lies on `at`, so a left-aligned text extends to the
// right of its point and a right-aligned one to the left.
Point anchorFor(Align align) {
    return align == Align::left ? anchor::kLeft : align == Align::right ? anchor::kRight : anchor::kCenter;
}

}  // namespace

Point Place::in(const Group& container) const {
    // A given point is returned even for an empty container; without either the result is the
    // origin, and the stage is not touched.
    if (at_ || !container) return at_.value_or(Point{});
    return container.stage()->center();
}

Text createLabel(const Group& container, const LabelOptions& options) {
    // With a transparent highlight only the dark side of the emboss is seen, which makes it a
    // shadow.
    constexpr platform::Emboss kShadow{.highlight = platform::kTransparent, .shadow = kBlack.withAlpha(0.7)};
    // Shrinking is switched on only with a width, since without one there is no box to fit.
    return container.newText({.text = options.text,
                              .at = options.at,
                              .width = options.width,
                              .height = options.height,
                              .font = options.font,
                              .fontSize = options.fontSize,
                              .align = options.align,
                              .verticalAlign = platform::VerticalAlign::middle,
                              .shrinkToFit = options.width > 0,
                              .color = options.color,
                              .emboss = options.shadow ? std::optional(kShadow) : std::nullopt,
                              .anchor = anchorFor(options.align),
                              .name = options.name});
}

Text createParagraph(const Group& container, const ParagraphOptions& options) {
    if (!container) return {};
    platform::TextOptions text{.text = options.text,
                               .at = options.at,
                               .width = options.width,
                               .font = options.font,
                               .fontSize = options.fontSize,
                               .align = options.align,
                               .color = options.color,
                               .anchor = anchor::kTopLeft,
                               .name = options.name};
    // The text is measured at its full size first. With a `maxHeight` of 40, one that measures 55
    // gets a box of 40 and shrinks, while one that measures 30 keeps its own height, so that
    // whatever follows can close up to it.
    if (options.maxHeight > 0 && container.stage()->measure(text).height > options.maxHeight) {
        text.height = options.maxHeight;
        text.shrinkToFit = true;
    }
    return container.newText(text);
}

Group createBulletPoint(const Group& container, const BulletPointOptions& options) {
    constexpr double kIndent = 16;
    constexpr double kPadding = 4;
    Group line = container.newGroup({.at = options.at});
    // Room is kept at the right for the tick, or else just the padding: a width of 200 leaves 168
    // for the text with a tick and 180 without.
    const Text text =
        createParagraph(line, {.text = options.text,
                               .at = {kIndent, kPadding},
                               .width = options.width - kIndent - (options.showCheck ? kIndent : kPadding),
                               .fontSize = options.fontSize});
    const Rect area{0, 0, options.width, text.height() + 2 * kPadding};
    if (options.showBackground) {
        line.newImage({.file = "assets/bulletpoint_background.png", .at = area.center(), .size = area.size()}).toBack();
    }
    if (options.showBulletpoint) {
        // The middle of the first line, not of the whole text: three lines of 36 in all give 4 +
        // 36 / 3 / 2 = 10. The `max` prevents a division by zero when there are no lines.
        const double firstLine = kPadding + text.height() / std::max(text.lineCount(), 1) / 2;
        line.newImage({.file = "assets/bulletpoint_1.png", .at = {kIndent / 2, firstLine}, .size = Size{7, 7}});
    }
    if (options.showCheck) {
        line.newImage({.file = "assets/icons/icon_green_check.png",
                       .at = {area.right - kIndent / 2, area.center().y},
                       .size = Size{13, 13}});
    }
    return line;
}

Shape createLine(const Group& container, Point from, Point to, Stroke stroke) {
    return container.newLine({.points = {from, to}, .stroke = stroke});
}

void createMenuShadow(const Group& container, double height) {
    if (!container) return;
    container.newImage({.file = "assets/background_shadow.png",
                        .size = Size{container.stage()->width(), height},
                        .anchor = anchor::kTopLeft});
}

// Only the panel itself is returned. The band and the label are its siblings in `container`, so
// moving, fading or removing the panel does not take them along; give it a group of its own where
// that matters.
Shape showRoundedRect(const Group& container, const RoundedRectOptions& options) {
    constexpr platform::Noise kGrain{.from = kWhite, .to = Color::grey(0.8), .scale = 4};
    const Rect area = Rect::around(options.at.in(container), options.size);
    Shape panel = container.newRect({.at = area.center(),
                                     .size = options.size,
                                     .cornerRadius = options.edgeRound,
                                     .fill = options.fillColor,
                                     .noise = options.effect ? std::optional(kGrain) : std::nullopt,
                                     .stroke = options.stroke,
                                     .alpha = options.alpha,
                                     .name = options.name});
    if (options.block) panel.blockInput();
    if (options.headlineHeight > 0) {
        container.newRect({.at = {area.center().x, area.top},
                           .size = {area.width(), options.headlineHeight},
                           .cornerRadius = options.edgeRound,
                           .fill = options.headlineFillColor,
                           .stroke = options.stroke,
                           .anchor = anchor::kTop});
    }
    if (!options.text.empty()) {
        const double width = area.width() - 10;
        // The anchor's x runs from 0 to 1. In a panel 300 wide the label gets 290, and its point
        // lies 145 left of the centre, on it, or 145 right of it, which leaves 5 free at either
        // edge.
        createLabel(container, {.text = options.text,
                                .at = area.center() + Point{(anchorFor(options.fontAlign).x - 0.5) * width, 0},
                                .width = width,
                                .height = area.height(),
                                .align = options.fontAlign,
                                .font = options.textFont,
                                .fontSize = options.fontSize,
                                .color = options.textColor});
    }
    return panel;
}

void showVersion(const Group& container) {
    if (!container) return;
    const Rect screen = container.stage()->area();
    createLabel(container, {.text = "V " + std::string(VERSION),
                            .at = {screen.right - 5, screen.bottom - 6},
                            .align = Align::right,
                            .fontSize = theme::kSmallSize,
                            .color = theme::kFaintText});
}

void showCounterAnimation(const Text& text, const CounterOptions& options) {
    constexpr Millis kTick = 1000.0 / 30;
    // At least one step, so that the division below is valid and the countdown in `tick` ends at
    // 0.
    const int steps = std::max(options.steps, 1);
    // Negative when counting up, as `tick` subtracts it. The cast keeps the difference from being
    // taken in `int`, where it could overflow.
    const double step = std::floor((static_cast<double>(options.startPoint) - options.endPoint) / steps * 1000) / 1000;
    // The ticks run after this function has returned, so the lambda holds its own copies of the
    // text handle and the options; `shown` and `left` carry the state from one tick to the next.
    const auto tick = [=, shown = options.startPoint, left = steps]() mutable {
        // Sorted, because `clamp` needs the lower bound first and the count may also run down.
        const auto [least, most] = std::minmax(options.startPoint, options.endPoint);
        // Rounding up can run ahead: from 0 to 15 in 10 steps the text shows 2, 4, 6, 8, 10, 12,
        // 14, and then 16 is held at 15. The last tick sets the end point itself, so no rounding
        // error remains.
        shown = --left == 0 ? options.endPoint : std::clamp(roundUp(shown - step), least, most);
        text.setText(showSeperator(shown));
        if (left > 0) return;
        text.to({.time = 1000, .delay = 1000, .fontSize = options.fontSizeFinal, .easing = platform::Easing::inExpo});
    };
    text.every(kTick, tick, steps);
}

}  // namespace tarkon::UI
