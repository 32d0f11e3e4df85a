/*
 * Counts the forces around a cell, for boarding, sorties and the question whether a unit is
 * threatened. KIgetEnemy and KIgetFriendly scan a square window through forEachUnitAround, while
 * KIgetEnemyAdvanced checks the cells that a movement flood reaches. The two enemy counts return
 * an empty optional when nobody was found, so a census full of zeros is a different answer from
 * none.
 */
#include "rules/ai/census.hpp"

#include "rules/map/dijkstra.hpp"

namespace tarkon::KIHelper {
namespace {

// Aircraft types with a lower origin than this are found by KIgetEnemy but raise no count.
constexpr ArtId kFirstAircraft = 18;

void add(Census& census, UnitKind kind, int amount) {
    switch (kind) {
        case UnitKind::soldier: census.soldier += amount; break;
        case UnitKind::tank:
        case UnitKind::train: census.tank += amount; break;
        case UnitKind::air: census.air += amount; break;
        case UnitKind::naval: census.naval += amount; break;
        case UnitKind::building: break;
    }
}

/// A type's `level` is a building id; this is the id before the first of the class that makes its kind.
BuildingId levelBase(UnitKind kind) {
    // A tank type of level 10 thus has a strength of 10 - 8 = 2, while soldiers keep their level
    // as it is.
    constexpr BuildingId kLastCity = 8;
    constexpr BuildingId kLastFactory = 16;
    constexpr BuildingId kLastAirfield = 20;
    switch (kind) {
        case UnitKind::tank: return kLastCity;
        case UnitKind::air: return kLastFactory;
        case UnitKind::naval: return kLastAirfield;
        default: return 0;
    }
}

/// Walks the cells rather than the records, which pile up as units die.
template <class Visit>
void forEachUnitAround(const Battle& battle, Cell centre, int range, Visit visit) {
    const Window window = checkHexAround(battle.MapData, centre, range);
    for (int y = window.minRowY; y <= window.maxRowY; ++y) {
        for (int x = window.minRowX; x <= window.maxRowX; ++x) {
            const UnitId id = battle.MapData[{x, y}].unit;
            // Zero means an empty cell. Any other id needs a record, or the lookup below throws.
            if (id == 0) continue;
            if (const UnitRecord& unit = battle.unitData.at(id); unit.alive()) visit(unit);
        }
    }
}

}  // namespace

// The two corners are clamped separately, so at the edge of the map the window shrinks on that
// side instead of shifting. Away from the edges, centre {10, 10} with radius 2 spans columns and
// rows 8 to 12.
Window checkHexAround(const Grid& grid, Cell centre, int radius) {
    const Cell first = grid.clamp({centre.x - radius, centre.y - radius});
    const Cell last = grid.clamp({centre.x + radius, centre.y + radius});
    return {first.x, last.x, first.y, last.y};
}

std::optional<Census> KIgetEnemy(const Battle& battle, NationId owner, Cell centre, int range) {
    const NationState& nation = battle.nation(owner);
    std::optional<Census> found;
    forEachUnitAround(battle, centre, range, [&](const UnitRecord& unit) {
        if (!nation.isEnemy(unit.owner)) return;
        // Set before the type is tested, so a lone installation still yields a census, with a
        // total of 0. Callers such as considerSortie react to that presence alone.
        if (!found) found.emplace();
        const UnitSpec& type = battle.ownType(unit);
        if (type.unit != UnitKind::air || type.origin >= kFirstAircraft) add(*found, type.unit, 1);
    });
    return found;
}

std::optional<Census> KIgetEnemyAdvanced(const Battle& battle, const UnitRecord& unit, double movePoints) {
    const NationState& nation = battle.nation(unit.owner);
    std::optional<Census> found;
    for (const auto& step :
         dijkstra::flood(battle, unit, *unit.cell, {.maxMovement = movePoints, .ignoreUnits = true})) {
        const UnitRecord* other = battle.unitAt(step.cell);
        // Unlike KIgetEnemy, this skips units whose invisible flag is set, and it counts aircraft
        // whatever their origin.
        if (other == nullptr || !other->alive() || other->invisible || !nation.isEnemy(other->owner)) continue;
        if (!found) found.emplace();
        add(*found, battle.ownType(*other).unit, 1);
    }
    return found;
}

Census KIgetFriendly(const Battle& battle, NationId owner, Cell centre, int range) {
    const NationState& nation = battle.nation(owner);
    Census strength;
    forEachUnitAround(battle, centre, range, [&](const UnitRecord& unit) {
        // Whoever is not an enemy passes, so the unit on the centre cell can add to the strength
        // as well.
        if (nation.isEnemy(unit.owner)) return;
        const UnitSpec& type = battle.ownType(unit);
        add(strength, type.unit, type.level.value_or(0).value() - levelBase(type.unit).value());
    });
    return strength;
}

}  // namespace tarkon::KIHelper
