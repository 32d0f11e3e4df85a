/*
 * Translates touches, mouse events and keys into calls on the camera. Fingers are tracked in
 * fingers_ from their first touch on the pad, and each move compares the centre and spread of them
 * all before and after. Mouse and keys are heeded only while checkUserInput agrees, whereas
 * touches do not ask it. Scrolling by edge and by key is ended through the same stopScrolling.
 */
#include "game/battle/map_input.hpp"

#include <array>
#include <cmath>

#include "base/numbers.hpp"

namespace tarkon {
namespace {

constexpr double kEdgeZone = 5;

/// Fingers that all but touch would otherwise throw the scale far beyond its limits.
constexpr double kLargestPinchStep = 1.25;
/// A pinch's step is taken in thousandths, so that fingers that rest on the glass leave the scale alone.
constexpr double kPinchSteps = 1000;

struct ScrollKey {
    std::string_view arrow;
    std::string_view letter;
    Direction direction;
};

constexpr std::array kScrollKeys = {
    ScrollKey{"left", "a", Direction::left},
    ScrollKey{"right", "d", Direction::right},
    ScrollKey{"up", "w", Direction::up},
    ScrollKey{"down", "s", Direction::down},
};

double lengthOf(Point one, Point other) {
    return std::hypot(one.x - other.x, one.y - other.y);
}

}  // namespace

MapInput::MapInput(Camera& camera, Options options) : camera_(camera), options_(std::move(options)) {
    // The handlers hold this, so the object has to stay at its address while the pads send events.
    options_.touchPad.onTouch([this](const platform::TouchEvent& event) { touch(event); });
    options_.mousePad.onMouse([this](const platform::MouseEvent& event) { mouse(event); });
    options_.touchPad.onKey([this](const platform::KeyEvent& event) { return key(event); });
}

void MapInput::touch(const platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::began) {
        options_.touchPad.takeFocus(event);
        fingers_[event.finger] = event.at;
    } else if (fingers_.contains(event.finger)) {
        // Lifting one finger ends the gesture for all.
        event.phase == platform::TouchPhase::moved ? moveFinger(event.finger, event.at) : fingers_.clear();
    }
}

Point MapInput::centerOfFingers() const {
    Point sum;
    for (const auto& [finger, at] : fingers_) sum = sum + at;
    // At least one finger must be tracked, which touch ensures before it calls moveFinger.
    return sum / static_cast<double>(fingers_.size());
}

void MapInput::moveFinger(int finger, Point to) {
    const std::map<int, Point> before = fingers_;
    const Point centerBefore = centerOfFingers();
    fingers_[finger] = to;
    const Point center = centerOfFingers();
    if (fingers_.size() == 1) return camera_.drag(center - centerBefore);

    // With fingers at 0 and 100, moving the second to 120 shifts the centre from 50 to 60 and both
    // distances from 50 to 60, a factor of 1.2.
    double spread = 0;
    int counted = 0;
    for (const auto& [each, at] : fingers_) {
        const double prevDistance = lengthOf(before.at(each), centerBefore);
        const double distance = lengthOf(at, center);
        // A finger exactly on the centre has no usable ratio, and the division could be by zero.
        if (prevDistance == 0 || distance == 0) continue;
        spread += distance / prevDistance;
        ++counted;
    }
    if (!options_.pinches || counted == 0) return;
    const double factor = roundNearest(spread / counted * kPinchSteps) / kPinchSteps;
    camera_.pinch(center, std::clamp(factor, 1 / kLargestPinchStep, kLargestPinchStep));
}

std::vector<Direction> MapInput::edgesAt(Point at) const {
    std::vector<Direction> edges;
    // The axes are tested apart, so a pointer at (2, 3) lies on both the left and the upper edge.
    if (at.x < kEdgeZone) edges.push_back(Direction::left);
    if (at.x > options_.screen.width - kEdgeZone) edges.push_back(Direction::right);
    if (at.y < kEdgeZone) edges.push_back(Direction::up);
    if (at.y > options_.screen.height - kEdgeZone) edges.push_back(Direction::down);
    return edges;
}

void MapInput::mouse(const platform::MouseEvent& event) {
    const bool counts = options_.checkUserInput();
    if (counts) wheel_ += event.scroll.y;
    // Fractions add up to a notch: three turns of 0.4 make 1.2, which gives one zoom step, and the
    // remainder is dropped.
    if (std::abs(wheel_) >= 1) camera_.zoomStep(std::exchange(wheel_, 0) > 0);

    const bool scrolls = counts && fingers_.empty() && !event.leaves;
    const std::vector<Direction> edges = scrolls ? edgesAt(event.at) : std::vector<Direction>{};
    // Returning here lets the mouse move about away from the edges without stopping a scroll that
    // a key has begun.
    if (edges.empty() && edges_.empty()) return;
    edges_ = edges;
    camera_.stopScrolling();
    for (const Direction edge : edges) camera_.scroll(edge);
}

bool MapInput::key(const platform::KeyEvent& event) {
    const auto* found = std::ranges::find_if(
        kScrollKeys, [&](const ScrollKey& each) { return event.key == each.arrow || event.key == each.letter; });
    if (found == kScrollKeys.end()) return false;
    if (event.phase == platform::KeyPhase::up) {
        // A release stops the scrolling even while input does not count, or a scroll begun before
        // an overlay opened would run on.
        camera_.stopScrolling();
        return false;
    }
    if (!options_.checkUserInput()) return false;
    camera_.scroll(found->direction);
    return true;
}

}  // namespace tarkon
