#pragma once

#include <fstream>

#include "base/files.hpp"
#include "base/result.hpp"
#include "base/scheduler.hpp"

namespace tarkon::platform::detail {

/// A line for every frame that the window shows: when it was shown, how long after the one before, how long its round
/// took from input to picture, and how much of that the main thread worked. A stutter that a player sees is there in
/// numbers.
class FrameLog {
public:
    /// Replaces what the file held.
    static Result<FrameLog> open(const files::Path& file);

    /// A round begins: the stage is to be advanced.
    void begin();
    /// The round has shown a frame.
    void shown();

private:
    explicit FrameLog(std::ofstream file) : file_(std::move(file)) {}

    std::ofstream file_;
    Millis opened_ = 0;
    Millis lastShown_ = 0;
    Millis roundBegan_ = 0;
    Millis threadBegan_ = 0;
    int frames_ = 0;
};

}  // namespace tarkon::platform::detail
