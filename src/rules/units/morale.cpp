/*
 * Derives morale from threats on opposite sides and weighs it against morale that an event has
 * imposed for a time. A unit's morale depends on its neighbours, so `checkUnitStatus` has to run
 * whenever a cell is vacated or taken.
 */
#include "rules/units/morale.hpp"

#include "rules/map/rings.hpp"

namespace tarkon {
namespace {

constexpr int kAxes = 3;

/// Neutral units threaten too.
bool threatens(const Battle& battle, Cell cell, const UnitRecord& unit) {
    const UnitRecord* other = battle.unitAt(cell);
    // The other unit must be visible, not allied, and able to do damage to what carries this one.
    return other != nullptr && other != &unit && !other->isInvisible && !battle.isAlly(unit.owner, other->owner) &&
           battle.carrier(*other).damageAgainst(battle.carrier(unit).unit).min > 0;
}

Moral moraleByFlanks(const Battle& battle, const UnitRecord& unit) {
    if (unit.steadfast) return Moral::normal;
    const auto around = neighbours(battle.MapData, *unit.cell);
    int flanked = 0;
    for (std::size_t axis = 0; axis < kAxes; ++axis) {
        // Relies on `neighbours` listing opposite cells three places apart. Two threats on
        // adjacent sides do not flank; one full pair does, and all three pairs surround.
        if (threatens(battle, around[axis], unit) && threatens(battle, around[axis + kAxes], unit)) ++flanked;
    }
    return flanked == 0 ? Moral::normal : flanked < kAxes ? Moral::flanked : Moral::surrounded;
}

void endImposedMorale(UnitRecord& unit, Moral moral) {
    unit.status.moral = moral;
    // With the counter at 0, the next check goes by the flanks alone.
    unit.moralCounter = 0;
    unit.moralCounterStatus = Moral::normal;
}

}  // namespace

void checkUnitFlank(Battle& battle, UnitRecord& unit) {
    if (!unit.cell) return;
    const Moral found = moraleByFlanks(battle, unit);
    const Moral imposed = unit.moralCounterStatus.value_or(Moral::normal);
    if (unit.moralCounter <= 0) {
        unit.status.moral = found;
    } else if (found == Moral::flanked && imposed >= Moral::flanked) {
        endImposedMorale(unit, Moral::surrounded);
    } else if (found >= Moral::flanked && imposed == Moral::high) {
        endImposedMorale(unit, found);
    } else {
        unit.status.moral = imposed;
    }
}

void checkUnitStatus(Battle& battle, Cell cell) {
    for (const Cell next : neighbours(battle.MapData, cell)) {
        if (UnitRecord* unit = battle.unitAt(next)) checkUnitFlank(battle, *unit);
    }
}

}  // namespace tarkon
