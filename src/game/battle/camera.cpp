/*
 * Places and scales the map's group. The offset lives in the group's own position, while `scale_`
 * keeps the wanted zoom apart from the pixel-aligned scale that is shown, so rounding does not
 * build up over many steps. Zooming goes through `zoomBy` and then `moveTo`, which sets the
 * position at once; `pan` and `scroll` animate the group instead. Offsets fall as the view moves
 * right or down, so the far edges are the lowest offsets.
 */
#include "game/battle/camera.hpp"

#include "base/numbers.hpp"

namespace tarkon {
namespace {

constexpr Point kHighestOffset{15, 50};
constexpr Point kTouchMargin{50, 20};
constexpr double kWheelIn = 1.1;
constexpr double kWheelOut = 0.9;
constexpr Point kWheelShift{20, 20};
constexpr Millis kScrollPace = 2.5;
constexpr const char* kScrollTag = "zoomEvent";

/// Pans were laid out on a screen of this size, and leave other margins on others.
constexpr Size kPlainScreen{480, 320};
constexpr Point kUnitPanSlack{30, 30};

Point rounded(Point point) {
    return {roundNearest(point.x), roundNearest(point.y)};
}

/// Where the limits cross, on a map smaller than the screen, the highest holds.
Point clamped(Point offset, Point lowest, Point highest) {
    return {std::min(std::max(offset.x, lowest.x), highest.x), std::min(std::max(offset.y, lowest.y), highest.y)};
}

// The scale in whole hundredths. The tolerance keeps 1.1 from counting as 1.11.
constexpr double kTolerance = 1e-9;

double hundredthsUp(double scale) {
    return roundUp(scale * 100 - kTolerance) / 100.0;
}

// Here the tolerance works the other way: 0.29 * 100 comes out just below 29 and would otherwise
// count as 0.28.
double hundredthsDown(double scale) {
    return roundDown(scale * 100 + kTolerance) / 100.0;
}

// Half of what the screen has beyond the plain size, negative on a smaller one: 560 by 320 gives
// (40, 0).
Point spareRoom(Size screen) {
    return Point{screen.width - kPlainScreen.width, screen.height - kPlainScreen.height} / 2;
}

/// How far a pan to a unit may pass the map's right and lower edge.
Point unitPanMargin(Size screen) {
    const auto [width, height] = screen;
    const Point spare = spareRoom(screen);
    const bool low = height <= kPlainScreen.height;
    // Both ranges leave out 560 itself, which falls through to the general rules: at 560 by 320
    // they give (20, -40), while a width of 550 gives (-30, -20) here.
    if (low && width > 530 && width < 560) return {spare.x - 65, -spare.y - 20};
    if (low && width > 560 && width < 580) return {spare.x + 10, spare.y + 10};

    Point margin{spare.x - 40, low ? -spare.y - 40 : spare.y - 60};
    if (width < kPlainScreen.width) margin.x = 30 - spare.x;
    if (width > 500 && width < 520) margin.x = spare.x - 60;
    if (width > 550 && width <= 600) margin.x = spare.x - 20;
    return margin;
}

/// The same for an event's pan.
Point scriptedPanMargin(Size screen) {
    const auto [width, height] = screen;
    const Point spare = spareRoom(screen);
    Point margin{spare.x - 40, spare.y + 10};
    if (width < kPlainScreen.width) margin.x = 30 - spare.x;
    if (width > 500 && width <= 600) margin.x = spare.x;
    if (height < kPlainScreen.height) margin.y = -spare.y - 40;
    if (height > kPlainScreen.height) margin.y = spare.y - 60;
    return margin;
}

Point largeMapMargin(Size extent) {
    // A side longer than 1000 adds a hundredth of its length: 2400 gives 24, and 1000 gives 0.
    const auto margin = [](double length) { return length > 1000 ? length / 100 : 0; };
    return {margin(extent.width), margin(extent.height)};
}

}  // namespace

ZoomLimits zoomLimitsOf(const ScenarioConfig& config, Device device) {
    switch (device) {
        // The third value replaces the default of 0.7, so a phone changes to the strategic view
        // sooner when zooming out.
        case Device::phone: return {config.mapScaleMin, config.mapScaleMax + 0.4, 0.9};
        case Device::pc: return {config.mapScaleMin, config.mapScaleMax - 0.2};
        case Device::tablet: break;
    }
    return {config.mapScaleMin, config.mapScaleMax};
}

Camera::Camera(BattleMap& map, const platform::Stage& stage, ZoomLimits limits)
    : map_(map), stage_(stage), limits_(limits) {
    followWindow();
}

Point Camera::shownScale() const {
    const Size pitch = map_.canvas().geometry.pitch;
    return stage_.scaleOnPixels(scale_, {pitch.width / 2, pitch.height});
}

void Camera::followWindow() const {
    const Group& map = map_.group();
    if (const Point shown = shownScale(); shown != Point{map.xScale(), map.yScale()}) map.setScale(shown.x, shown.y);
}

Point Camera::onScreen(Point onMap) const {
    const Point shown = shownScale();
    return {onMap.x * shown.x, onMap.y * shown.y};
}

Point Camera::lowestOffset(Point overshoot) const {
    const Size extent = map_.canvas().geometry.extent;
    // With a shown extent of 1000 on a stage 480 wide this is -520. An overshoot of 50 makes it
    // -570, and the negative touch margin that `drag` passes makes it -470.
    return rounded(onScreen({extent.width, extent.height}) - Point{stage_.width(), stage_.height()} + overshoot) * -1;
}

void Camera::pan(const cue::Pan& pan) {
    const MapGeometry& geometry = map_.canvas().geometry;
    const Point margin = (pan.scripted ? scriptedPanMargin(stage_.size()) : unitPanMargin(stage_.size())) +
                         largeMapMargin(geometry.extent);
    const Point slack = pan.scripted ? Point{} : kUnitPanSlack;
    // The offset that puts the cell's centre on the stage's: a cell shown at 700 and a stage
    // centre of 240 give -460.
    const Point centred = rounded(onScreen(geometry.centerOf(pan.cell)) - stage_.center()) * -1;
    const Point target = clamped(centred, lowestOffset(margin) + slack, slack);
    // The target is fixed now, at the present scale. An earlier pan is cancelled only when the
    // delay is over, so it keeps running until this one takes its place.
    map_.group().after(pan.delay, [this, target, time = pan.duration] {
        pan_.cancel();
        pan_ = map_.group().to({.time = time, .x = target.x, .y = target.y, .easing = platform::Easing::inOutSine});
    });
}

void Camera::moveTo(Point offset, Point lowest) {
    // A pan still running would go on writing the position and undo the move.
    pan_.cancel();
    map_.group().setPosition(clamped(offset, lowest, kHighestOffset));
}

void Camera::drag(Point movement) {
    moveTo(offset() + movement, lowestOffset(kTouchMargin * -1));
}

bool Camera::canZoom(bool in) const {
    // Tests the scale before the step, so the last step may pass the limit: with a maximum of 1.2,
    // a scale of 1.1 may still grow to 1.21.
    return in ? hundredthsUp(scale()) < limits_.mapScaleMax - kTolerance
              : hundredthsDown(scale()) > limits_.mapScaleMin;
}

void Camera::zoomBy(double factor) {
    scale_ *= factor;
    followWindow();
    map_.setStrategic(hundredthsUp(scale()) < limits_.switchSymbolScale);
}

void Camera::pinch(Point center, double factor) {
    const Point lowest = lowestOffset(kTouchMargin * -1);
    const Point pivot = map_.group().parent().stageToLocal(center);
    // Must be read before the zoom, since it is the map point under the fingers at the old scale.
    // Afterwards the offset is the pivot less that point at the new scale: pivot 200, point 100
    // and scale 1.5 give 50.
    const Point held = map_.group().stageToLocal(center);
    if (canZoom(factor > 1)) zoomBy(factor);
    moveTo(pivot - onScreen(held), lowest);
}

void Camera::zoomStep(bool in) {
    if (!canZoom(in)) return;
    const Point lowest = lowestOffset();
    const double factor = in ? kWheelIn : kWheelOut;
    zoomBy(factor);
    // Scales the offset and then shifts it by 20: zooming in from -100 gives -110 - 20 = -130.
    moveTo(rounded(offset()) * factor + kWheelShift * (in ? -1 : 1), lowest);
}

void Camera::scroll(Direction direction) {
    const bool across = direction == Direction::left || direction == Direction::right;
    const bool back = direction == Direction::left || direction == Direction::up;
    const Point lowest = lowestOffset();
    // On a map smaller than the screen the lowest offset lies above the highest, and the clamp
    // then makes both directions end at the same place.
    const Point target = back ? kHighestOffset : clamped(lowest, lowest, kHighestOffset);
    const Point way = target - offset();

    // The time grows with the distance along the one axis that moves, which keeps the average
    // speed equal: 200 units take 500 milliseconds.
    platform::TransitionOptions glide{.time = std::ceil(std::abs(across ? way.x : way.y) * kScrollPace),
                                      .tag = kScrollTag};
    if (across) glide.x = target.x;
    if (!across) glide.y = target.y;
    pan_.cancel();
    map_.group().to(std::move(glide));
}

void Camera::stopScrolling() {
    // Stops by tag, so a pan started by `pan` goes on. The group has no stage while it is not
    // shown on one, and then there is nothing to stop.
    if (platform::Stage* stage = map_.group().stage()) stage->cancelTransitions(kScrollTag);
}

}  // namespace tarkon
