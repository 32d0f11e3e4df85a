/*
 * Plays effects on one fixed channel and looped music on another, turning the player's volume
 * steps into channel volumes. `playSound` silences the effect channel at once and leaves the new
 * effect to the scheduler, while `cueMusic` must load the music before `setMusic` has anything to
 * resume.
 */
#include "game/app/sound.hpp"

namespace tarkon {
namespace {

constexpr double kMasterVolume = 0.5;
constexpr double kFallbackVolume = 0.4;
constexpr int kFastestAudibleSpeed = 1;

double volumeOf(int step) {
    // Full volume is 1 and step 0 is silence; a step outside the range gets the fallback of 0.4.
    return step >= 0 && step <= kLoudestVolume ? static_cast<double>(step) / kLoudestVolume : kFallbackVolume;
}

}  // namespace

Sound::Sound(platform::Audio& audio, Scheduler& scheduler, const PlayerSettings& settings)
    : audio_(audio), scheduler_(scheduler), settings_(settings) {
    audio_.setMasterVolume(kMasterVolume);
}

void Sound::playSound(std::string_view art, Millis soundDelay, bool ofOtherSide) {
    audio_.stop(kEffectChannel);
    const SoundEffect* effect = findSoundEffect(art);
    if (effect == nullptr || settings_.sound <= 0) return;
    const bool hushed = ofOtherSide && settings_.globalSpeed > kFastestAudibleSpeed;
    const double volume = hushed ? 0 : volumeOf(settings_.sound) * effect->factor;
    // The volume is settled at the call, so a change of settings during the delay does not touch
    // this effect.
    scheduler_.after(soundDelay, lifetime_.guard([this, effect, volume] { play(*effect, volume); }));
}

void Sound::cueMusic() {
    audio_.play(kMusicFile, {.channel = kMusicChannel, .loop = true, .stream = true, .paused = true});
}

void Sound::setMusic() {
    if (settings_.music <= 0) return audio_.pause(kMusicChannel);
    setVolume(kMusicChannel, volumeOf(settings_.music));
    audio_.resume(kMusicChannel);
}

void Sound::play(const SoundEffect& effect, double volume) {
    setVolume(kEffectChannel, volume);
    audio_.play(effect.path(random_.between(1, effect.voices)), {.channel = kEffectChannel});
}

void Sound::setVolume(int channel, double volume) {
    audio_.setVolume(channel, volume);
    audio_.setMaxVolume(channel, volume);
}

}  // namespace tarkon
