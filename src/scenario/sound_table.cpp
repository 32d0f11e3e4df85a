/*
 * Holds the fixed table of sound effects and finds entries in it by name. An entry builds the path
 * of its own file, with a number at the end if it has voices. What the lookups hand out points
 * into the constant table, so it stays valid for the whole run.
 */
#include "scenario/sound_table.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace tarkon {
namespace {

// A fourth value makes the file a stem for numbered files: "naval/naval_voice_" with 5 stands for
// the endings 1 to 5. Names must be unique, since a lookup stops at the first match.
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

}  // namespace

// The entry "tank_voice" with voice 3 gives "sound/tank/tank_voice_3.mp3"; "click" gives
// "sound/ui/ui_button_click.mp3" for any number.
std::string SoundEffect::path(int voice) const {
    return fmt::format("sound/{}{}.mp3", file, voices > 0 ? std::to_string(voice) : "");
}

std::span<const SoundEffect> soundTable() {
    return kSoundTable;
}

const SoundEffect* findSoundEffect(std::string_view name) {
    const SoundEffect* found = std::ranges::find(kSoundTable, name, &SoundEffect::name);
    return found == std::end(kSoundTable) ? nullptr : found;
}

}  // namespace tarkon
