#pragma once

#include "rules/state/battle.hpp"

namespace tarkon {

/// Sets a unit's morale by the threats on opposite sides of it, and by what an event has imposed.
void checkUnitFlank(Battle& battle, UnitRecord& unit);

/// Does so for every unit next to the cell.
void checkUnitStatus(Battle& battle, Cell cell);

}  // namespace tarkon
