/*
 * Sight is stored on the cells: each keeps the ids of the units and the keys of the buildings that
 * see it, beside marks for passing sight and for sight given by an event. The public functions
 * change these marks within a circle of rings, then set each cell's fog from them and show or hide
 * the unit standing there. Since sources are listed one by one, withdrawing one leaves the others
 * in place. A circle has to be withdrawn with the radius it was laid with, or its outer cells keep
 * a source that has moved on.
 */
#include "rules/map/fog.hpp"

#include <vector>

#include "rules/map/rings.hpp"

namespace tarkon {
namespace {

// Keeps the list sorted and free of duplicates, as the binary search needs. Adding a source twice
// or removing an absent one changes nothing, so sight can be laid over itself.
template <class Source>
void setMember(std::vector<Source>& sources, Source source, bool member) {
    const auto place = std::ranges::lower_bound(sources, source);
    const bool present = place != sources.end() && *place == source;
    if (member && !present) sources.insert(place, source);
    if (!member && present) sources.erase(place);
}

// Entries beyond the grid are clamped onto its frame, and skipping the frame drops them. A
// negative radius still visits the centre, and a radius above kLargestRing is cut to it.
template <class Change>
void forEachCoveredCell(Battle& battle, Cell centre, int radius, Change change) {
    for (const RingEntry& entry : getNeighborHex(battle.MapData, centre, 0, radius)) {
        if (!battle.MapData.onFrame(entry.cell)) change(battle.MapData[entry.cell]);
    }
}

void hideInvisibleUnit(UnitRecord& unit) {
    if (!unit.cell) return;
    unit.isInvisible = true;
    unit.shown = false;
}

/// A unit that hides by nature stays hidden in a seen cell.
void showInvisibleUnit(UnitRecord& unit) {
    if (unit.invisible) return;
    unit.isInvisible = false;
    unit.shown = true;
}

// Whose unit goes into hiding when its cell is covered. With `foreignUnits` a friendly unit stays
// shown, unless its owner is an enemy of the player.
enum class Hiding { anyUnit, foreignUnits };

/// Clears the cell's fog or lets it fall, and shows or hides the unit on it with it, as `hiding` says.
void clearOrCover(Battle& battle, HexField& field, bool seen, Hiding hiding = Hiding::anyUnit) {
    field.fog = seen ? Fog::clear : Fog::covered;
    UnitRecord* unit = battle.unitAt(field.cell);
    if (unit == nullptr) return;
    if (seen) {
        showInvisibleUnit(*unit);
    } else if (hiding == Hiding::anyUnit || !battle.isFriendly(unit->owner) ||
               battle.isEnemy(battle.player(), unit->owner)) {
        hideInvisibleUnit(*unit);
    }
}

/// The sight of `range` from `cell`, where high ground lets land units see further. It changes nothing.
int increaseRange(const Battle& battle, int range, const UnitRecord& unit, Cell cell) {
    // The kind is the carrier's, not the unit's own. With a range of 3 on terrain that adds 1, a
    // land kind sees 4 rings, an air or naval one 3.
    const UnitKind kind = battle.carrier(unit).unit;
    if (kind == UnitKind::air || kind == UnitKind::naval) return range;
    return range + battle.MapData[cell].terrain->addVisibilityRange;
}

int sightRadius(const Battle& battle, const UnitRecord& unit, Cell cell) {
    return increaseRange(battle, battle.carrier(unit).visibilityRange.value_or(0), unit, cell);
}

// The turn in `showFOW` is the first without shared sight: with 5 the unit is revealed through
// turn 4 and expired from turn 5. Without a value it is neither.
bool isRevealed(const Battle& battle, const UnitRecord& unit) {
    return unit.showFOW && *unit.showFOW > battle.turn();
}

bool isExpired(const Battle& battle, const UnitRecord& unit) {
    return unit.showFOW && *unit.showFOW <= battle.turn();
}

bool canSee(const UnitRecord& unit) {
    return unit.alpha == Alpha::shown && unit.alive();
}

bool contributesSight(const Battle& battle, const UnitRecord& unit) {
    return canSee(unit) && (battle.isFriendly(unit.owner) || isRevealed(battle, unit));
}

void setUnitSight(Battle& battle, HexField& field, const UnitRecord& unit, bool sees) {
    setMember(field.visible.units, unit.unitId, sees);
    // One flag serves the whole cell, so this ends the passing sight of whichever unit set it.
    field.visible.temporary = false;
    clearOrCover(battle, field, field.visible.any());
}

void setNeighborVisible(Battle& battle, const UnitRecord& unit, Cell centre, bool sees, int addVisibilityRange = 0) {
    forEachCoveredCell(battle, centre, sightRadius(battle, unit, centre) + addVisibilityRange,
                       [&](HexField& field) { setUnitSight(battle, field, unit, sees); });
}

/// A unit that fell on its way, or as a revealed enemy, has sight that is not around its last cell.
void withdrawStraySight(Battle& battle, const UnitRecord& unit) {
    for (HexField& field : battle.MapData) {
        if (contains(field.visible.units, unit.unitId)) setUnitSight(battle, field, unit, false);
    }
}

void updateForeignUnit(Battle& battle, UnitRecord& unit, Cell centre, bool sees) {
    if (isRevealed(battle, unit) || unit.reveal) {
        setNeighborVisible(battle, unit, centre, sees);
    } else if (isExpired(battle, unit)) {
        setNeighborVisible(battle, unit, centre, false);
        // Forgetting the turn makes the expiry take effect once. While `reveal` is set, the branch
        // above wins and the turn is kept.
        unit.showFOW.reset();
    }
    // Comes last, because the sight laid or withdrawn above may have changed the marks of the
    // unit's own cell.
    battle.MapData[centre].visible.lasting() ? showInvisibleUnit(unit) : hideInvisibleUnit(unit);
}

void setFogOfWarPerUnit(Battle& battle, UnitRecord& unit, Cell centre, bool sees, int addVisibilityRange) {
    if (!fogIsOn(battle)) return;
    if (contributesSight(battle, unit)) setNeighborVisible(battle, unit, centre, sees);

    // Every unit that is not the player's counts as foreign here, an ally's too, so an ally can
    // pass through both this step and the one above.
    const bool foreign = unit.owner != battle.player() || !battle.isAlly(battle.player(), unit.owner);
    if (canSee(unit) && (foreign || isExpired(battle, unit))) updateForeignUnit(battle, unit, centre, sees);

    // A fallen unit fails canSee, so neither step above touched it. From here its sight is taken
    // away, whatever `sees` says.
    if (unit.alive()) return;
    const bool friendly = battle.isFriendly(unit.owner);
    if (friendly || isExpired(battle, unit)) setNeighborVisible(battle, unit, centre, false, addVisibilityRange);
    // The circle around `centre` misses cells lit from elsewhere on its way, so the whole map is
    // searched for its id.
    if (friendly || unit.showFOW || unit.reveal) withdrawStraySight(battle, unit);
}

}  // namespace

bool fogIsOn(const Battle& battle) {
    return battle.settings.FOW && !battle.settings.MAPGENERATOR;
}

void setFogOfWarUnit(Battle& battle, UnitRecord& unit) {
    if (unit.cell) setFogOfWarPerUnit(battle, unit, *unit.cell, true, 0);
}

// The centre is passed in, since the unit may have left that cell or have none by now.
void resetFogOfWarUnit(Battle& battle, UnitRecord& unit, Cell centre, int addVisibilityRange) {
    setFogOfWarPerUnit(battle, unit, centre, false, addVisibilityRange);
}

void moveUnitFogOfWar(Battle& battle, const UnitRecord& unit, const SightMove& move) {
    if (!fogIsOn(battle)) return;
    const bool contributes = contributesSight(battle, unit);
    const int oldRadius = move.oldVisibilityRange ? increaseRange(battle, *move.oldVisibilityRange, unit, move.from)
                                                  : sightRadius(battle, unit, move.from);
    // The old circle is cleared before the new one is laid. The other way round, cells in both
    // circles would lose the sight just given. A unit that contributes no sight still has the fog
    // refreshed in both.
    forEachCoveredCell(battle, move.from, oldRadius, [&](HexField& field) {
        if (contributes) {
            setMember(field.visible.units, unit.unitId, false);
            field.visible.temporary = false;
        }
        clearOrCover(battle, field, field.visible.any(), Hiding::foreignUnits);
    });
    forEachCoveredCell(battle, move.to, sightRadius(battle, unit, move.to), [&](HexField& field) {
        if (contributes) {
            // In passing, a cell gets the temporary mark but not the unit's id. On a way from A
            // over B to C, the step to B sets the mark, and the step from B clears it again.
            if (move.final) setMember(field.visible.units, unit.unitId, true);
            field.visible.temporary = !move.final;
        }
        clearOrCover(battle, field, field.visible.any(), Hiding::foreignUnits);
    });
}

void setBuildingVisible(Battle& battle, Cell cell) {
    const HexField& site = battle.MapData[cell];
    if (!fogIsOn(battle) || !site.building) return;
    const int radius = battle.buildingType(site.building).visibilityRange;
    // Has to return here, as a negative radius would still light the building's own cell.
    if (radius < 0) return;
    const bool sees = battle.isFriendly(site.owner);
    forEachCoveredCell(battle, cell, radius, [&](HexField& field) {
        // The source is the key of the site, so a call after a change of owner finds the old entry
        // and adds or removes it. The radius gets no bonus from terrain.
        setMember(field.visible.buildings, site.key, sees);
        clearOrCover(battle, field, field.visible.lasting());
    });
}

void setFieldVisible(Battle& battle, Cell centre, int range, std::optional<bool> setVisible) {
    if (!fogIsOn(battle) || !battle.MapData.contains(centre)) return;
    forEachCoveredCell(battle, centre, range, [&](HexField& field) {
        // A single flag and not a count: where two events overlap, the later one decides for the
        // cell.
        field.visible.revealed = setVisible.value_or(field.visible.revealed);
        clearOrCover(battle, field, field.visible.lasting());
    });
}

}  // namespace tarkon
