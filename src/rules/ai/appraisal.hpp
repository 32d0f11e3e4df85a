#pragma once

#include "rules/state/battle.hpp"

/// How the computer sizes up a unit. It goes by the types alone, without honor, generals or terrain.
namespace tarkon::KIHelper {

struct DamageEstimate {
    double attack = 0;  ///< The mean of what the attacker deals.
    int defend = 0;     ///< Half the mean of what it gets back.

    [[nodiscard]] double complete() const { return attack - defend; }

    bool operator==(const DamageEstimate&) const = default;
};

/// A side that is not sure to do damage counts as doing none.
DamageEstimate getDamageAmount(const UnitSpec& attacker, const UnitSpec& defender);

/// Its hit points against the base value of the type it moves as, so a fresh unit lies above 1.
double hpRatio(const Battle& battle, const UnitRecord& unit);

/// The fog hides nothing from the computer: it overlooks only a unit that hides by nature.
inline bool isNoticed(const UnitRecord& unit) {
    return !unit.isInvisible || !unit.invisible;
}

}  // namespace tarkon::KIHelper
