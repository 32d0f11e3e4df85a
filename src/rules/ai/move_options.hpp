#pragma once

#include <optional>
#include <vector>

#include "rules/state/battle.hpp"

namespace tarkon::KIHelper {

/// The free cells that the unit can reach and stop on this round, the cheapest first. None once it has moved, and none
/// while its order names no target: a unit that has just found a goal sets out one step later.
std::vector<Cell> KIshowMoveOptions(const Battle& battle, const UnitRecord& unit);

/// The cell from which to attack the unit on `target`, or for troops at sea the beach to land on: the suitable free
/// cell at the unit's firing distance that it reaches most cheaply, of equal ones the first in ring order.
std::optional<Cell> findFiringCell(const Battle& battle, const UnitRecord& unit, Cell target);

}  // namespace tarkon::KIHelper
