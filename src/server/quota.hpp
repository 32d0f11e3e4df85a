#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tarkon::server {

/// How often something happened lately, by key: wrong passwords by account, say. Any thread may ask. A key whose
/// events have all passed out of the window is forgotten, so the table holds no more than the window's keys.
class Quota {
public:
    using Clock = std::chrono::steady_clock;

    Quota(int most, Clock::duration window) : most_(most), window_(window) {}

    /// Whether the key has had fewer than the most events within the window.
    [[nodiscard]] bool allows(const std::string& key);

    void count(const std::string& key);
    void forget(const std::string& key);

private:
    void dropPassed(std::deque<Clock::time_point>& events, Clock::time_point now) const;
    void sweep(Clock::time_point now);

    const int most_;
    const Clock::duration window_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<Clock::time_point>> events_;
    std::size_t sweepAbove_ = 1024;
};

}  // namespace tarkon::server
