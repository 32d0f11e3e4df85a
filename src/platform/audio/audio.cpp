/*
 * Keeps a record for each numbered channel and brings the mixer in line with it, or keeps only the
 * records when there is no mixer. `play` calls `start`, which checks and decodes a sound before it
 * touches the channel, and then notes the sound in a bounded history. Later changes go through
 * `change`, which derives gain, stop and pause from the record. At most one channel owns the
 * mixer's stream voice; `streamChannel_` names it and is 0 when none does.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>
#include <utility>

#include "base/log.hpp"
#include "platform/audio/mixer.hpp"

namespace tarkon::platform {
namespace {

// The limit of `played_`; once it is reached, `play` drops the oldest entry for each new one.
constexpr std::size_t kRemembered = 256;

bool isChannel(int number) {
    return number >= 1 && number <= Audio::kChannels;
}

double volumeOf(const Audio::Channel& channel) {
    return std::max(0.0, std::min(channel.volume, channel.maxVolume));
}

}  // namespace

Audio::Audio(Output output, files::Path resourceFolder) : resourceFolder_(std::move(resourceFolder)) {
    if (output == Output::none) return;
    if (auto mixer = Mixer::open(kChannels)) {
        mixer_ = std::move(*mixer);
    } else {
        log::info("Playing without sound: {}", mixer.error());
    }
}

// Defined here because `Mixer` is incomplete in the header, and the `unique_ptr` needs the whole
// type to delete it.
Audio::~Audio() = default;

/// Changes a channel's record and brings the device in line with it.
template <class Change>
void Audio::change(int channel, Change apply) {
    if (!isChannel(channel)) return;
    Channel& record = channels_[channel - 1];
    apply(record);
    if (!mixer_) return;
    // The mixer counts its voices from 0, so channel 3 is voice 2 unless it is the one that
    // streams.
    const int voice = channel == streamChannel_ ? Mixer::kStream : channel - 1;
    mixer_->setGain(voice, volumeOf(record) * masterVolume_);
    if (record.sound.empty()) {
        mixer_->stop(voice);
    } else {
        mixer_->setPaused(voice, record.paused);
    }
}

void Audio::play(std::string_view sound, const PlayOptions& options) {
    if (const auto started = start(sound, options); !started) {
        log::error("Cannot play \"{}\": {}", sound, started.error());
        return;
    }
    if (played_.size() == kRemembered) played_.pop_front();
    played_.push_back({std::string(sound), options.channel, volumeOf(channel(options.channel))});
}

Result<> Audio::start(std::string_view sound, const PlayOptions& options) {
    if (!isChannel(options.channel)) return failure("there is no channel {}", options.channel);
    const auto file = locate(sound);
    if (!file) return failure(file);
    // Comes before the `stop` below, so a sound that cannot be decoded leaves the current one
    // playing.
    auto decoded = mixer_ ? mixer_->prepare(*file, options.stream) : Result<>();
    if (!decoded) return decoded;

    // Has to run while `streamChannel_` still names the old owner, or `change` would halt the
    // wrong voice. A new stream then also ends the one on another channel; with no owner,
    // `stop(0)` does nothing.
    stop(options.channel);
    if (options.stream) {
        stop(streamChannel_);
        streamChannel_ = options.channel;
    }
    if (mixer_) {
        // The voice runs until `change` pauses it, so a paused start begins at gain 0. `change`
        // then sets the real gain, ready for `resume`.
        const double gain = options.paused ? 0 : volumeOf(channel(options.channel)) * masterVolume_;
        mixer_->start(options.stream ? Mixer::kStream : options.channel - 1, *file, options.loop, gain);
    }
    change(options.channel, [&](Channel& record) {
        record.sound = sound;
        record.paused = options.paused;
    });
    return {};
}

void Audio::stop(int channel) {
    change(channel, [](Channel& record) {
        record.sound.clear();
        record.paused = false;
    });
    // Only after `change`, which needs the owner to find the stream voice.
    if (channel == streamChannel_) streamChannel_ = 0;
}

void Audio::pause(int channel) {
    // An empty channel is not marked as paused.
    change(channel, [](Channel& record) { record.paused = !record.sound.empty(); });
}

void Audio::resume(int channel) {
    change(channel, [](Channel& record) { record.paused = false; });
}

void Audio::setVolume(int channel, double volume) {
    change(channel, [&](Channel& record) { record.volume = volume; });
}

void Audio::setMaxVolume(int channel, double volume) {
    change(channel, [&](Channel& record) { record.maxVolume = volume; });
}

void Audio::setMasterVolume(double volume) {
    masterVolume_ = std::clamp(volume, 0.0, 1.0);
    // The empty change leaves the records alone and only sends each gain again with the new master
    // volume.
    for (int channel = 1; channel <= kChannels; ++channel) change(channel, [](Channel&) {});
}

Result<Millis> Audio::load(std::string_view sound) {
    if (!mixer_) return failure("there is no sound device");
    return locate(sound).and_then([&](const files::Path& file) { return mixer_->load(file); });
}

Audio::Channel Audio::channel(int number) const {
    return isChannel(number) ? channels_[number - 1] : Channel();
}

Result<files::Path> Audio::locate(std::string_view sound) const {
    auto file = files::inside(resourceFolder_, sound);
    std::error_code error;
    // With `error` passed in, a file that cannot be examined counts as missing instead of
    // throwing.
    if (file && !std::filesystem::is_regular_file(*file, error)) return failure("there is no such file");
    return file;
}

}  // namespace tarkon::platform
