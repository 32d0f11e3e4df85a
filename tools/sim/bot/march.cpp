/*
 * Moves the army, one unit at a time. For each unit a Ground scores the cells in reach, a ride by
 * lorry is weighed against going on foot, and the move is played out before the unit dismounts or
 * boards a plane. advance lets the army fight whenever a march may have opened something to
 * attack. relieveGarrisons swaps a post's holder for the unit assigned to it, and also judges the
 * retreat by Ground.
 */
#include "sim/bot/march.hpp"

#include <algorithm>

#include "rules/battle/commands.hpp"
#include "rules/map/rings.hpp"
#include "rules/units/options.hpp"
#include "sim/bot/ground.hpp"
#include "sim/bot/strikes.hpp"

namespace tarkon::sim::bot {
namespace {

constexpr double kWorthOfStaying = 2;
constexpr double kWorthOfResting = 7;  ///< A unit that stays heals twice as fast.
constexpr double kCostOfARide = 10;    ///< The fuel, and the attack that it gives up.
constexpr int kSupplyKeptFromLorries = 12;
constexpr int kDropRadius = 2;

struct Step {
    Cell cell;
    double value = 0;
};

Step bestStep(const Battle& battle, const Ground& ground, const UnitRecord& mover) {
    const bool hurt = mover.hp < mover.hpOld && mover.attack;
    // Standing still is the value to beat, which stops pointless shuffling. If staying scores 10
    // for a hurt unit that can attack, another cell needs more than 17.
    Step best{*mover.cell, ground.valueOf(*mover.cell) + (hurt ? kWorthOfResting : kWorthOfStaying)};
    for (const dijkstra::PathStep& step : moveOptions(battle, mover)) {
        const double value = ground.valueOf(step.cell);
        if (value > best.value) best = {step.cell, value};
    }
    return best;
}

/// Where a lorry would take the unit, if it can have one.
std::optional<Step> bestRide(const Staff& staff, const Ground& ground, const UnitRecord& unit) {
    const Battle& battle = staff.battle;
    if (unit.carried() || !battle.ownType(unit).transportOptions.lorry) return std::nullopt;
    if (staff.stock().supply < kSupplyKeptFromLorries) return std::nullopt;
    // A copy plays the passenger, so the real unit stays as it is until the ride is chosen.
    UnitRecord passenger = unit;
    passenger.transport = unit_type::kLorry;
    passenger.availableMovementPoints = battle.spec(unit_type::kLorry).movePoints;
    return bestStep(battle, ground, passenger);
}

/// Nobody spends the enemy's turn in a lorry, and paratroops jump when they are over their goal.
void dismount(Staff& staff, const UnitRecord& unit) {
    if (!unit.cell || unit.transport == unit.artId) return;
    const Assignment* assignment = staff.assignmentOf(unit.unitId);
    if (unit.transport == unit_type::kLorry) staff.hands.bark(staff.battle, unit.unitId, BarkLocation::lorry);
    if (unit.transport != unit_type::kPlane || unit.isConvoy()) return;
    // A unit without an assignment jumps at once, one still on its airlift stays aboard, and
    // others wait until they are within 2 cells of their goal.
    const bool arrived = assignment == nullptr ||
                         (assignment->task != Task::airlift && distance(*unit.cell, assignment->cell) <= kDropRadius);
    if (arrived) staff.hands.bark(staff.battle, unit.unitId, BarkLocation::airport);
}

/// Returns whether there may be something new to fight.
bool march(Staff& staff, UnitRecord& unit) {
    Battle& battle = staff.battle;
    const Ground ground(staff, unit);
    Step step = bestStep(battle, ground, unit);
    // If walking is worth 50, a ride must be worth more than 60.
    if (const auto ride = bestRide(staff, ground, unit); ride && ride->value > step.value + kCostOfARide) {
        // Once aboard, the step is chosen again from the options the unit really has. If the lorry
        // is refused, the step on foot stands.
        if (staff.hands.bark(battle, unit.unitId, BarkLocation::lorry)) step = bestStep(battle, ground, unit);
    }
    const bool moved = step.cell != unit.cell && staff.hands.move(battle, unit.unitId, step.cell);
    // The move has to play out first, since dismounting depends on the cell the unit has reached.
    staff.hands.await(battle);
    dismount(staff, unit);

    const Assignment* assignment = staff.assignmentOf(unit.unitId);
    // Boards the plane only on the very cell where the airlift starts.
    if (assignment != nullptr && assignment->task == Task::airlift && unit.cell == assignment->cell &&
        !unit.carried()) {
        staff.hands.bark(battle, unit.unitId, BarkLocation::airport);
    }
    // A unit that stayed put reports nothing, and awaitOutcome is then not called here.
    return moved && (staff.awaitOutcome() || !attackOptions(battle, unit).empty());
}

}  // namespace

void relieveGarrisons(Staff& staff) {
    Battle& battle = staff.battle;
    for (const auto& [id, assignment] : staff.assignments) {
        const UnitRecord* holder = assignment.task == Task::garrison ? battle.unitAt(assignment.cell) : nullptr;
        // Only an own unit other than the assigned one is asked to leave.
        if (holder == nullptr || holder->owner != battle.player() || holder->unitId == id) continue;
        const UnitRecord& relief = battle.unitData.at(id);
        if (moveOptions(battle, relief).empty()) continue;
        const auto reach = dijkstra::flood(battle, relief, *relief.cell);
        const auto retreats = moveOptions(battle, *holder);
        // The post is not given up unless its holder has somewhere to go and the relief can get
        // there. It also ensures that the choice of a retreat below has at least one candidate.
        if (retreats.empty() || std::ranges::count(reach, assignment.cell, &dijkstra::PathStep::cell) == 0) continue;

        const Ground ground(staff, *holder);
        const Cell retreat =
            std::ranges::max(retreats, {}, [&](const auto& step) { return ground.valueOf(step.cell); }).cell;
        // The holder leaves first and the outcome is awaited, because the relief needs the cell
        // empty.
        staff.hands.move(battle, holder->unitId, retreat);
        staff.awaitOutcome();
        staff.hands.move(battle, id, assignment.cell);
        staff.awaitOutcome();
    }
}

void advance(Staff& staff) {
    const auto place = [&staff](const UnitRecord* unit) {
        const Assignment* assignment = staff.assignmentOf(unit->unitId);
        const bool relieved = assignment != nullptr && assignment->task == Task::rest;
        const bool atSea =
            unit->transport == unit_type::kShip && !staff.battle.MapData[*unit->cell].terrain->transportShip;
        const bool follows = atSea || staff.battle.carrier(*unit).closeWeakness;
        // Smaller goes first, and false is smaller than true: wards march last, resting units
        // clear the way early, frail ones and ships off port follow the rest, and then the
        // shortest way leads.
        return std::tuple(staff.briefing.wards.contains(unit->unitId), !relieved, follows,
                          assignment != nullptr ? assignment->turns : 0);
    };
    // The second pass is for scouts, and for those who found their way barred by a friend.
    for (int pass = 0; pass < 2; ++pass) {
        // Gathered anew for each pass, since fights in the first may have changed the army.
        std::vector<UnitRecord*> column = staff.army();
        std::ranges::stable_sort(column, {}, place);
        for (UnitRecord* unit : column) {
            // The cell is checked at the unit's turn, not when sorting, as an earlier march or
            // fight may have taken it off the map.
            if (unit->cell && unit->move && march(staff, *unit)) fight(staff);
        }
    }
    // Also reaches units that had no move left and so never went through march.
    for (const UnitRecord* unit : staff.army()) dismount(staff, *unit);
}

}  // namespace tarkon::sim::bot
