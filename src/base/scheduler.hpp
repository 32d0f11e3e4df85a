#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace tarkon {

/// A time or a duration in milliseconds; fractions count.
using Millis = double;

/// Virtual time and what is waiting for it. A task never runs inside the call that enters it, and tasks with equal
/// deadlines run in order of entry. Tasks may enter and cancel others, but must not destroy the scheduler.
class Scheduler {
public:
    using Task = std::function<void()>;

    /// Names a waiting task. The default names none.
    struct Ticket {
        Millis deadline = 0;
        std::uint64_t serial = 0;

        auto operator<=>(const Ticket&) const = default;
    };

    /// Inside a task this is the task's deadline, so chains of delays do not drift with the frame rate.
    [[nodiscard]] Millis now() const { return now_; }
    [[nodiscard]] bool idle() const { return tasks_.empty(); }
    [[nodiscard]] std::optional<Millis> nextDeadline() const;

    /// A negative delay counts as none.
    Ticket after(Millis delay, Task task);

    /// Harmless when the task has already run or been cancelled.
    void cancel(Ticket ticket) { tasks_.erase(ticket); }
    void clear() { tasks_.clear(); }

    /// Lets `elapsed` pass and runs all that falls due, including what those tasks enter.
    void advance(Millis elapsed);

    /// Jumps to the next deadline and runs that one task. False when nothing is waiting.
    bool runNext();

    /// Runs tasks until none is left. False when `limit` tasks were not enough.
    bool drain(int limit = 10'000'000);

private:
    std::map<Ticket, Task> tasks_;
    Millis now_ = 0;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace tarkon
