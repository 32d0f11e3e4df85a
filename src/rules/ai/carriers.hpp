#pragma once

#include "rules/state/battle.hpp"

/// When the computer's troops get into lorries and planes, and out again. Ships are a matter of the move itself.
namespace tarkon::KIHelper {

/// A unit on land leaves its lorry or plane. Paratroops take the cell they come down on.
void KIunitBark(Battle& battle, UnitRecord& unit);

/// The same, but only with an enemy close by.
void leaveCarrierNearEnemy(Battle& battle, UnitRecord& unit);

/// Troops that may ride do so, unless an enemy is close by; guns also drive away from enemy soldiers.
void boardLorryIfSafe(Battle& battle, UnitRecord& unit);

/// Only the lighter kinds of soldier fly.
void boardPlaneIfAble(Battle& battle, UnitRecord& unit);

}  // namespace tarkon::KIHelper
