#pragma once

#include <chrono>
#include <deque>
#include <memory>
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

    /// A place held for an event whose outcome is not known yet: a try that is still being checked. It counts as an
    /// event until it is settled, so that a burst of tries in flight cannot all pass before the first is counted, and
    /// is given back when it is dropped unsettled.
    class Place {
    public:
        Place(Quota& quota, std::string key) : quota_(quota), key_(std::move(key)) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place() { giveBack(); }

        /// The event happened: it counts in the place's stead.
        void count();
        /// It did not.
        void giveBack();

    private:
        Quota& quota_;
        const std::string key_;
        bool held_ = true;
    };

    /// A place while the key has had fewer than the most events within the window, its held places counted; none
    /// otherwise.
    [[nodiscard]] std::shared_ptr<Place> hold(const std::string& key);

    void forget(const std::string& key);

private:
    // Under the lock.
    [[nodiscard]] bool hasRoom(const std::string& key);
    void release(const std::string& key);
    void dropPassed(std::deque<Clock::time_point>& events, Clock::time_point now) const;
    void sweep(Clock::time_point now);

    const int most_;
    const Clock::duration window_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<Clock::time_point>> events_;
    std::unordered_map<std::string, int> held_;
    std::size_t sweepAbove_ = 1024;
};

}  // namespace tarkon::server
