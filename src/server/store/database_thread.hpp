#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/store/database.hpp"

namespace tarkon::server::store {

/// The one thread that uses the database. Jobs run one after another, so no two requests can spend the same coins, and
/// all that were waiting share one commit, so a write to the disk serves many.
class DatabaseThread {
public:
    struct Job {
        /// Happens as a whole or, when it throws, not at all.
        std::function<void(Database&)> work;
        /// Runs afterwards, on the same thread. With `stored`, the work is on the disk; without, none of it is.
        std::function<void(bool stored)> finish;
    };

    explicit DatabaseThread(std::unique_ptr<Database> database);

    /// Finishes what is waiting.
    ~DatabaseThread();

    void submit(Job job);

private:
    void serve();
    /// Waits for jobs; none means that the thread is to end.
    std::vector<Job> takeBatch();
    /// For each job, whether it was stored.
    std::vector<bool> commit(const std::vector<Job>& batch);
    bool attempt(const Job& job);

    std::unique_ptr<Database> database_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> waiting_;
    bool closing_ = false;
    std::jthread thread_;
};

}  // namespace tarkon::server::store
