#pragma once

#include <memory>

#include "base/files.hpp"
#include "base/result.hpp"
#include "base/scheduler.hpp"

namespace tarkon::platform {

/// The sound device behind `Audio`: voices from 0 for sounds held in memory, and one voice that streams.
class Mixer {
public:
    static constexpr int kStream = -1;

    /// Fails when the machine has no sound device or another mixer holds it.
    static Result<std::unique_ptr<Mixer>> open(int voices);
    ~Mixer();

    /// Decodes a file, once, keeps it and tells its length.
    Result<Millis> load(const files::Path& file);

    /// Gets a file ready for `start` without disturbing what is playing.
    [[nodiscard]] Result<> prepare(const files::Path& file, bool stream);

    /// Plays a prepared file on a stopped voice.
    void start(int voice, const files::Path& file, bool loop, double gain);
    void stop(int voice);
    void setPaused(int voice, bool paused);
    void setGain(int voice, double gain);

private:
    struct State;

    explicit Mixer(int voices);

    std::unique_ptr<State> state_;
};

}  // namespace tarkon::platform
