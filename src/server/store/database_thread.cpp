/*
 * Collects jobs from other threads into batches and runs each batch on one thread inside one
 * transaction. The mutex guards just the waiting list and the closing flag, so submitting does not
 * wait for SQLite. A savepoint around each job lets one fail without undoing its neighbours, and
 * each job's `finish` runs after the commit has succeeded or failed.
 */
#include "server/store/database_thread.hpp"

#include <utility>

#include "base/log.hpp"

namespace tarkon::server::store {

DatabaseThread::DatabaseThread(std::unique_ptr<Database> database)
    : database_(std::move(database)), thread_([this] { serve(); }) {}

// `thread_` is the last member, so it is joined first, once the body has released the lock, while
// the database and mutex still exist.
DatabaseThread::~DatabaseThread() {
    const std::lock_guard lock(mutex_);
    closing_ = true;
    wake_.notify_one();
}

void DatabaseThread::submit(Job job) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
    wake_.notify_one();
}

void DatabaseThread::serve() {
    for (std::vector<Job> batch = takeBatch(); !batch.empty(); batch = takeBatch()) {
        const std::vector<bool> stored = commit(batch);
        for (std::size_t index = 0; index < batch.size(); ++index) batch[index].finish(stored[index]);
        batch.clear();
    }
}

std::vector<DatabaseThread::Job> DatabaseThread::takeBatch() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
    // Jobs still waiting at closing come out as one more batch; an empty one appears only after
    // that.
    return std::exchange(waiting_, {});
}

std::vector<bool> DatabaseThread::commit(const std::vector<Job>& batch) {
    std::vector<bool> stored;
    try {
        // What a failed batch has left open goes first.
        if (database_->inTransaction()) database_->execute("ROLLBACK");
        database_->execute("BEGIN IMMEDIATE");
        for (const Job& job : batch) stored.push_back(attempt(job));
        database_->execute("COMMIT");
    } catch (const std::exception& error) {
        log::error("The database failed: {}", error.what());
        // A failed BEGIN or COMMIT stores nothing, so even jobs whose work succeeded report false.
        stored.assign(batch.size(), false);
    }
    return stored;
}

bool DatabaseThread::attempt(const Job& job) {
    bool done = false;
    database_->execute("SAVEPOINT job");
    try {
        job.work(*database_);
        done = true;
    } catch (const std::exception& error) {
        log::error("A request failed: {}", error.what());
        database_->execute("ROLLBACK TO job");
    }
    // ROLLBACK TO undoes the work but leaves the savepoint open, so both paths must release it.
    database_->execute("RELEASE job");
    return done;
}

}  // namespace tarkon::server::store
