/*
 * Carries out on the units what an event or a lesson step orders: it creates them, marches them
 * in, changes or destroys them, and pans the camera. `createSpawnUnitEvent` and `changeUnits` both
 * lead to `spawn`, which either creates the unit at once or schedules `createAndMarch`. A change
 * of side or of `shown` also goes through the fog of war, so that the sight on the map keeps up
 * with the unit.
 */
#include "rules/mission/unit_operations.hpp"

#include <algorithm>

#include "rules/map/dijkstra.hpp"
#include "rules/map/fog.hpp"
#include "rules/units/movement.hpp"
#include "rules/units/placement.hpp"

namespace tarkon::eventHandler {
namespace {

constexpr Millis kMarchLead = 1000;
constexpr Millis kFadeTime = 750;
constexpr int kSightMargin = 1;

UnitRecord* create(Battle& battle, const EventUnitSpawn& entry) {
    return createNewUnit(battle, {.artId = entry.artId,
                                  .cell = entry.cell,
                                  .owner = entry.owner,
                                  .state = true,
                                  .transport = entry.transport,
                                  .general = entry.general,
                                  .honor = entry.honor,
                                  .order = entry.order,
                                  .target = entry.target,
                                  .important = entry.important,
                                  .doNotConquer = entry.doNotConquer,
                                  .special = entry.special,
                                  .load = entry.load});
}

void createAndMarch(Battle& battle, const EventUnitSpawn& entry) {
    UnitRecord* unit = create(battle, entry);
    if (unit == nullptr) return;
    const Cell goal = entry.moveTo->cell;
    moveTroops(battle, *unit, goal, dijkstra::path(battle, *unit, entry.cell, goal), {.overrideGameSpeed = true});
    // Set after the march is ordered, so that the unit has its move whatever `moveTroops` itself
    // did to the flag.
    unit->move = true;
    if (entry.movementPointsReset) unit->availableMovementPoints = battle.carrier(*unit).movePoints;
}

void spawn(Battle& battle, const EventUnitSpawn& entry) {
    const HexField* field = battle.MapData.find(entry.cell);
    if (field == nullptr || field->unit != 0) return;
    if (entry.moveTo) {
        // The entry is captured by value, as the caller's may be gone when the delay is over. A
        // delay of 500 makes the unit appear after 1500.
        battle.settleAfter(entry.moveTo->delay + kMarchLead, [&battle, entry] { createAndMarch(battle, entry); });
    } else {
        create(battle, entry);
    }
    if (!entry.doNotGoToUnit) showNextUnit(battle, {entry.cell, entry.unitDelay});
}

void changeMovementPoints(const Battle& battle, UnitRecord& unit, const std::optional<ChangeMovementPoints>& change) {
    if (!change) return;
    const UnitSpec& type = battle.carrier(unit);
    // A named unit type decides alone; the vehicle flag is looked at only when none is named.
    if (change->unit ? change->unit == type.unit : change->vehicle && type.vehicle) {
        // Never below zero: 3 points and a change of -5 give 0.
        unit.availableMovementPoints = std::max(0.0, unit.availableMovementPoints + change->amount);
    }
}

/// Its sight changes sides with it.
void changeSide(Battle& battle, UnitRecord& unit, NationId owner) {
    // Taken away while the unit still has its old owner, and set again under the new one; the unit
    // must be on a cell.
    resetFogOfWarUnit(battle, unit, *unit.cell);
    unit.owner = owner;
    setFogOfWarUnit(battle, unit);
}

void changeValue(Battle& battle, UnitRecord& unit, const ChangeValue& change) {
    // Flags joined with `|=` can be raised but not cleared by a change, while optional values
    // replace the old ones when given.
    unit.target |= change.target;
    if (change.hidden) setShown(battle, unit, *change.hidden);
    if (change.owner && battle.findNation(*change.owner) != nullptr) changeSide(battle, unit, *change.owner);
    unit.special = change.special.value_or(unit.special);
    unit.isInvisible |= change.isInvisible;
    unit.movePoints = change.movePoints.value_or(unit.movePoints);
    unit.hp = change.hp.value_or(unit.hp);
    // Comes last, so that the unit goes down with its new owner.
    if (unit.hp <= 0) destroyUnit(battle, unit);
}

}  // namespace

void showNextUnit(const Battle& battle, DelayedCell place) {
    battle.play(cue::Pan{.cell = place.cell, .delay = place.delay, .scripted = true});
}

void createSpawnUnitEvent(Battle& battle, const std::vector<EventUnitSpawn>& entries) {
    for (const EventUnitSpawn& entry : entries) spawn(battle, entry);
}

void destroyUnit(Battle& battle, UnitRecord& unit, Millis delay) {
    const Cell cell = *unit.cell;
    battle.play(cue::Explosion{cell});
    battle.play(cue::Sound{"air_crash", battle.player()});
    battle.play(cue::Fade{unit.unitId, delay, kFadeTime});
    withdrawSight(battle, unit, cell, delay, kSightMargin);
    markDead(battle, unit);
}

void changeUnits(Battle& battle, const ScenarioEvent& event) {
    // With a nation named, only movement points change, for its living units, and the list of
    // `changes` is not read.
    if (event.nation) {
        for (auto& [id, unit] : battle.unitData) {
            if (unit.owner == event.nation && unit.alive())
                changeMovementPoints(battle, unit, event.changeMovementPoints);
        }
        return;
    }
    for (const EventUnitChange& change : event.changes) {
        UnitRecord* unit = battle.findUnit(change.id);
        // An entry for a unit that is missing or dead can bring in a substitute; the other changes
        // of the entry are then passed over.
        if (unit == nullptr || !unit->alive()) {
            if (change.create) spawn(battle, *change.create);
            continue;
        }
        if (change.changeOrder) unit->order = *change.changeOrder;
        // A reset wins when both are given.
        if (change.resetOrder) unit->order = {};
        changeMovementPoints(battle, *unit, event.changeMovementPoints);
        if (change.changeValue) changeValue(battle, *unit, *change.changeValue);
    }
}

void grant(Battle& battle, const UnitGrant& grant) {
    UnitRecord* unit = battle.findUnit(grant.unitId);
    if (unit == nullptr) return;
    // Grants only add: a false flag leaves an earlier permission in place.
    unit->attack |= grant.attack;
    unit->move |= grant.move;
    unit->movePoints = grant.movePoints.value_or(unit->movePoints);
}

void setShown(Battle& battle, UnitRecord& unit, bool shown) {
    unit.alpha = shown ? Alpha::shown : Alpha::hidden;
    unit.shown = shown;
    setFogOfWarUnit(battle, unit);
}

}  // namespace tarkon::eventHandler
