/*
 * Keeps waiting tasks in a map sorted by deadline and then serial, so its first entry is always
 * the next to run, and time moves on as entries are taken from the front.
 */
#include "base/scheduler.hpp"

#include <algorithm>

namespace tarkon {

std::optional<Millis> Scheduler::nextDeadline() const {
    if (tasks_.empty()) return std::nullopt;
    return tasks_.begin()->first.deadline;
}

Scheduler::Ticket Scheduler::after(Millis delay, Task task) {
    const Ticket ticket{.deadline = now_ + std::max(0.0, delay), .serial = ++lastSerial_};
    tasks_.emplace(ticket, std::move(task));
    return ticket;
}

void Scheduler::advance(Millis elapsed) {
    const Millis end = now_ + std::max(0.0, elapsed);
    while (!tasks_.empty() && tasks_.begin()->first.deadline <= end) runNext();
    // A task may itself call `advance` and move time past `end`; time must not run back.
    now_ = std::max(now_, end);
}

bool Scheduler::runNext() {
    if (tasks_.empty()) return false;
    // Taken out of the map before it runs, so the task may cancel or clear entries without
    // destroying itself.
    const auto entry = tasks_.extract(tasks_.begin());
    now_ = entry.key().deadline;
    entry.mapped()();
    return true;
}

bool Scheduler::drain(int limit) {
    while (limit > 0 && runNext()) --limit;
    return idle();
}

}  // namespace tarkon
