/*
 * Works out, from the battle as it stands and without changing it, where a unit may be sent and
 * what it may hit. `moveOptions` floods outwards from the unit's cell and then drops the cells on
 * which it cannot end, while `attackOptions` and `showAttackOptions` walk the rings around that
 * cell. All of them judge the unit by its current carrier, so a unit in a ship or train gets other
 * answers than it would on foot.
 */
#include "rules/units/options.hpp"

#include "rules/map/rings.hpp"
#include "rules/units/fuel.hpp"
#include "rules/units/hiding.hpp"

namespace tarkon {
namespace {

// The water test comes first, so `crossRiver` or `crossMountain` cannot let a unit end on water.
// The two crossing flags are then asked before `typ`, which shuts out mountain and river for
// everyone else.
bool canEndOnGround(const UnitSpec& type, const HexField& field, const StepFlags& step) {
    const TerrainType& terrain = *field.terrain;
    if (terrain.water && !(terrain.transportShip && step.transportShip)) return false;
    if (terrain.river && type.crossRiver) return true;
    if ((terrain.mountain || terrain.hill) && type.crossMountain) return true;
    return field.typ != TerrainTyp::mountain && field.typ != TerrainTyp::river;
}

bool canEndOn(const Battle& battle, const UnitRecord& unit, const dijkstra::PathStep& step) {
    const HexField& field = battle.MapData[step.cell];
    const UnitSpec& type = battle.carrier(unit);
    if (unit.transport == unit_type::kShip) {
        // Troops in a ship may also end on land, which is where they go ashore. A unit whose own
        // type is a ship has to stay on water.
        const bool carriesTroops = battle.ownType(unit).origin != unit_type::kShip;
        return field.terrain->water || (carriesTroops && canEndOnGround(type, field, step));
    }
    switch (type.unit) {
        case UnitKind::air: return true;
        case UnitKind::naval: return field.terrain->water;
        case UnitKind::train: return field.terrain->railroad;
        default: return canEndOnGround(type, field, step);
    }
}

bool looksFree(const Battle& battle, const UnitRecord& unit, Cell cell) {
    const UnitRecord* occupant = battle.unitAt(cell);
    // A hidden foreign unit counts as absent, since a gap among the markers would give its place
    // away.
    return occupant == nullptr || isHiddenFrom(battle, *occupant, unit);
}

bool canStrike(const Battle& battle, const UnitRecord& unit, const UnitRecord& defender) {
    const UnitKind kind = battle.carrier(defender).unit;
    if (battle.carrier(unit).damageAgainst(kind).max <= 0) return false;
    if (kind == UnitKind::air && !unit.airAttack) return false;
    if ((isLandKind(kind) || kind == UnitKind::train) && !unit.groundAttack) return false;
    // Only the player's units and allies of the attacker are ruled out by owner, which is why
    // neutral units stay open to attack.
    return defender.owner != battle.player() && !battle.isAlly(unit.owner, defender.owner) && !defender.isInvisible;
}

HexRow reachOf(const Battle& battle, const UnitRecord& unit) {
    // Reads the unit's cell unchecked, so callers first make sure that it has one.
    return getNeighborHex(battle.MapData, *unit.cell, 1, highestRing(unit.attackRadius));
}

}  // namespace

std::vector<dijkstra::PathStep> moveOptions(const Battle& battle, const UnitRecord& unit) {
    if (!unit.cell || !unit.alive() || !unit.move || !hasFuelToMove(battle, unit)) return {};
    auto options = dijkstra::flood(battle, unit, *unit.cell);
    // The filter runs after the flood, not within it: a cell on which the unit cannot end may
    // still lie on the way to one where it can.
    std::erase_if(options, [&](const dijkstra::PathStep& step) {
        return step.moveCost < 0 || !looksFree(battle, unit, step.cell) || !canEndOn(battle, unit, step);
    });
    return options;
}

dijkstra::Path previewPath(const Battle& battle, const UnitRecord& unit, Cell target) {
    if (!unit.cell) return {};
    const bool train = battle.carrier(unit).unit == UnitKind::train;
    const dijkstra::PathOptions byRail{.maxRange = 2, .alternativeMovement = true};
    return dijkstra::path(battle, unit, *unit.cell, target, train ? byRail : dijkstra::PathOptions{});
}

std::vector<AttackOption> attackOptions(const Battle& battle, const UnitRecord& unit) {
    std::vector<AttackOption> options;
    if (!unit.cell || !unit.alive() || !unit.attack) return options;
    for (const RingEntry& entry : reachOf(battle, unit)) {
        // At the map's edge a ring entry may be moved to a nearer cell. An entry of ring 3 that
        // lands at distance 2 is skipped here, or the cell would be listed with the wrong range.
        if (entry.range != distance(*unit.cell, entry.cell)) continue;  // clamped onto the frame
        const HexField& field = battle.MapData[entry.cell];
        // A unit on the cell shields the building: even when it cannot be struck itself, the
        // bombing branch is not reached.
        if (const UnitRecord* defender = battle.unitAt(entry.cell)) {
            if (canStrike(battle, unit, *defender)) options.push_back({entry.cell, entry.range});
        } else if (unit.bombBuilding && field.building.intact() && battle.isEnemy(unit.owner, field.owner)) {
            options.push_back({entry.cell, entry.range, true});
        }
    }
    return options;
}

bool showAttackOptions(const Battle& battle, const UnitRecord& unit) {
    return unit.cell && unit.attack && std::ranges::any_of(reachOf(battle, unit), [&](const RingEntry& entry) {
               const UnitRecord* enemy = getFightTargets(battle, unit, entry.cell);
               // Asks for the least damage, where `canStrike` asks for the greatest. An enemy that
               // would take 0 to 3 is an attack option, yet it does not count here.
               return enemy != nullptr && battle.carrier(unit).damageAgainst(battle.carrier(*enemy).unit).min > 0;
           });
}

const UnitRecord* getFightTargets(const Battle& battle, const UnitRecord& unit, Cell cell) {
    const UnitRecord* other = battle.unitAt(cell);
    const bool visible = other != nullptr && !(other->isInvisible && other->invisible);
    return visible && battle.isEnemy(unit.owner, other->owner) ? other : nullptr;
}

}  // namespace tarkon
