#pragma once

#include "rules/state/battle.hpp"

namespace tarkon {

enum class Derivation {
    init,          ///< A unit is placed; its general does not count yet.
    init_general,  ///< Right after that, with its general.
    change,        ///< It has a new carrier or a new general, and gets the carrier's full movement points.
};

/// Rebuilds a unit's abilities from the type it moves as and from its general. What a unit is granted once in its life
/// (hit points, movement, promotions) is not granted again.
void changeUnitData(Battle& battle, UnitRecord& unit, Derivation mode);

/// Puts a unit into a carrier, or with its own `artId` takes it out.
void changeCarrier(Battle& battle, UnitRecord& unit, ArtId transport);

}  // namespace tarkon
