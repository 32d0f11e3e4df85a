/*
 * Keeps two lists of units that can still act: `all`, and `unvisited`, from which `nextUnit` takes
 * the front one until it is empty and a recount fills it again. Entries may go stale in between,
 * so they are tested once more before use.
 */
#include "rules/battle/unit_cycle.hpp"

#include "rules/units/options.hpp"

namespace tarkon {
namespace {

bool isAtDisposal(const Battle& battle, const UnitRecord& unit) {
    return unit.owner == battle.player() && unit.cell && unit.status.state != UnitState::dead &&
           unit.alpha != Alpha::hidden && !battle.carrier(unit).isBarrier() && (unit.attack || unit.move);
}

bool hasSomethingToDo(const Battle& battle, const UnitRecord& unit) {
    return (unit.move && unit.availableMovementPoints != 0) || showAttackOptions(battle, unit);
}

}  // namespace

void goThroughMoveableUnit(Battle& battle) {
    battle.movable.all.clear();
    for (auto& [id, unit] : battle.unitData) {
        if (!isAtDisposal(battle, unit)) continue;
        if (hasSomethingToDo(battle, unit)) {
            battle.movable.all.push_back(id);
        } else if (!unit.bombBuilding) {
            // A unit with `bombBuilding` keeps its attack although nothing else is left for it to
            // do, which is why `canStillAct` counts it too.
            unit.attack = false;
        }
    }
    battle.movable.unvisited = battle.movable.all;
}

void nextUnit(Battle& battle, bool select) {
    if (!battle.takesCommands()) return;
    std::vector<UnitId>& unvisited = battle.movable.unvisited;
    std::erase_if(unvisited, [&battle](UnitId id) {
        const UnitRecord* unit = battle.findUnit(id);
        return unit == nullptr || !isAtDisposal(battle, *unit);
    });
    // After the last unit the tour starts over; if the recount finds none either, nothing is
    // played.
    if (unvisited.empty()) goThroughMoveableUnit(battle);
    if (unvisited.empty()) return;

    const UnitId id = unvisited.front();
    unvisited.erase(unvisited.begin());
    battle.play(cue::Pan{*battle.unitData.at(id).cell});
    battle.play(cue::ClearMarkers{});
    if (select) battle.play(cue::Select{id});
}

bool canStillAct(const Battle& battle, const UnitRecord& unit) {
    return isAtDisposal(battle, unit) && !battle.ownType(unit).production &&
           (hasSomethingToDo(battle, unit) || (unit.attack && unit.bombBuilding));
}

}  // namespace tarkon
