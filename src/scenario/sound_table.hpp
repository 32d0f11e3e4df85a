#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarkon {

inline constexpr std::string_view kMusicFile = "sound/tarkon_intro.mp3";

struct SoundEffect {
    std::string_view name;
    std::string_view file;  ///< In sound/, without ".mp3" and without the number of a voice.
    double factor = 1;      ///< Of the volume.
    int voices = 0;         ///< How many numbered files there are to draw from.

    /// Its file in the resource folder; `voice` counts from 1, and matters only if it has voices.
    [[nodiscard]] std::string path(int voice) const;
};

std::span<const SoundEffect> soundTable();

/// Null for a name that is not in the table.
const SoundEffect* findSoundEffect(std::string_view name);

}  // namespace tarkon
