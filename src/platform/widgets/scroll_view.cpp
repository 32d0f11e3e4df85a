/*
 * Shows a long group through a clipped window by moving a slider group against the scroll axis.
 * The slider's position is the one record of the offset, so drags, glides, wheel steps and calls
 * through the handle can take over from one another midway. A touch stays with what it began on
 * until claimsTouch takes it; from then on follow moves the content, and on release throws or
 * settles it.
 */
#include "platform/display/input.hpp"
#include "platform/display/painter.hpp"
#include "platform/display/world.hpp"
#include "platform/theme.hpp"
#include "platform/widgets.hpp"

namespace tarkon::platform {
namespace {

using namespace detail;

constexpr double kWheelStep = 150;
constexpr Millis kWheelTime = 200;
constexpr Millis kGlideTime = 600;
constexpr Millis kReturnTime = 250;

/// A finger that rests this long before it lifts has thrown nothing.
constexpr Millis kRestTime = 80;

/// Beyond its ends the content follows the finger by this share.
constexpr double kOverscroll = 0.35;

constexpr double kBarThickness = 1.5;
constexpr double kShortestBar = 12;

class ScrollNode : public GroupNode {
public:
    ScrollNode(World& world, const ScrollViewOptions& viewOptions) : GroupNode(world), options(viewOptions) {
        place(*this, options);
        clip = anchored(options.size);
    }

    // Cannot be part of the constructor: weak_from_this is empty until a shared pointer owns the
    // node.
    void build() {
        const Group self(weak_from_this());
        self.newRect({.size = options.size, .fill = options.background, .anchor = anchor});
        slider_ = self.newGroup({.at = corner()});
        content = slider_.newGroup();
        self.onTouch([this](const TouchEvent& touch) { follow(touch); });
        self.onMouse([this](const MouseEvent& mouse) { return turnWheel(mouse.scroll); });
    }

    [[nodiscard]] double offset() const { return along(corner() - slider_.position()); }

    // The content is measured in the slider's space, so scrolling does not change the result. A
    // content bottom at 500 with padding 10 in a view of 200 gives 310, and content shorter than
    // the view gives 0. A set scrollLength replaces both the measured end and the padding.
    [[nodiscard]] double maxOffset() const {
        const Rect held = content.bounds();
        const double length = options.scrollLength.value_or(along({held.right, held.bottom}) + options.endPadding);
        return std::max(length - viewLength(), 0.0);
    }

    void scrollTo(double target, Millis time) {
        // A motion left running would go on moving the slider after a jump.
        motion_.cancel();
        goal_ = std::clamp(target, 0.0, maxOffset());
        if (time <= 0) return show(goal_);
        const Point end = corner() - axis() * goal_;
        motion_ = slider_.to({.time = time, .x = end.x, .y = end.y, .easing = Easing::outCubic});
    }

    // Scrolls on until the end shows, but not past the start, so the start wins if the object is
    // longer than the view. In a view of 200 at offset 100, an object from 350 to 380 gives 180,
    // one from 50 to 80 gives 50, and one from 150 to 200 leaves 100.
    void reveal(const Rect& onStage, Millis time) {
        const Rect area = slider_.node()->toStage().inverse()(onStage);
        const double showingEnd = std::max(offset(), along({area.right, area.bottom}) - viewLength());
        scrollTo(std::min(showingEnd, along({area.left, area.top})), time);
    }

    bool claimsTouch(const TouchEvent& touch) override {
        if (std::abs(along(touch.at - touch.start)) <= kTapSlop || !reachable(touch.start)) return false;
        startDrag(touch);
        return true;
    }

    void draw(Painter& painter, const View& view) override {
        GroupNode::draw(painter, view);
        const double range = maxOffset();
        if (!options.scrollBar || range < 1 || !view.transform.upright()) return;
        // The bar is to the view as the view is to the content: 200 of 800 gives 50. The clamp on
        // the next line holds it inside the view while the content is pulled beyond an end.
        const double length = std::max(viewLength() * viewLength() / (viewLength() + range), kShortestBar);
        const double start = along(corner()) + (viewLength() - length) * std::clamp(offset() / range, 0.0, 1.0);
        const Rect bar = vertical() ? Rect{clip->right - kBarThickness, start, clip->right, start + length}
                                    : Rect{start, clip->bottom - kBarThickness, start + length, clip->bottom};
        painter.fill(bar, theme::kBrass.withAlpha(0.6), view);
    }

    ScrollViewOptions options;
    Group content;

private:
    [[nodiscard]] bool vertical() const { return options.axis == ScrollAxis::vertical; }
    [[nodiscard]] Point axis() const { return vertical() ? Point{0, 1} : Point{1, 0}; }
    [[nodiscard]] double along(Point vector) const { return vertical() ? vector.y : vector.x; }
    [[nodiscard]] double viewLength() const { return along({options.size.width, options.size.height}); }
    [[nodiscard]] Point corner() const { return {clip->left, clip->top}; }
    // Measured in the view's space, which stays still while the slider moves under the finger.
    [[nodiscard]] double fingerAt(Point onStage) const { return along(toStage().inverse()(onStage)); }
    void show(double shownOffset) const { slider_.setPosition(corner() - axis() * shownOffset); }

    /// False where something outside the view, above it, takes the touch.
    [[nodiscard]] bool reachable(Point at) const {
        for (const auto& node : world().input.hitsAt(at)) {
            if (node->isWithin(*this)) return true;
            if (node->listeners().touch) return false;
        }
        return false;
    }

    void startDrag(const TouchEvent& touch) {
        motion_.cancel();
        dragging_ = true;
        // Taken from where the touch began, so the next move makes up the distance covered before
        // the claim. Offset 100 with the finger at 150 grips 250; a finger at 130 then wants
        // offset 120.
        grip_ = offset() + fingerAt(touch.start);
        speed_ = 0;
        sample_ = {world().clock.now(), fingerAt(touch.at)};
    }

    void follow(const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began) dragging_ = false;
        if (!dragging_) return;
        const Millis now = world().clock.now();
        if (touch.phase != TouchPhase::moved) {
            dragging_ = false;
            // Without a throw, scrollTo clamps the present offset: content pulled past an end
            // returns to it, and content between the ends stays. A throw at speed 0.5 aims 0.5 *
            // 600 / 3 = 100 further on.
            const bool thrown = now - sample_.time < kRestTime && offset() > 0 && offset() < maxOffset();
            // A cubic ease-out starts at three times its mean speed.
            return thrown ? scrollTo(offset() + speed_ * kGlideTime / 3, kGlideTime) : scrollTo(offset(), kReturnTime);
        }
        const double finger = fingerAt(touch.at);
        // A second move at the same clock time would divide by zero; its distance counts with the
        // next later one. Averaging with the previous speed evens out jerks.
        if (now > sample_.time) {
            speed_ = (speed_ + (sample_.finger - finger) / (now - sample_.time)) / 2;
            sample_ = {now, finger};
        }
        const double wanted = grip_ - finger;
        // With a maximum of 300 and bounce on, a wanted offset of 340 shows as 300 + 40 * 0.35 =
        // 314.
        const double within = std::clamp(wanted, 0.0, maxOffset());
        show(within + (options.bounce ? (wanted - within) * kOverscroll : 0));
    }

    bool turnWheel(Point scroll) {
        // A horizontal view obeys the vertical wheel too; a vertical view leaves sideways
        // scrolling unhandled.
        const double notches = vertical() ? -scroll.y : scroll.x - scroll.y;
        if (notches == 0) return false;
        const double step = std::min(kWheelStep, viewLength());
        // Quick notches add to the goal, not to the point reached so far: two steps of 150 from 0
        // end at 300.
        scrollTo((motion_.active() ? goal_ : offset()) + notches * step, kWheelTime);
        return true;
    }

    struct Sample {
        Millis time = 0;
        double finger = 0;
    };

    Group slider_;
    Transition motion_;
    // Current only while motion_ runs, as a drag moves the slider without setting it.
    double goal_ = 0;
    bool dragging_ = false;
    double grip_ = 0;  ///< The point of the content that the finger holds.
    double speed_ = 0;
    Sample sample_;
};

}  // namespace

ScrollView newScrollView(const Group& parent, const ScrollViewOptions& options) {
    const auto view = addNode<ScrollNode>(parent, options);
    if (view) view->build();
    return ScrollView(view);
}

Group ScrollView::content() const {
    const auto view = nodeOf<ScrollNode>(*this);
    return view ? view->content : Group();
}

ScrollAxis ScrollView::axis() const {
    const auto view = nodeOf<ScrollNode>(*this);
    return view ? view->options.axis : ScrollAxis::vertical;
}

double ScrollView::offset() const {
    const auto view = nodeOf<ScrollNode>(*this);
    return view ? view->offset() : 0;
}

double ScrollView::maxOffset() const {
    const auto view = nodeOf<ScrollNode>(*this);
    return view ? view->maxOffset() : 0;
}

void ScrollView::scrollTo(double offset, Millis time) const {
    if (const auto view = nodeOf<ScrollNode>(*this)) view->scrollTo(offset, time);
}

void ScrollView::reveal(const Object& object, Millis time) const {
    if (const auto view = nodeOf<ScrollNode>(*this); view && object) view->reveal(object.stageBounds(), time);
}

void ScrollView::setScrollLength(std::optional<double> length) const {
    const auto view = nodeOf<ScrollNode>(*this);
    if (!view) return;
    view->restyle([&] { view->options.scrollLength = length; });
    // Clamps the offset to the new length: at 300 in a view of 200, a length of 400 pulls it back
    // to 200.
    view->scrollTo(view->offset(), 0);
}

}  // namespace tarkon::platform
