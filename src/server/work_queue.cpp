/*
 * Runs offered jobs on a fixed set of threads that share one bounded list. Jobs start in the order
 * they were accepted, but may overlap and end in another.
 */
#include "server/work_queue.hpp"

#include "base/log.hpp"

namespace tarkon::server {

WorkQueue::WorkQueue(int threads, std::size_t capacity) : capacity_(capacity) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

WorkQueue::~WorkQueue() {
    const std::lock_guard lock(mutex_);
    closing_ = true;
    // Wakes every thread, as each must see `closing_` before its join can end.
    wake_.notify_all();
}

bool WorkQueue::offer(Job job) {
    const std::lock_guard lock(mutex_);
    // Counts waiting jobs only, not those already running.
    if (jobs_.size() >= capacity_) return false;
    jobs_.push_back(std::move(job));
    wake_.notify_one();
    return true;
}

void WorkQueue::work() {
    // An empty function ends the loop, so offered jobs must not be empty.
    while (const Job job = take()) {
        try {
            job();
        } catch (const std::exception& error) {
            log::error("A background job failed: {}", error.what());
        }
    }
}

WorkQueue::Job WorkQueue::take() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
    if (jobs_.empty()) return {};
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace tarkon::server
