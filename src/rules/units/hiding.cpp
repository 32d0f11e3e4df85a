/*
 * Tracks whether a unit hides and derives how the player sees it. `checkInvisibleStatus` only
 * starts hiding; an enemy coming near does not end it, which takes `uncover`. Both keep `shown` in
 * step with the hiding flags, and `presenceOf` reads it for units not known to the player.
 */
#include "rules/units/hiding.hpp"

#include "rules/map/rings.hpp"

namespace tarkon {
namespace {

bool enemyIsNear(const Battle& battle, const UnitRecord& unit) {
    // Needs a unit on the map, as `unit.cell` is read unchecked. The unit's `hide` value is the
    // outer radius of the search.
    return std::ranges::any_of(getNeighborHex(battle.MapData, *unit.cell, 1, unit.hide), [&](const RingEntry& entry) {
        const UnitRecord* other = battle.unitAt(entry.cell);
        return other != nullptr && battle.isEnemy(unit.owner, other->owner);
    });
}

bool isHiding(const UnitRecord& unit) {
    return unit.isInvisible && unit.invisible;
}

}  // namespace

void checkInvisibleStatus(Battle& battle, UnitRecord& unit) {
    if (!unit.cell) return;
    if (!unit.isInvisible && unit.hide > 0 && !enemyIsNear(battle, unit)) unit.isInvisible = unit.invisible = true;
    if (isHiding(unit)) unit.shown = false;
}

bool isHiddenFrom(const Battle& battle, const UnitRecord& unit, const UnitRecord& finder) {
    return unit.isInvisible && unit.owner != finder.owner && !battle.isAlly(finder.owner, unit.owner);
}

void uncover(UnitRecord& unit) {
    unit.isInvisible = unit.invisible = false;
    unit.shown = true;
}

Presence presenceOf(const Battle& battle, const UnitRecord& unit) {
    if (!unit.cell) return Presence::hidden;
    // In the map generator all sides count as known.
    const bool known = battle.isFriendly(unit.owner) || battle.settings.MAPGENERATOR;
    if (known && unit.alpha != Alpha::hidden) return isHiding(unit) ? Presence::faint : Presence::shown;
    return unit.shown ? Presence::shown : Presence::hidden;
}

}  // namespace tarkon
