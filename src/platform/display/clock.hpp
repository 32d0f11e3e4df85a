#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/transition.hpp"

namespace tarkon::platform::detail {

class Clock;
class Node;

/// What a node has asked of the clock. It is over as soon as its node is removed.
struct Errand {
    Clock* clock = nullptr;
    std::shared_ptr<Node> node;
    Scheduler::Ticket ticket;
    bool ended = false;

    [[nodiscard]] bool active() const;
};

struct Alarm : Errand {
    Action action;
    Millis interval = 0;
    int remaining = 1;
    std::function<void(Millis)> perFrame;  ///< In place of all the above.
};

struct Tween : Errand {
    struct Track {
        void (*set)(const std::shared_ptr<Node>&, double);
        double from;
        double to;
    };

    TransitionOptions options;
    std::vector<Track> tracks;
    Millis startsAt = 0;
    bool started = false;
    bool ofSprite = false;
};

/// Runs a stage's timers and transitions on one scheduler. Transitions are brought up to date before every task, so
/// nothing depends on how time is cut into frames, and a long wait is a single step.
class Clock {
public:
    explicit Clock(Millis frameInterval) : frameInterval_(frameInterval) {}

    [[nodiscard]] Millis now() const { return scheduler_.now(); }
    [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
    [[nodiscard]] Millis frameInterval() const { return frameInterval_; }
    /// Whether anything wants to hear of every frame.
    [[nodiscard]] bool ticking() const;
    void advance(Millis elapsed);
    /// Drops the scheduler's tasks and the errands of removed nodes, with all that their callbacks hold.
    void clear();

    Timer startTimer(std::shared_ptr<Node> node, Millis interval, int iterations, Action action);
    Timer startFrameTimer(std::shared_ptr<Node> node, std::function<void(Millis)> action);
    Transition startTransition(std::shared_ptr<Node> node, TransitionOptions options, bool ofSprite = false);

    void end(Errand& errand);
    /// The active transitions for which `wanted` holds.
    std::vector<std::shared_ptr<Tween>> transitions(const std::function<bool(const Tween&)>& wanted) const;

private:
    void runUntil(Millis time);
    void sweep();
    void arm(const std::shared_ptr<Alarm>& alarm);
    void schedule(const std::shared_ptr<Tween>& tween);
    void begin(const std::shared_ptr<Tween>& tween);
    void updateTransitions(Millis time);

    Millis frameInterval_;
    Scheduler scheduler_;
    std::vector<std::shared_ptr<Alarm>> alarms_;
    std::vector<std::shared_ptr<Alarm>> frameAlarms_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> running_;  ///< In the order in which they started.
};

}  // namespace tarkon::platform::detail
