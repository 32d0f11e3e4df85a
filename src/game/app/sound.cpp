#include "game/app/sound.hpp"

#include <algorithm>

namespace tarkon {
namespace {

constexpr std::string_view kMusic = "sound/tarkon_intro.mp3";
constexpr double kMasterVolume = 0.5;
constexpr double kFallbackVolume = 0.4;
constexpr int kFastestAudibleSpeed = 1;

constexpr SoundEffect kSoundTable[] = {
    {"swipe", "ui/ui_swipe3", 0.5},
    {"click", "ui/ui_button_click", 0.5},
    {"menu", "ui/ui_button_click2", 0.8},
    {"button", "ui/ui_switch_click", 0.8},
    {"upgrade", "ui/ui_upgrade", 0.2},
    {"recruit", "ui/ui_recruit", 0.2},
    {"torpedo_shot", "torpedo_shot", 1.5},
    {"air_crash", "air_crash", 1.5},
    {"pak", "pak_shot", 0.2},
    {"heavy_artillery", "shipcannon_shot", 0.2},
    {"rifle", "gun_shot", 0.2},
    {"mp", "mp_shot", 0.2},
    {"mp_plain", "mp_shot2", 0.2},
    {"mp_heavy", "mp_shot3", 0.25},
    {"tank", "tank_shot2", 0.2},
    {"machinegun", "mg_shot", 0.1},
    {"heavy_machinegun", "heavy_mg_shot", 0.05},
    {"aircraft", "aircraft", 0.05},
    {"artillery", "artillery_shot", 0.3},
    {"soldier_move", "move/soldier_move", 0.2},
    {"mot_move", "move/mot_move", 0.2},
    {"tank_move", "move/tank_move", 0.2},
    {"lorry_move", "move/lorry_move_2", 0.2},
    {"air_move", "move/air_move", 0.2},
    {"ship_move", "move/ship_move", 0.2},
    {"submarine_move", "move/submarine_move", 0.2},
    {"train_move", "move/train_move", 0.2},
    {"train_voice", "train/train_voice_", 0.2, 3},
    {"naval_voice", "naval/naval_voice_", 0.5, 5},
    {"artillery_voice", "artillery/artillery_voice_", 0.2, 6},
    {"tank_voice", "tank/tank_voice_", 0.2, 8},
    {"soldier_voice", "soldier/soldier_voice_", 0.2, 8},
};

double volumeOf(int step) {
    return step >= 0 && step <= kLoudestVolume ? static_cast<double>(step) / kLoudestVolume : kFallbackVolume;
}

}  // namespace

std::span<const SoundEffect> soundTable() {
    return kSoundTable;
}

Sound::Sound(platform::Audio& audio, Scheduler& scheduler, const PlayerSettings& settings)
    : audio_(audio), scheduler_(scheduler), settings_(settings) {
    audio_.setMasterVolume(kMasterVolume);
}

void Sound::playSound(std::string_view art, Millis soundDelay, bool ofOtherSide) {
    audio_.stop(kEffectChannel);
    const SoundEffect* effect = std::ranges::find(kSoundTable, art, &SoundEffect::name);
    if (effect == std::end(kSoundTable) || settings_.sound <= 0) return;
    const bool hushed = ofOtherSide && settings_.globalSpeed > kFastestAudibleSpeed;
    const double volume = hushed ? 0 : volumeOf(settings_.sound) * effect->factor;
    scheduler_.after(soundDelay, lifetime_.guard([this, effect, volume] { play(*effect, volume); }));
}

void Sound::cueMusic() {
    audio_.play(kMusic, {.channel = kMusicChannel, .loop = true, .stream = true, .paused = true});
}

void Sound::setMusic() {
    if (settings_.music <= 0) return audio_.pause(kMusicChannel);
    setVolume(kMusicChannel, volumeOf(settings_.music));
    audio_.resume(kMusicChannel);
}

void Sound::play(const SoundEffect& effect, double volume) {
    const std::string voice = effect.voices > 0 ? std::to_string(random_.between(1, effect.voices)) : "";
    setVolume(kEffectChannel, volume);
    audio_.play(fmt::format("sound/{}{}.mp3", effect.file, voice), {.channel = kEffectChannel});
}

void Sound::setVolume(int channel, double volume) {
    audio_.setVolume(channel, volume);
    audio_.setMaxVolume(channel, volume);
}

}  // namespace tarkon
