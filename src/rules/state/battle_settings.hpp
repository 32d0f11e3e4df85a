#pragma once

#include <map>

#include "rules/state/ids.hpp"

namespace tarkon {

/// Research level by unit type, from 1. A type without an entry is not researched.
using ResearchLevels = std::map<ArtId, int>;

constexpr int kInstantSpeed = 4;

/// What a battle takes from the game's settings and the player's profile.
struct BattleSettings {
    bool FOW = true;            ///< Fog of war.
    bool FULLCONQUER = true;    ///< Only enemy land is taken, and liberated land stays with the liberator.
    bool MAPGENERATOR = false;  ///< The map editor is on.
    int playerSpeed = 0;        ///< Speed step of the player's units, 0 to `kInstantSpeed`.
    int globalSpeed = 0;        ///< That of all others.
    double FONTSIZE = 8;
    ResearchLevels research;
    double year = 0;  ///< How far the player's research has come.
};

}  // namespace tarkon
