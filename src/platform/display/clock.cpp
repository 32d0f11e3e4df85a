/*
 * Runs the timers, per-frame callbacks and property transitions of display objects on one
 * scheduler. Each errand is listed with the node it serves and counts as active until it is ended
 * or that node dies; nothing leaves its owning list before `sweep`, so callbacks may start and
 * cancel errands while the lists are being walked. `advance` cuts the elapsed time into frames,
 * `runUntil` alternates between showing transitions and running due tasks, and the frame callbacks
 * come last. The handles at the end hold weak references and act only on errands that are still
 * active.
 */
#include "platform/display/clock.hpp"

#include <array>
#include <cmath>

#include "platform/display/leaves.hpp"

namespace tarkon::platform {
namespace detail {
namespace {

/// Keeps a repeating timer from filling one moment for ever.
constexpr Millis kShortestInterval = 1;

using NodeRef = const std::shared_ptr<Node>&;

struct Property {
    std::optional<double> TransitionOptions::*target;
    double (*get)(NodeRef);
    void (*set)(NodeRef, double);
};

template <class Handle, auto Getter, auto Setter>
constexpr Property property(std::optional<double> TransitionOptions::*target) {
    return {target, [](NodeRef node) { return (Handle(node).*Getter)(); },
            [](NodeRef node, double value) { (Handle(node).*Setter)(value); }};
}

template <double Node::*Field>
constexpr Property field(std::optional<double> TransitionOptions::*target) {
    return {target, [](NodeRef node) { return (*node).*Field; },
            [](NodeRef node, double value) { node->change([&] { (*node).*Field = value; }); }};
}

// Tracks are applied in this order, so where two entries write the same field the later one wins:
// with both `scale` and `xScale` set, the x scale follows `xScale`.
constexpr std::array kProperties{
    property<Object, &Object::x, &Object::setX>(&TransitionOptions::x),
    property<Object, &Object::y, &Object::setY>(&TransitionOptions::y),
    property<Object, &Object::width, &Object::setWidth>(&TransitionOptions::width),
    property<Object, &Object::height, &Object::setHeight>(&TransitionOptions::height),
    field<&Node::xScale>(&TransitionOptions::scale),
    field<&Node::yScale>(&TransitionOptions::scale),
    field<&Node::xScale>(&TransitionOptions::xScale),
    field<&Node::yScale>(&TransitionOptions::yScale),
    field<&Node::rotation>(&TransitionOptions::rotation),
    property<Object, &Object::alpha, &Object::setAlpha>(&TransitionOptions::alpha),
    property<Text, &Text::fontSize, &Text::setFontSize>(&TransitionOptions::fontSize),
};

/// None for a transition without end.
std::optional<Millis> endOf(const Tween& tween) {
    // Iterations below 0 are endless only if a round takes time; with a time of 0 the end is the
    // start itself. Otherwise, a start at 100 with 3 rounds of 200 ends at 700, and 0 iterations
    // count as one.
    if (tween.options.iterations < 0 && tween.options.time > 0) return std::nullopt;
    return tween.startsAt + std::max(tween.options.time, 0.0) * std::max(tween.options.iterations, 1);
}

void showAt(const Tween& tween, Millis time) {
    // The end is tested first because `fmod` would wrap it back to 0, and would divide by 0 for a
    // transition without duration. With a start at 100 and 2 rounds of 200, time 350 gives 0.25,
    // 300 begins the second round at 0, and 500 gives 1.
    const auto end = endOf(tween);
    const double progress =
        end && time >= *end ? 1
                            : std::fmod(std::max(time - tween.startsAt, 0.0), tween.options.time) / tween.options.time;
    const double share = ease(tween.options.easing, progress);
    for (const Tween::Track& track : tween.tracks) track.set(tween.node, std::lerp(track.from, track.to, share));
    if (tween.options.onStep) tween.options.onStep(share);
}

/// A task that holds on to its errand only while it runs, and does nothing once that is over.
template <class Kind, class Step>
Scheduler::Task taskFor(const std::shared_ptr<Kind>& errand, Step step) {
    return [weak = std::weak_ptr(errand), step] {
        if (const auto held = weak.lock(); held && held->active()) step(held);
    };
}

template <class Kind>
std::shared_ptr<Kind> enlist(std::vector<std::shared_ptr<Kind>>& list, Clock* clock, std::shared_ptr<Node> node) {
    // A copy of the pointer, not a reference into the list, which may reallocate as it grows.
    auto added = list.emplace_back(std::make_shared<Kind>());
    Errand& errand = *added;
    errand.clock = clock;
    errand.node = std::move(node);
    return added;
}

}  // namespace

bool Errand::active() const {
    return !ended && node->alive();
}

// Plain timers and transitions still in their delay do not count, as they change nothing from
// frame to frame.
bool Clock::ticking() const {
    return std::ranges::any_of(frameAlarms_, &Alarm::active) ||
           std::ranges::any_of(running_, [](const auto& tween) { return tween->active(); });
}

// With frame alarms, a long gap is split so that they hear ordinary frames: at an interval of 16,
// an elapsed 50 becomes steps of 16, 16 and 18. Without them it is one step. Negative time counts
// as 0.
void Clock::advance(Millis elapsed) {
    const Millis end = now() + std::max(elapsed, 0.0);
    for (bool lastStep = false; !lastStep;) {
        sweep();
        const Millis start = now();
        // A little more than a frame is still one frame.
        lastStep = frameAlarms_.empty() || end - start < 2 * frameInterval_;
        runUntil(lastStep ? end : start + frameInterval_);
        // By index: an alarm may add others, which wait for the next frame.
        const std::size_t count = frameAlarms_.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (const auto alarm = frameAlarms_[index]; alarm->active()) alarm->perFrame(now() - start);
        }
    }
}

void Clock::runUntil(Millis time) {
    Millis shown = now();
    for (auto due = scheduler_.nextDeadline(); due && *due <= time; due = scheduler_.nextDeadline()) {
        // Transitions are brought to the deadline before its task runs, so the task sees objects
        // where they belong at that moment. The next pass finds the same deadline already shown
        // and runs it. Deadlines are read afresh each time, so a task added for within `time`
        // still runs in this call.
        if (*due > shown) {
            updateTransitions(shown = *due);
        } else {
            scheduler_.runNext();
        }
    }
    scheduler_.advance(time - now());
    updateTransitions(now());
}

void Clock::updateTransitions(Millis time) {
    std::erase_if(running_, [](const auto& tween) { return !tween->active(); });
    // By index: a tween's step may start others, which wait for the next update.
    const std::size_t count = running_.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (const Tween& tween = *running_[index]; tween.active()) showAt(tween, time);
    }
}

void Clock::sweep() {
    // Callbacks die only after the lists are in order: what they hold may call the clock as it goes.
    std::vector<std::shared_ptr<Errand>> over;
    const auto isOver = [&](const auto& errand) {
        if (errand->active()) return false;
        end(*errand);
        over.push_back(errand);
        return true;
    };
    std::erase_if(alarms_, isOver);
    std::erase_if(frameAlarms_, isOver);
    std::erase_if(tweens_, isOver);
    std::erase_if(running_, isOver);
}

void Clock::clear() {
    sweep();
    scheduler_.clear();
}

// Only marks the errand, since a caller may be in the middle of a list. The flag also stops what
// has no ticket to cancel, such as frame alarms.
void Clock::end(Errand& errand) {
    errand.ended = true;
    scheduler_.cancel(errand.ticket);
}

Timer Clock::startTimer(std::shared_ptr<Node> node, Millis interval, int iterations, Action action) {
    if (iterations == 0 || !action) return {};
    const auto alarm = enlist(alarms_, this, std::move(node));
    alarm->action = std::move(action);
    // A finite timer may keep an interval of 0, since its count runs out.
    alarm->interval = iterations < 0 ? std::max(interval, kShortestInterval) : interval;
    alarm->remaining = iterations;
    arm(alarm);
    return Timer(alarm);
}

void Clock::arm(const std::shared_ptr<Alarm>& alarm) {
    alarm->ticket = scheduler_.after(alarm->interval, taskFor(alarm, [this](const std::shared_ptr<Alarm>& due) {
                                         if (due->remaining > 0) --due->remaining;
                                         // Ending or arming again comes before the action, so that
                                         // the action can cancel the next run, and finds the timer
                                         // inactive on its last. A negative count is never lowered
                                         // and so never reaches 0.
                                         due->remaining == 0 ? end(*due) : arm(due);
                                         due->action();
                                     }));
}

Timer Clock::startFrameTimer(std::shared_ptr<Node> node, std::function<void(Millis)> action) {
    if (!action) return {};
    const auto alarm = enlist(frameAlarms_, this, std::move(node));
    alarm->perFrame = std::move(action);
    return Timer(alarm);
}

Transition Clock::startTransition(std::shared_ptr<Node> node, TransitionOptions options, bool ofSprite) {
    const auto tween = enlist(tweens_, this, std::move(node));
    tween->startsAt = now() + std::max(options.delay, 0.0);
    tween->options = std::move(options);
    tween->ofSprite = ofSprite;
    if (tween->options.delay <= 0) {
        // Queued rather than called, so that the caller has its handle first. This ticket is not
        // kept: after a cancel, the check in `taskFor` silences it.
        if (tween->options.onStart)
            scheduler_.after(0, taskFor(tween, [](const auto& own) { own->options.onStart(); }));
        begin(tween);
    } else {
        schedule(tween);
    }
    return Transition(tween);
}

/// Enters the transition's next turning point: its start, or its end.
void Clock::schedule(const std::shared_ptr<Tween>& tween) {
    const auto start = [this](const std::shared_ptr<Tween>& own) {
        begin(own);
        if (own->options.onStart) own->options.onStart();
    };
    const auto finish = [this](const std::shared_ptr<Tween>& own) {
        // The final values are shown here too, because a transition without duration can finish at
        // a moment that `runUntil` has already shown. `onStep` may therefore hear the last share
        // twice, and may itself end the transition, in which case `onComplete` is not called.
        showAt(*own, *endOf(*own));
        if (!own->active()) return;
        end(*own);
        if (own->options.onComplete) own->options.onComplete();
    };
    if (!tween->started) {
        tween->ticket = scheduler_.after(tween->startsAt - now(), taskFor(tween, start));
    } else if (const auto ending = endOf(*tween)) {
        tween->ticket = scheduler_.after(*ending - now(), taskFor(tween, finish));
    }
}

// Starting values are read here, so a delayed transition sets out from where the object is after
// the delay. `started` must be set before `schedule`, which would otherwise queue the start again
// instead of the end.
void Clock::begin(const std::shared_ptr<Tween>& tween) {
    for (const Property& each : kProperties) {
        if (const auto& target = tween->options.*each.target) {
            tween->tracks.push_back({each.set, each.get(tween->node), *target});
        }
    }
    tween->started = true;
    running_.push_back(tween);
    schedule(tween);
}

// Searches `tweens_` rather than `running_`, so that transitions still waiting for their start are
// found as well.
std::vector<std::shared_ptr<Tween>> Clock::transitions(const std::function<bool(const Tween&)>& wanted) const {
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto& tween : tweens_) {
        if (tween->active() && !tween->ofSprite && wanted(*tween)) found.push_back(tween);
    }
    return found;
}

template <class Kind>
static std::shared_ptr<Kind> ifActive(const std::weak_ptr<Kind>& errand) {
    auto held = errand.lock();
    return held && held->active() ? held : nullptr;
}

}  // namespace detail

bool Transition::active() const {
    return ifActive(tween_) != nullptr;
}

// Leaves the properties at the values last shown and does not call `onComplete`.
void Transition::cancel() const {
    if (const auto tween = ifActive(tween_)) tween->clock->end(*tween);
}

bool Timer::active() const {
    return ifActive(alarm_) != nullptr;
}

void Timer::cancel() const {
    if (const auto alarm = ifActive(alarm_)) alarm->clock->end(*alarm);
}

}  // namespace tarkon::platform
