#pragma once

#include <optional>
#include <vector>

#include "rules/state/battle.hpp"

namespace tarkon::KIHelper {

struct FightTarget {
    UnitId id = 0;
    Cell cell;
    int range = 1;  ///< The ring around the attacker in which it stands.
};

/// The enemies that the unit notices within its reach, in ring order. None once it has attacked.
std::vector<FightTarget> KIgetFightTargets(const Battle& battle, const UnitRecord& unit);

/// The enemy that it would attack now: the first of those that promise the best exchange, with a liking for the one it
/// chases. None when even that exchange is poor, or when the acting personality spares so battered a unit.
std::optional<FightTarget> KIchooseAttackTarget(const Battle& battle, const UnitRecord& unit);

/// An attack step: attacks the chosen enemy, if there is one. Reports exactly once.
void KIattack(Battle& battle, UnitRecord& unit, const CallBack& receiver);

}  // namespace tarkon::KIHelper
