#pragma once

#include "rules/state/battle.hpp"

/// The player's commands. Each is taken exactly when `moveOptions`, `attackOptions` or `fieldOffer` offers it, during
/// his turn; a refused one returns false and changes nothing. Recruits, generals and the end of the turn have their own
/// files.
namespace tarkon {

/// The player's unit, if it can be given a command now: on the map, and not still walking.
UnitRecord* commandedUnit(Battle& battle, UnitId unitId);

/// Whether commands are taken and nobody is still walking to the cell.
[[nodiscard]] bool takesCommandsAt(const Battle& battle, Cell cell);

bool checkedMoveUnit(Battle& battle, UnitId unitId, Cell target);

bool doAttackUnit(Battle& battle, UnitId unitId, Cell target);

bool doBombBuilding(Battle& battle, UnitId unitId, Cell target);

enum class BarkLocation { airport, lorry };

/// Boards a plane or a lorry, or leaves the one that the unit is in, which ends its turn.
bool barkUnit(Battle& battle, UnitId unitId, BarkLocation location);

bool doRefuelUnit(Battle& battle, UnitId unitId, int amount);

/// A pioneer repairs the building that he stands on, and is used up.
bool doRepairBuilding(Battle& battle, UnitId unitId);

bool doUpgradeBuilding(Battle& battle, Cell cell);

}  // namespace tarkon
