/*
 * Times a round on the monotonic clock and on the calling thread's processor clock, and writes a
 * tab-separated line once the round shows a frame, so `begin` has to run before `shown`, on the
 * same thread.
 */
#include "platform/window/frame_log.hpp"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace tarkon::platform::detail {
namespace {

/// Lines are written this often, so that a frame waits for no disk and a crash loses at most a second.
constexpr int kFramesPerFlush = 60;

Millis clockTime(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Result<FrameLog> FrameLog::open(const files::Path& file) {
    std::ofstream stream(file, std::ios::trunc);
    if (!stream) return failure("{} cannot be written", file.string());
    stream << "# shown_ms\tsince_last_ms\tround_ms\tmain_thread_ms\n";
    FrameLog log(std::move(stream));
    // The first frame has none before it, so its `since_last_ms` counts from the opening of the
    // log.
    log.opened_ = log.lastShown_ = clockTime(CLOCK_MONOTONIC);
    return log;
}

void FrameLog::begin() {
    roundBegan_ = clockTime(CLOCK_MONOTONIC);
    threadBegan_ = clockTime(CLOCK_THREAD_CPUTIME_ID);
}

void FrameLog::shown() {
    const Millis now = clockTime(CLOCK_MONOTONIC);
    file_ << fmt::format("{:.1f}\t{:.2f}\t{:.2f}\t{:.2f}\n", now - opened_, now - lastShown_, now - roundBegan_,
                         clockTime(CLOCK_THREAD_CPUTIME_ID) - threadBegan_);
    lastShown_ = now;
    // Counts frames, not time: 60 frames take a second only at 60 a second.
    if (++frames_ % kFramesPerFlush == 0) file_.flush();
}

}  // namespace tarkon::platform::detail
