#pragma once

#include <set>

#include "rules/state/battle.hpp"

/// What the end of a round does to the units.
namespace tarkon {

/// Hit points that a unit on the map regains.
int healing(const Battle& battle, const UnitRecord& unit);

struct RoundCost {
    std::set<UnitId>
        crashed;  ///< The player's aircraft that could not pay their idle fuel. They are dead, but still lie there.
    int supplyDrawn = 0;  ///< What his units in planes took from the nation's stock.
};

/// Heals every unit, burns the idle fuel of the player's aircraft, and gives all their move and attack back.
RoundCost healUnits(Battle& battle);

}  // namespace tarkon
