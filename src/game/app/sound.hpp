#pragma once

#include <string_view>

#include "base/lifetime.hpp"
#include "base/random.hpp"
#include "base/scheduler.hpp"
#include "platform/audio/audio.hpp"
#include "profile/player_basic.hpp"
#include "scenario/sound_table.hpp"

namespace tarkon {

inline constexpr int kMusicChannel = 1;
inline constexpr int kEffectChannel = 2;

/// Effects, one at a time, and the music, at the volumes of the player's settings.
class Sound {
public:
    Sound(platform::Audio& audio, Scheduler& scheduler, const PlayerSettings& settings);

    /// Stops the running effect now and plays `art` after the delay; a name that is not in the table plays nothing.
    /// What another nation's unit does is silent while the other sides move fast.
    void playSound(std::string_view art, Millis soundDelay = 0, bool ofOtherSide = false);

    /// Puts the music at its start, paused.
    void cueMusic();
    /// Lets the music play at the volume of the setting, or pauses it at step 0.
    void setMusic();

private:
    void play(const SoundEffect& effect, double volume);
    void setVolume(int channel, double volume);

    platform::Audio& audio_;
    Scheduler& scheduler_;
    const PlayerSettings& settings_;
    Random random_ = Random::fromClock();
    Lifetime lifetime_;
};

}  // namespace tarkon
