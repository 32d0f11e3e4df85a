#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarkon::server {

/// Threads for slow work that must hold up neither the I/O threads nor the database: password hashes and mail.
class WorkQueue {
public:
    using Job = std::function<void()>;

    WorkQueue(int threads, std::size_t capacity);

    /// Finishes what is waiting.
    ~WorkQueue();

    /// False, and the job is dropped, when `capacity` jobs are waiting already.
    [[nodiscard]] bool offer(Job job);

private:
    void work();
    /// Waits for a job; the empty job means that the queue has closed.
    Job take();

    std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool closing_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace tarkon::server
