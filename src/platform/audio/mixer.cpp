/*
 * Plays sounds through SDL_mixer: effects on numbered voices and music on a single stream voice.
 * `prepare` has to succeed for a file before `start` can find it in the maps of `State`, where it
 * stays until the mixer is destroyed. Effects get their loudness from `amplify` on the device's
 * thread, through gains shared as atomics, while the stream uses the library's own volume.
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <span>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

namespace tarkon::platform {
namespace {

using Sample = Sint16;

struct Release {
    void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
    void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
};

using Sound = std::unique_ptr<Mix_Chunk, Release>;
using Stream = std::unique_ptr<Mix_Music, Release>;

constexpr int kFramesPerSecond = 44100;
constexpr int kSpeakers = 2;
// About 23 ms of sound at 44100 frames per second.
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;

/// The game plays a typical effect at a fifth of the music's volume. This lifts the effects to stand above the music.
constexpr double kEffectBoost = 4;

/// Runs on the device's thread. The library's own 128 volume steps are too coarse for the quiet effects.
void amplify(int /*voice*/, void* buffer, int bytes, void* gain) {
    using Limits = std::numeric_limits<Sample>;
    // Read once per buffer, so a new gain takes effect with the next buffer.
    const float factor = *static_cast<std::atomic<float>*>(gain);
    for (Sample& sample : std::span(static_cast<Sample*>(buffer), bytes / sizeof(Sample))) {
        const float amplified = static_cast<float>(sample) * factor;
        // At a factor of 4 a sample of 10000 would become 40000; without the clamp it would not
        // fit in 16 bits, so it stops at 32767.
        sample = static_cast<Sample>(std::clamp<float>(amplified, Limits::min(), Limits::max()));
    }
}

}  // namespace

struct Mixer::State {
    // One for each voice. `amplify` holds pointers to the elements, so the vector must not be
    // resized while the mixer lives.
    std::vector<std::atomic<float>> gains;
    std::map<files::Path, Sound> sounds;
    std::map<files::Path, Stream> streams;
};

Result<std::unique_ptr<Mixer>> Mixer::open(int voices) {
    // The library counts how often the device was opened; any count but 0 refuses a second mixer.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) return failure("the sound device is in use");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return failure("{}", SDL_GetError());
    // The final 0 allows no other format, so `amplify` can rely on 16-bit samples and `load` on
    // the frame rate.
    if (Mix_OpenAudioDevice(kFramesPerSecond, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) {
        // The message is fetched before the subsystem shuts down.
        const auto failed = failure("{}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failed;
    }
    return std::unique_ptr<Mixer>(new Mixer(voices));
}

Mixer::Mixer(int voices) : state_(new State{.gains = std::vector<std::atomic<float>>(voices)}) {
    Mix_AllocateChannels(voices);
}

Mixer::~Mixer() {
    stop(kStream);
    // Every voice has to be silent before `state_` frees the sounds and gains it uses, and those
    // are freed while the device is still open.
    for (int voice = 0; voice < std::ssize(state_->gains); ++voice) stop(voice);
    state_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<Millis> Mixer::load(const files::Path& file) {
    Sound& sound = state_->sounds[file];
    // A failed load leaves an empty entry in the map, so the next call tries again.
    if (!sound) sound.reset(Mix_LoadWAV(file.c_str()));
    if (!sound) return failure("{}", Mix_GetError());
    // A second takes 2 x 2 x 44100 = 176400 bytes, so 88200 bytes last 500 ms.
    return 1000.0 * sound->alen / (sizeof(Sample) * kSpeakers * kFramesPerSecond);
}

Result<> Mixer::prepare(const files::Path& file, bool stream) {
    if (!stream) return load(file).map([](Millis) {});
    Stream& opened = state_->streams[file];
    if (!opened) opened.reset(Mix_LoadMUS(file.c_str()));
    if (!opened) return failure("{}", Mix_GetError());
    return {};
}

void Mixer::start(int voice, const files::Path& file, bool loop, double gain) {
    setGain(voice, gain);
    if (voice == kStream) {
        // Here the library counts the times to play, so 1 is once; for `Mix_PlayChannel` below it
        // counts the repeats, so once is 0.
        Mix_PlayMusic(state_->streams.at(file).get(), loop ? kForever : 1);
        return;
    }
    // The library drops a voice's effects whenever its sound ends.
    Mix_UnregisterAllEffects(voice);
    // Passes the address of the gain and not its value, so `setGain` also reaches a sound that is
    // already playing.
    Mix_RegisterEffect(voice, amplify, nullptr, &state_->gains[voice]);
    Mix_PlayChannel(voice, state_->sounds.at(file).get(), loop ? kForever : 0);
}

void Mixer::stop(int voice) {
    if (voice == kStream) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(voice);
    }
}

void Mixer::setPaused(int voice, bool paused) {
    if (voice == kStream) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(voice) : Mix_Resume(voice);
    }
}

void Mixer::setGain(int voice, double gain) {
    if (voice == kStream) {
        // A gain of 0.5 becomes step 64 of 128, and gains above 1 are capped at the full volume.
        Mix_VolumeMusic(static_cast<int>(std::lround(std::min(gain, 1.0) * MIX_MAX_VOLUME)));
    } else {
        // A gain of 0.2 is stored as a factor of 0.8.
        state_->gains[voice] = static_cast<float>(gain * kEffectBoost);
    }
}

}  // namespace tarkon::platform
