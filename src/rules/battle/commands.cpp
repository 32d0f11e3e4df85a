/*
 * Checks the player's commands against the current state and carries them out. A command for a
 * unit goes through commandedUnit and then looks for the wanted target, action or amount in the
 * same lists that the interface offers, so a stale or invented request ends before anything
 * changes. Moves, attacks and bombings end with a new pass of goThroughMoveableUnit, because they
 * can change which units may still act.
 */
#include "rules/battle/commands.hpp"

#include "rules/battle/field_actions.hpp"
#include "rules/battle/unit_cycle.hpp"
#include "rules/map/buildings.hpp"
#include "rules/map/territory.hpp"
#include "rules/units/combat.hpp"
#include "rules/units/derivation.hpp"
#include "rules/units/fuel.hpp"
#include "rules/units/morale.hpp"
#include "rules/units/movement.hpp"
#include "rules/units/options.hpp"
#include "rules/units/placement.hpp"

namespace tarkon {
namespace {

constexpr int kRepairHp = 10;

/// Without an autosave, a versus battle is saved after every move and attack, so that quitting undoes nothing.
void saveVersus(const Battle& battle) {
    const ScenarioConfig& config = battle.data.config;
    if (config.scenarioTyp == ScenarioTyp::versus && !config.autoSave) battle.play(cue::VersusSave{});
}

void click(const Battle& battle) {
    battle.play(cue::Sound{"click", battle.player()});
}

UnitRecord* unitOffered(Battle& battle, UnitId unitId, FieldAction action) {
    UnitRecord* unit = commandedUnit(battle, unitId);
    return unit != nullptr && fieldOffer(battle, *unit->cell).has(action) ? unit : nullptr;
}

// Accepts null, so that callers can pass on the result of commandedUnit unchecked; a returned
// option therefore also proves that the unit exists. The option is copied because the list dies
// with this call.
std::optional<AttackOption> attackOn(const Battle& battle, const UnitRecord* unit, Cell target) {
    if (unit == nullptr) return std::nullopt;
    const std::vector<AttackOption> options = attackOptions(battle, *unit);
    const auto found = std::ranges::find(options, target, &AttackOption::cell);
    return found == options.end() ? std::nullopt : std::optional(*found);
}

// The tile changes hands first, so that the flank and status checks and the recount of movable
// units see its new owner.
void landParatroops(Battle& battle, UnitRecord& unit) {
    conquerTile(battle, unit.owner, *unit.cell);
    checkUnitFlank(battle, unit);
    checkUnitStatus(battle, *unit.cell);
    goThroughMoveableUnit(battle);
}

}  // namespace

UnitRecord* commandedUnit(Battle& battle, UnitId unitId) {
    UnitRecord* unit = battle.findUnit(unitId);
    // The order of the tests matters: the cell is dereferenced in the last one, after the record
    // and the cell are known to exist. Callers rely on this and use the unit's cell without a test
    // of their own.
    const bool ready = unit != nullptr && unit->owner == battle.player() && unit->alive() &&
                       unit->alpha != Alpha::hidden && unit->cell && takesCommandsAt(battle, *unit->cell);
    return ready ? unit : nullptr;
}

bool takesCommandsAt(const Battle& battle, Cell cell) {
    const UnitRecord* unit = battle.unitAt(cell);
    return battle.takesCommands() && (unit == nullptr || !unit->arrival);
}

bool checkedMoveUnit(Battle& battle, UnitId unitId, Cell target) {
    UnitRecord* unit = commandedUnit(battle, unitId);
    if (unit == nullptr) return false;
    const auto options = moveOptions(battle, *unit);
    if (std::ranges::find(options, target, &dijkstra::PathStep::cell) == options.end()) return false;

    // Becomes true when moveTroops calls the listener, so the result tells whether the move was
    // carried out and not merely whether it was allowed.
    bool executed = false;
    const auto recount = [&] {
        executed = true;
        goThroughMoveableUnit(battle);
    };
    moveTroops(battle, *unit, target, previewPath(battle, *unit, target), {.listener = recount, .reselect = true});
    saveVersus(battle);
    return executed;
}

bool doAttackUnit(Battle& battle, UnitId unitId, Cell target) {
    UnitRecord* unit = commandedUnit(battle, unitId);
    const auto option = attackOn(battle, unit, target);
    // Attacks and bombings share one option list and are told apart by the bombs mark, so a target
    // that can be bombed is refused here and accepted by doBombBuilding.
    if (!option || option->bombs) return false;
    attackUnit(battle, *unit, target, {.range = option->range, .bounce = true});
    saveVersus(battle);
    goThroughMoveableUnit(battle);
    return true;
}

bool doBombBuilding(Battle& battle, UnitId unitId, Cell target) {
    UnitRecord* unit = commandedUnit(battle, unitId);
    const auto option = attackOn(battle, unit, target);
    if (!option || !option->bombs) return false;
    bombBuilding(battle, *unit, target);
    goThroughMoveableUnit(battle);
    return true;
}

bool barkUnit(Battle& battle, UnitId unitId, BarkLocation location) {
    const bool byAir = location == BarkLocation::airport;
    UnitRecord* unit = unitOffered(battle, unitId, byAir ? FieldAction::airlift : FieldAction::lorry);
    if (unit == nullptr) return false;
    battle.play(cue::ClearMarkers{.selection = true, .fieldMenu = true});
    click(battle);

    // The old carrier and the direction are noted before changeCarrier runs, as both describe the
    // state that it replaces.
    const UnitSpec& oldCarrier = battle.carrier(*unit);
    const ArtId carrier = byAir ? unit_type::kPlane : unit_type::kLorry;
    const bool leaves = unit->transport == carrier;
    unit->transportBlock = true;
    // Boarding leaves the move and attack flags as they are; getting out clears both. A unit whose
    // transport is already the lorry gets out when the lorry is asked for, and its own artId then
    // becomes its carrier.
    if (leaves) unit->move = unit->attack = false;
    changeCarrier(battle, *unit, leaves ? unit->artId : carrier);
    if (leaves && byAir) landParatroops(battle, *unit);
    resightAfterCarrierChange(battle, *unit, oldCarrier);
    battle.play(cue::Select{unitId});
    return true;
}

bool doRefuelUnit(Battle& battle, UnitId unitId, int amount) {
    UnitRecord* unit = commandedUnit(battle, unitId);
    // The amount must be one of those offered: with a need of 12 these are 12, 5 and 10, so 7 is
    // refused.
    if (unit == nullptr || !contains(fieldOffer(battle, *unit->cell).refuelAmounts, amount)) return false;
    battle.play(cue::ClearMarkers{});
    return refuelUnit(battle, *unit, amount);
}

bool doRepairBuilding(Battle& battle, UnitId unitId) {
    UnitRecord* pioneer = unitOffered(battle, unitId, FieldAction::repair);
    if (pioneer == nullptr) return false;
    battle.play(cue::ClearMarkers{.selection = true});
    click(battle);

    HexField& field = battle.MapData[*pioneer->cell];
    // Both values are set here, because repair is offered only when hp exists and is below maxHp.
    // The cap matters near the end: 95 of 100 becomes 100, not 105.
    field.building.hp = std::min(*field.building.hp + kRepairHp, *field.building.maxHp);
    useUp(battle, *pioneer);
    battle.play(cue::CloseFieldMenu{});
    battle.play(cue::Hammer{field.cell});
    return true;
}

bool doUpgradeBuilding(Battle& battle, Cell cell) {
    const bool offered = battle.takesCommands() && fieldOffer(battle, cell).has(FieldAction::upgrade);
    // The offer is tested first, so that upgradeBuilding, which acts on the battle, isn't called
    // for a refused cell. The event follows only after a successful upgrade.
    if (!offered || !upgradeBuilding(battle, cell, true)) return false;
    battle.checkEvent({.info = EventCheckInput::Info::buildUpgrade, .cell = cell});
    return true;
}

}  // namespace tarkon
