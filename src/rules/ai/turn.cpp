/*
 * Lets the computer's units act one step at a time: a step is shown, waits on the battle clock and
 * then becomes an attack or a move. Nations and units are listed as ids, and a step request names
 * its unit by id, so the record is looked up afresh for the step. The receiver is either called
 * here, when the unit can't act, or handed on to the attack or move code, which then has to call
 * it.
 */
#include "rules/ai/turn.hpp"

#include "rules/ai/attack.hpp"
#include "rules/ai/move.hpp"

namespace tarkon::KIHelper {
namespace {

constexpr Millis kUnshownStepDelay = 50;
constexpr Millis kShownStepDelay = 200;

bool isAttackStep(int unitTaskCounter) {
    return unitTaskCounter == 2 || unitTaskCounter >= 4;
}

bool mayTakeStep(const UnitRecord* unit, int unitTaskCounter) {
    return unit != nullptr && unit->cell && (isAttackStep(unitTaskCounter) ? unit->attack : unit->move);
}

/// Turns the player's eye to the unit unless it is hidden from him, and returns how long its step waits for that.
Millis showActingUnit(const Battle& battle, const UnitRecord& unit) {
    // An invisible unit is announced as id 0, and the early return below skips the pan that would
    // show its cell.
    if (unit.attack || unit.move) battle.play(cue::ActingUnit{unit.isInvisible ? 0 : unit.unitId});
    if (unit.isInvisible) return kUnshownStepDelay;
    const Millis delay = battle.getGameSpeed(kShownStepDelay, unit.owner);
    battle.play(cue::Pan{.cell = *unit.cell, .delay = delay});
    return delay;
}

void reportIdleStep(Battle& battle, UnitId unitId, const CallBack& receiver) {
    callBack(battle, receiver, {0, "Move or Attack troop no possible, move or attack is not true", 0, unitId});
}

}  // namespace

std::vector<NationId> getActiveKIID(const Battle& battle) {
    std::vector<NationId> nations;
    for (const auto& [id, nation] : battle.data.nations) {
        if (nation.status == NationStatus::KI) nations.push_back(id);
    }
    return nations;
}

std::vector<UnitId> getBasicTurnUnitDataId(const Battle& battle, NationId nation) {
    std::vector<UnitId> units;
    for (const auto& [id, unit] : battle.unitData) {
        if (unit.owner != nation || !unit.cell || unit.status.state == UnitState::dead) continue;
        // Barriers take no turn, with kBuildingTarget as the one exception.
        if (!battle.ownType(unit).isBarrier() || unit.artId == unit_type::kBuildingTarget) units.push_back(id);
    }
    return units;
}

void KIshowEnemyTurn(const Battle& battle, NationId owner) {
    battle.play(cue::EnemyTurn{owner});
}

void KIBasicUnitMove(Battle& battle, const StepRequest& request, const CallBack& receiver) {
    UnitRecord* unit = battle.findUnit(request.unitId);
    // showActingUnit dereferences both the unit and its cell, so a unit that is missing or off the
    // map has to count as not shown.
    const bool shown = request.showTransition && unit != nullptr && unit->cell;
    const Millis startDelay = shown ? showActingUnit(battle, *unit) : kUnshownStepDelay;
    if (!mayTakeStep(unit, request.unitTaskCounter)) return reportIdleStep(battle, request.unitId, receiver);

    // Request and receiver are copied, since the caller's objects may be gone when the clock runs
    // this. The battle and the unit's record are only referred to and must outlive the delay.
    battle.clock.after(startDelay, [&battle, unit, request, receiver] {
        // An event may have taken the unit away in the meantime.
        if (!mayTakeStep(unit, request.unitTaskCounter)) return reportIdleStep(battle, request.unitId, receiver);
        if (isAttackStep(request.unitTaskCounter)) return KIattack(battle, *unit, receiver);
        KIchooseMoveOption(battle, *unit, {.callBack = receiver});
    });
}

}  // namespace tarkon::KIHelper
