#pragma once

#include "rules/state/general.hpp"
#include "rules/state/unit_spec.hpp"

namespace tarkon {

/// What honor and a general add to both bounds of a type's ranges, and to its movement points.
struct UnitBonus {
    double damageSoldier = 0;
    double damageTank = 0;
    double damageNaval = 0;
    double damageAir = 0;
    double damageBuilding = 0;
    double defend = 0;
    double movement = 0;

    /// Trains count as tanks.
    [[nodiscard]] double damageAgainst(UnitKind target) const;
};

/// `general` is null for a unit without one.
UnitBonus getUnitBonus(int honor, const GeneralRecord* general, const UnitSpec& type);

/// The range with a bonus added, rounded down: the bounds of a roll, and what the stat rows show.
StatRange withBonus(StatRange range, double bonus);

}  // namespace tarkon
