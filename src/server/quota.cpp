#include "server/quota.hpp"

namespace tarkon::server {

bool Quota::allows(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const auto found = events_.find(key);
    if (found == events_.end()) return most_ > 0;
    dropPassed(found->second, Clock::now());
    return std::ssize(found->second) < most_;
}

void Quota::count(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    std::deque<Clock::time_point>& events = events_[key];
    dropPassed(events, now);
    events.push_back(now);
    // No more than the most are needed to tell.
    while (std::ssize(events) > most_ && !events.empty()) events.pop_front();
    if (events_.size() > sweepAbove_) sweep(now);
}

void Quota::forget(const std::string& key) {
    const std::lock_guard lock(mutex_);
    events_.erase(key);
}

void Quota::dropPassed(std::deque<Clock::time_point>& events, Clock::time_point now) const {
    while (!events.empty() && events.front() <= now - window_) events.pop_front();
}

void Quota::sweep(Clock::time_point now) {
    for (auto entry = events_.begin(); entry != events_.end();) {
        dropPassed(entry->second, now);
        entry = entry->second.empty() ? events_.erase(entry) : std::next(entry);
    }
    sweepAbove_ = std::max<std::size_t>(1024, 2 * events_.size());
}

}  // namespace tarkon::server
