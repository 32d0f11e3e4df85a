/*
 * Runs other programs, either as a child that is watched and read through a pipe or as one that is
 * let go at once. Both ways share one fork and exec step, which brings the reason for a failed
 * exec back to the caller. Lines are cut from a buffer that lasts between calls, so a partial line
 * waits there for its rest. The exit status is kept from the first wait that yields one, because a
 * reaped id may pass to another process and must not be signalled again.
 */
#include "platform/services/child_process.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarkon::platform {
namespace {

constexpr int kClosed = -1;
constexpr int kSignalStatus = 128;
constexpr auto kReapInterval = std::chrono::milliseconds(2);

// The steady clock keeps a change of the system time from stretching or cutting short a wait.
Millis now() {
    return std::chrono::duration<Millis, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

auto cannotStart(const Command& command, int error) {
    return failure("cannot start {}: {}", command.program.string(), std::generic_category().message(error));
}

// With WNOHANG, waitpid returns 0 for a child that still runs, and the result is none. An exit
// with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
std::optional<int> reap(pid_t child, int options = 0) {
    int status = 0;
    if (TEMP_FAILURE_RETRY(::waitpid(child, &status, options)) == 0) return std::nullopt;
    return WIFSIGNALED(status) ? kSignalStatus + WTERMSIG(status) : WEXITSTATUS(status);
}

/// Leaves a forked child none of our input, open files or signal settings.
void disinherit() {
    ::dup2(::open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    // Ignored signals and the signal mask survive an exec, so without these resets the program
    // could start deaf to SIGTERM.
    for (const int signal : {SIGTERM, SIGINT, SIGPIPE}) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

/// Forks, runs `prepare` in the child and turns the child into the program. Other threads may hold locks at the fork,
/// so `prepare` makes system calls only.
template <class Prepare>
Result<pid_t> start(const Command& command, Prepare prepare) {
    // Built before the fork, because allocating in the child could wait on a lock that no thread
    // there will release.
    std::vector<const char*> words{command.program.c_str()};
    for (const std::string& argument : command.arguments) words.push_back(argument.c_str());
    words.push_back(nullptr);

    // A successful exec closes this pipe; a failed one sends its reason.
    std::array<int, 2> report{};
    if (::pipe2(report.data(), O_CLOEXEC) != 0) return cannotStart(command, errno);
    const pid_t child = ::fork();
    if (child == 0) {
        disinherit();
        prepare();
        ::execv(words.front(), const_cast<char* const*>(words.data()));
        const int reason = errno;
        ::_exit(::write(report[1], &reason, sizeof reason) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // Saved before `close` can change it: this is the reason to report when the fork itself
    // failed.
    int error = errno;
    ::close(report[1]);
    // The read returns 0 once every writing end is closed, including one held by a process that
    // `prepare` forked. Otherwise it puts the child's errno into `error`.
    const bool started = child > 0 && TEMP_FAILURE_RETRY(::read(report[0], &error, sizeof error)) == 0;
    ::close(report[0]);
    if (started) return child;
    if (child > 0) reap(child);
    return cannotStart(command, error);
}

}  // namespace

std::optional<files::Path> findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const files::Path program = files::Path(folder) / name;
        // Empty and relative PATH entries are passed over, so the current folder is not searched
        // by way of them.
        if (program.is_absolute() && ::access(program.c_str(), X_OK) == 0) return program;
    }
    return std::nullopt;
}

Result<> launchDetached(const Command& command) {
    // The program is a grandchild whose parent ends at once, so it is never ours to reap.
    const auto child = start(command, [] {
        ::setsid();
        // Only the grandchild returns from here and goes on to exec. Its copy of the report pipe
        // still tells `start` how that went.
        if (const pid_t grandchild = ::fork()) ::_exit(grandchild > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    });
    if (!child) return failure(child);
    if (reap(*child) != EXIT_SUCCESS) return cannotStart(command, EAGAIN);
    return {};
}

Result<std::unique_ptr<ChildProcess>> ChildProcess::spawn(const Command& command) {
    std::array<int, 2> output{};
    if (::pipe2(output.data(), O_CLOEXEC) != 0) return cannotStart(command, errno);
    const auto child = start(command, [&output, parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent ended before the prctl call, its death signal would never come, so the
        // child gives up here.
        if (::getppid() != parent) ::_exit(EXIT_FAILURE);
        ::dup2(output[1], STDOUT_FILENO);
    });
    ::close(output[1]);
    if (child) return std::unique_ptr<ChildProcess>(new ChildProcess(*child, output[0]));
    ::close(output[0]);
    return failure(child);
}

std::optional<std::string> ChildProcess::readLine(Millis patience) {
    const Millis deadline = now() + patience;
    std::size_t end = 0;
    while ((end = unread_.find('\n')) == std::string::npos) {
        // Each round gets only the time left, so output that trickles in without a line end cannot
        // extend the wait.
        if (!readMore(deadline - now())) return std::nullopt;
    }
    std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
}

bool ChildProcess::readMore(Millis patience) {
    if (output_ == kClosed) return false;
    pollfd wanted{.fd = output_, .events = POLLIN};
    // Rounding up keeps a remainder of 0.4 ms from becoming a busy loop of zero waits. A deadline
    // already past still takes what lies ready.
    if (TEMP_FAILURE_RETRY(::poll(&wanted, 1, static_cast<int>(std::ceil(std::max(0.0, patience))))) <= 0) return false;
    std::array<char, 4096> buffer;
    if (const ssize_t count = TEMP_FAILURE_RETRY(::read(output_, buffer.data(), buffer.size())); count > 0) {
        unread_.append(buffer.data(), static_cast<std::size_t>(count));
    } else {
        closeOutput();
        // Ends a last line that came without a line end, so that `readLine` can still deliver it.
        if (!unread_.empty()) unread_ += '\n';
    }
    return true;
}

std::optional<int> ChildProcess::exitStatus() {
    if (!exitStatus_) exitStatus_ = reap(id_, WNOHANG);
    return exitStatus_;
}

void ChildProcess::stop(Millis grace) {
    // After an earlier stop the status is already known, so a second call, such as the
    // destructor's, sends no signal.
    if (!exitStatus()) ::kill(id_, SIGTERM);
    for (const Millis deadline = now() + grace; !exitStatus() && now() < deadline;) {
        readMore(0);  // a child that says goodbye must not stall on a full pipe
        std::this_thread::sleep_for(kReapInterval);
    }
    if (!exitStatus()) {
        ::kill(id_, SIGKILL);
        exitStatus_ = reap(id_);
    }
    closeOutput();
    unread_.clear();
}

void ChildProcess::closeOutput() {
    if (output_ != kClosed) ::close(std::exchange(output_, kClosed));
}

}  // namespace tarkon::platform
