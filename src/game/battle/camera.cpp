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

double hundredthsDown(double scale) {
    return roundDown(scale * 100 + kTolerance) / 100.0;
}

Point spareRoom(Size screen) {
    return Point{screen.width - kPlainScreen.width, screen.height - kPlainScreen.height} / 2;
}

/// How far a pan to a unit may pass the map's right and lower edge.
Point unitPanMargin(Size screen) {
    const auto [width, height] = screen;
    const Point spare = spareRoom(screen);
    const bool low = height <= kPlainScreen.height;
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
    const auto margin = [](double length) { return length > 1000 ? length / 100 : 0; };
    return {margin(extent.width), margin(extent.height)};
}

}  // namespace

ZoomLimits zoomLimitsOf(const ScenarioConfig& config, Device device) {
    switch (device) {
        case Device::phone: return {config.mapScaleMin, config.mapScaleMax + 0.4, 0.9};
        case Device::pc: return {config.mapScaleMin, config.mapScaleMax - 0.2};
        case Device::tablet: break;
    }
    return {config.mapScaleMin, config.mapScaleMax};
}

Point Camera::lowestOffset(Point overshoot) const {
    const Size map = map_.canvas().geometry.extent * scale();
    return rounded(Point{map.width - screen_.width, map.height - screen_.height} + overshoot) * -1;
}

void Camera::pan(const cue::Pan& pan) {
    const MapGeometry& geometry = map_.canvas().geometry;
    const Point margin =
        (pan.scripted ? scriptedPanMargin(screen_) : unitPanMargin(screen_)) + largeMapMargin(geometry.extent);
    const Point slack = pan.scripted ? Point{} : kUnitPanSlack;
    const Point centred = rounded(geometry.centerOf(pan.cell) * scale() - Point{screen_.width, screen_.height} / 2) * -1;
    const Point target = clamped(centred, lowestOffset(margin) + slack, slack);
    map_.group().after(pan.delay, [this, target, time = pan.duration] {
        pan_.cancel();
        pan_ = map_.group().to({.time = time, .x = target.x, .y = target.y, .easing = platform::Easing::inOutSine});
    });
}

void Camera::moveTo(Point offset, Point lowest) {
    pan_.cancel();
    map_.group().setPosition(clamped(offset, lowest, kHighestOffset));
}

void Camera::drag(Point movement) {
    moveTo(offset() + movement, lowestOffset(kTouchMargin * -1));
}

bool Camera::canZoom(bool in) const {
    return in ? hundredthsUp(scale()) < limits_.mapScaleMax - kTolerance : hundredthsDown(scale()) > limits_.mapScaleMin;
}

void Camera::chooseView() const {
    map_.setStrategic(hundredthsUp(scale()) < limits_.switchSymbolScale);
}

void Camera::pinch(Point center, double factor) {
    const Point lowest = lowestOffset(kTouchMargin * -1);
    const Point pivot = map_.group().parent().stageToLocal(center);
    if (!canZoom(factor > 1)) factor = 1;
    map_.group().setScale(scale() * factor);
    chooseView();
    moveTo(pivot + (offset() - pivot) * factor, lowest);
}

void Camera::zoomStep(bool in) {
    if (!canZoom(in)) return;
    const Point lowest = lowestOffset();
    const double factor = in ? kWheelIn : kWheelOut;
    map_.group().setScale(scale() * factor);
    chooseView();
    moveTo(rounded(offset()) * factor + kWheelShift * (in ? -1 : 1), lowest);
}

void Camera::scroll(Direction direction) {
    const bool across = direction == Direction::left || direction == Direction::right;
    const bool back = direction == Direction::left || direction == Direction::up;
    const Point lowest = lowestOffset();
    const Point target = back ? kHighestOffset : clamped(lowest, lowest, kHighestOffset);
    const Point way = target - offset();

    platform::TransitionOptions glide{.time = std::ceil(std::abs(across ? way.x : way.y) * kScrollPace),
                                      .tag = kScrollTag};
    if (across) glide.x = target.x;
    if (!across) glide.y = target.y;
    pan_.cancel();
    map_.group().to(std::move(glide));
}

void Camera::stopScrolling() {
    if (platform::Stage* stage = map_.group().stage()) stage->cancelTransitions(kScrollTag);
}

}  // namespace tarkon
