/*
 * Settles what the units on the map regain, pay and lose when a round closes. `healUnits` walks
 * the battle's units once and returns what the player has to be told and charged. For a living
 * unit the order matters: healing is worked out from the move and attack it has left over, so
 * `readyForNextRound`, which sets both anew, comes last.
 */
#include "rules/battle/rest.hpp"

#include <array>
#include <cmath>

#include "rules/map/buildings.hpp"
#include "rules/state/bonus.hpp"
#include "rules/units/hiding.hpp"
#include "rules/units/morale.hpp"
#include "rules/units/placement.hpp"

namespace tarkon {
namespace {

constexpr Millis kRemovalTime = 750;

/// Buildings that heal a kind of unit by their level.
struct Workshop {
    UnitKind kind;
    BuildingId first;
    BuildingId last;
    int levelsPerPoint = 1;
};

// The first row that fits kind and id decides, and both ends of a range belong to it. The ranges
// of one kind do not overlap.
constexpr std::array<Workshop, 7> kWorkshops = {{
    {UnitKind::soldier, 1, 8, 2},
    {UnitKind::soldier, 25, 27},
    {UnitKind::tank, 1, 8, 2},
    {UnitKind::tank, 9, 16},
    {UnitKind::tank, 25, 27},
    {UnitKind::air, 17, 19},
    {UnitKind::naval, 21, 22},
}};

/// Nothing after an attack, half after a move.
double restHealing(const Battle& battle, const UnitRecord& unit) {
    if (!unit.attack) return 0;
    // With honor 3 a unit that kept its move rests for 2.5, one that moved for floor(1.25) = 1.
    // The fraction of the first counts until `healing` cuts the whole sum to an int.
    const double rest = 1 + unit.honor * 0.5;
    return unit.move || battle.carrier(unit).unit == UnitKind::building ? rest : std::floor(rest * 0.5);
}

int buildingHealing(const Battle& battle, const UnitRecord& unit) {
    const BuildingId id = battle.MapData[*unit.cell].building.id;
    for (const Workshop& shop : kWorkshops) {
        if (shop.kind == battle.carrier(unit).unit && id >= shop.first && id <= shop.last) {
            return levelOf(id) / shop.levelsPerPoint;
        }
    }
    return 0;
}

void burnIdleFuel(Battle& battle, UnitRecord& unit, RoundCost& cost) {
    const int idle = battle.carrier(unit).fuel.idle;
    int& stock = battle.nation(unit.owner).stock.supply;
    if (unit.fuel.current >= idle) {
        unit.fuel.current -= idle;
    } else if (unit.transport == unit_type::kPlane && stock >= idle) {
        stock -= idle;
        cost.supplyDrawn += idle;
    } else {
        // The cell stays set, so the next `healUnits` finds the dead unit there, fades it out and
        // hands it to `useUp`.
        unit.fuel.current = 0;
        unit.status.state = UnitState::dead;
        cost.crashed.insert(unit.unitId);
    }
}

void readyForNextRound(const Battle& battle, UnitRecord& unit) {
    const UnitSpec& type = battle.carrier(unit);
    unit.transportBlock = unit.scoutMoveDone = false;
    unit.move = !unit.immobile;
    unit.attack = true;
    unit.availableMovementPoints =
        type.movePoints + getUnitBonus(unit.honor, battle.generalOf(unit), type).movement + unit.movePoints;
    if (unit.scoutMove) unit.secondMove = *unit.scoutMove;
}

}  // namespace

int healing(const Battle& battle, const UnitRecord& unit) {
    return static_cast<int>(restHealing(battle, unit) + unit.regeneration + buildingHealing(battle, unit));
}

RoundCost healUnits(Battle& battle) {
    RoundCost cost;
    for (auto& [id, unit] : battle.unitData) {
        if (!unit.cell) continue;
        if (unit.hp <= 0 || !unit.alive()) {
            battle.play(cue::Fade{.unit = id, .duration = kRemovalTime});
            useUp(battle, unit);
            continue;
        }
        // The flank check runs just in the round in which the counter drops from 1 to 0; a counter
        // already at 0 is left alone.
        if (unit.moralCounter > 0 && --unit.moralCounter == 0) checkUnitFlank(battle, unit);
        if (unit.flying && unit.owner == battle.player()) burnIdleFuel(battle, unit, cost);
        checkInvisibleStatus(battle, unit);
        if (unit.hp < unit.hpOld) unit.hp = std::min(unit.hpOld, unit.hp + healing(battle, unit));
        readyForNextRound(battle, unit);
    }
    return cost;
}

}  // namespace tarkon
