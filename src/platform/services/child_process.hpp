#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files.hpp"
#include "base/result.hpp"
#include "base/scheduler.hpp"

namespace tarkon::platform {

/// A program with its arguments, which reach it as they stand: no shell is involved.
struct Command {
    files::Path program;
    std::vector<std::string> arguments;
};

/// The program of that name on the PATH.
std::optional<files::Path> findProgram(const std::string& name);

/// Starts a program that lives on by itself, after this process too.
[[nodiscard]] Result<> launchDetached(const Command& command);

/// A program that runs for as long as this object lives. It shares our standard error; its standard output is read
/// here, and it stalls once some 64 KB of that lie unread.
class ChildProcess {
public:
    /// The child gets SIGTERM when the calling thread ends, however it ends: call this on the main thread.
    static Result<std::unique_ptr<ChildProcess>> spawn(const Command& command);

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { stop(); }

    /// The next line of output without its line end. Waits for one no longer than `patience`, or than the output is
    /// open.
    std::optional<std::string> readLine(Millis patience = 0);

    /// None while the child runs; 128 plus the signal's number when one ended it.
    std::optional<int> exitStatus();

    /// Sends SIGTERM, then SIGKILL if `grace` was not enough, and reaps the child. Unread output is dropped.
    void stop(Millis grace = 3000);

    [[nodiscard]] int id() const { return id_; }

private:
    ChildProcess(int id, int output) : id_(id), output_(output) {}

    bool readMore(Millis patience);
    void closeOutput();

    int id_;
    int output_;
    std::string unread_;
    std::optional<int> exitStatus_;
};

}  // namespace tarkon::platform
