#pragma once

#include "rules/state/battle.hpp"

/// Leads the player from one unit that can still act to the next.
namespace tarkon {

/// Recounts them. A unit that has moved and has nothing to attack loses its attack, and with it this round's rest.
void goThroughMoveableUnit(Battle& battle);

/// Pans to the next one that has not been visited, and with `select` shows what it can do.
void nextUnit(Battle& battle, bool select = true);

/// Whether a unit of the player wears the plate of one that can still act.
[[nodiscard]] bool canStillAct(const Battle& battle, const UnitRecord& unit);

}  // namespace tarkon
