/*
 * Limits how many events a key may have within a sliding window. hold() reserves a Place if the
 * recorded events and the places already held leave room; count() later turns it into a
 * timestamped event, while giveBack() just frees it. Both settle under the quota's mutex, which is
 * not recursive, so a Place must not be dropped by code that holds that lock.
 */
#include "server/quota.hpp"

#include <utility>

namespace tarkon::server {

std::shared_ptr<Quota::Place> Quota::hold(const std::string& key) {
    const std::lock_guard lock(mutex_);
    if (!hasRoom(key)) return nullptr;
    ++held_[key];
    return std::make_shared<Place>(*this, key);
}

void Quota::Place::count() {
    const std::lock_guard lock(quota_.mutex_);
    // Only the first settlement acts, so the destructor that runs after count() changes nothing.
    if (!std::exchange(held_, false)) return;
    quota_.release(key_);
    const Clock::time_point now = Clock::now();
    std::deque<Clock::time_point>& events = quota_.events_[key_];
    quota_.dropPassed(events, now);
    events.push_back(now);
    if (quota_.events_.size() > quota_.sweepAbove_) quota_.sweep(now);
}

void Quota::Place::giveBack() {
    const std::lock_guard lock(quota_.mutex_);
    if (std::exchange(held_, false)) quota_.release(key_);
}

void Quota::forget(const std::string& key) {
    const std::lock_guard lock(mutex_);
    events_.erase(key);
}

bool Quota::hasRoom(const std::string& key) {
    const auto held = held_.find(key);
    const int places = held == held_.end() ? 0 : held->second;
    const auto found = events_.find(key);
    if (found == events_.end()) return places < most_;
    dropPassed(found->second, Clock::now());
    // With most_ at 5, three recent events and one held place make 4, so one more place fits; the
    // next call sees 5 and is refused.
    return std::ssize(found->second) + places < most_;
}

void Quota::release(const std::string& key) {
    const auto held = held_.find(key);
    if (held != held_.end() && --held->second <= 0) held_.erase(held);
}

void Quota::dropPassed(std::deque<Clock::time_point>& events, Clock::time_point now) const {
    while (!events.empty() && events.front() <= now - window_) events.pop_front();
}

void Quota::sweep(Clock::time_point now) {
    for (auto entry = events_.begin(); entry != events_.end();) {
        dropPassed(entry->second, now);
        entry = entry->second.empty() ? events_.erase(entry) : std::next(entry);
    }
    // Doubling spaces the sweeps out: if 3000 keys remain, the next sweep comes above 6000.
    sweepAbove_ = std::max<std::size_t>(1024, 2 * events_.size());
}

}  // namespace tarkon::server
