/*
 * Builds a switch or a checkbox from a track and a mark. The state is options_.on itself, and turn
 * is the one place that changes it and restyles the shapes to match. A press flips it with a slide
 * and then calls onChange; setOn also goes through turn, but at once and without the callback.
 */
#include "platform/display/node.hpp"
#include "platform/widgets.hpp"
#include "platform/widgets/theme.hpp"

namespace tarkon::platform {
namespace {

using namespace detail;

constexpr Millis kSlideTime = 120;

class SwitchNode : public GroupNode {
public:
    SwitchNode(World& world, const SwitchOptions& options) : GroupNode(world), options_(options) {
        place(*this, options);
    }

    void build() {
        const Group self(weak_from_this());
        const double side = options_.size.height;
        const Stroke edge{theme::kEdgeWidth, theme::kEdge};
        if (options_.style == SwitchStyle::checkbox) {
            track_ = self.newRect({.size = {side, side}, .cornerRadius = side / 8, .stroke = edge});
            mark_ =
                self.newLine({.points = {Point{-0.26, 0.02} * side, Point{-0.08, 0.2} * side, Point{0.26, -0.2} * side},
                              .stroke = {side / 7, theme::kWell}});
        } else {
            track_ = self.newRect({.size = options_.size, .cornerRadius = side / 2, .stroke = edge});
            // A radius of 0.39 of the height leaves 0.11 of it free above and below the knob.
            mark_ = self.newCircle({.radius = side * 0.39, .fill = theme::kText});
        }
        self.onPress([this] {
            turn(!on(), kSlideTime);
            if (options_.onChange) options_.onChange(on());
        });
        // Gives the new shapes the colour and place of the starting state.
        turn(on(), 0);
    }

    [[nodiscard]] bool on() const { return options_.on; }

    void turn(bool on, Millis time) {
        options_.on = on;
        track_.setFill(on ? theme::kAccent : theme::kWell);
        if (options_.style == SwitchStyle::checkbox) return mark_.setVisible(on);
        // The knob's centre stays half a height from the track's end: 40 x 20 gives -10 for off
        // and 10 for on.
        const double x = (options_.size.width - options_.size.height) / 2 * (on ? 1 : -1);
        // A slide still running from an earlier press would carry the knob off again.
        mark_.cancelTransitions();
        if (time <= 0) return mark_.setX(x);
        mark_.to({.time = time, .x = x, .easing = Easing::outQuad});
    }

private:
    SwitchOptions options_;
    Shape track_;
    Shape mark_;
};

}  // namespace

Switch newSwitch(const Group& parent, const SwitchOptions& options) {
    const auto node = addNode<SwitchNode>(parent, options);
    if (node) node->build();
    return Switch(node);
}

bool Switch::isOn() const {
    const auto own = nodeOf<SwitchNode>(*this);
    return own && own->on();
}

void Switch::setOn(bool on) const {
    if (const auto own = nodeOf<SwitchNode>(*this)) own->turn(on, 0);
}

}  // namespace tarkon::platform
