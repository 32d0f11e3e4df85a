#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/scheduler.hpp"
#include "platform/events.hpp"

namespace tarkon::platform {

namespace detail {
struct Tween;
struct Alarm;
}  // namespace detail

/// As a number of iterations or loops: without end.
inline constexpr int kForever = -1;

// clang-format off
enum class Easing {
    linear,
    continuousLoop,  ///< To the target in the first half of the time, and back in the second.
    inSine, outSine, inOutSine,
    inQuad, outQuad, inOutQuad,
    inCubic, outCubic, inOutCubic,
    inQuart, outQuart, inOutQuart,
    inQuint, outQuint, inOutQuint,
    inExpo, outExpo, inOutExpo,
    inCirc, outCirc, inOutCirc,
    inBack, outBack, inOutBack,
    inElastic, outElastic, inOutElastic,
    inBounce, outBounce, inOutBounce,
};
// clang-format on

/// The share of the way that is done after the share `progress` (0 to 1) of the time.
double ease(Easing easing, double progress);

/// Timing, targets, manner and callbacks, in this order. Start values are taken when the delay ends. Of two
/// transitions that run on one property, the one that started later wins.
struct TransitionOptions {
    Millis time = 500;
    Millis delay = 0;
    std::optional<double> x, y;
    std::optional<double> width, height;  ///< Of images and shapes.
    std::optional<double> scale, xScale, yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> fontSize;  ///< Of texts.
    Easing easing = Easing::linear;
    int iterations = 1;  ///< Each begins at the start values again.
    std::string tag;     ///< For the stage's `cancelTransitions`.
    Action onStart;      ///< Runs when the delay ends; never inside the call that makes the transition.
    std::function<void(double share)> onStep;  ///< Animates anything else; gets the eased share of the way.
    Action onComplete;
};

/// A handle to a transition; harmless once that has ended. Dropping the handle does not stop it.
class Transition {
public:
    Transition() = default;
    explicit Transition(std::weak_ptr<detail::Tween> tween) : tween_(std::move(tween)) {}

    /// True from its making to its end, delay included.
    [[nodiscard]] bool active() const;
    /// Stops where it stands, without `onComplete`.
    void cancel() const;

private:
    std::weak_ptr<detail::Tween> tween_;
};

/// A handle to a timer; harmless once that has ended. Dropping the handle does not stop it.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<detail::Alarm> alarm) : alarm_(std::move(alarm)) {}

    [[nodiscard]] bool active() const;
    void cancel() const;

private:
    std::weak_ptr<detail::Alarm> alarm_;
};

}  // namespace tarkon::platform
