#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "base/files.hpp"
#include "base/result.hpp"
#include "base/scheduler.hpp"

namespace tarkon::platform {

class Mixer;

/// The audio engine. Channels count from 1 to `kChannels` and carry one sound each; a call for another channel does
/// nothing. Sounds are named by their path in the resource folder. For use on the event thread.
class Audio {
public:
    static constexpr int kChannels = 8;

    /// Without a device the engine keeps its books and checks its names, in silence. A process has one device: a
    /// second engine, like one on a machine that has no sound, runs without.
    enum class Output { device, none };

    struct PlayOptions {
        int channel = 1;
        bool loop = false;
        bool stream = false;  ///< Decode while playing, for music. One channel streams at a time.
        bool paused = false;  ///< Wait at the start for `resume`.
    };

    /// Volumes stay with the channel from sound to sound.
    struct Channel {
        std::string sound;  ///< The last one started, whether or not it has run out; empty after `stop`.
        bool paused = false;
        double volume = 1;
        double maxVolume = 1;
    };

    struct Played {
        std::string sound;
        int channel = 0;
        double volume = 0;  ///< The channel's at the time, without the master volume.
    };

    explicit Audio(Output output, files::Path resourceFolder = files::resourceFolder());
    ~Audio();

    /// Replaces what the channel carries. A sound that is missing or damaged is logged and changes nothing else.
    void play(std::string_view sound, const PlayOptions& options);
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);

    /// A channel sounds at the lower of its two volumes times the master volume. Volumes above 1 amplify an effect,
    /// never a stream.
    void setVolume(int channel, double volume);
    void setMaxVolume(int channel, double volume);
    void setMasterVolume(double volume);

    /// Decodes a sound ahead of its first use and tells its length. Needs a device.
    Result<Millis> load(std::string_view sound);

    [[nodiscard]] bool hasDevice() const { return mixer_ != nullptr; }
    [[nodiscard]] Channel channel(int number) const;

    /// The most recent sounds, oldest first.
    [[nodiscard]] const std::deque<Played>& played() const { return played_; }
    void forgetPlayed() { played_.clear(); }

private:
    template <class Change>
    void change(int channel, Change apply);
    [[nodiscard]] Result<files::Path> locate(std::string_view sound) const;
    [[nodiscard]] Result<> start(std::string_view sound, const PlayOptions& options);

    files::Path resourceFolder_;
    std::unique_ptr<Mixer> mixer_;
    std::array<Channel, kChannels> channels_;
    std::deque<Played> played_;
    double masterVolume_ = 1;
    int streamChannel_ = 0;
};

}  // namespace tarkon::platform
