/*
 * Boils the mission's objectives down to the sets and flags from which goals are listed. The
 * constructor sends each objective that applies to the player through one switch, and the readers
 * add to the same briefing, so that several objectives may name the same cell or unit. It
 * describes the moment at which it is built: a cell to be held that has been lost turns up among
 * those to take.
 */
#include "sim/bot/briefing.hpp"

#include <algorithm>
#include <vector>

#include "rules/mission/objectives.hpp"

namespace tarkon::sim::bot {
namespace {

void readSpots(const Battle& battle, const MissionObjective& objective, std::set<Cell>& held, Briefing& briefing) {
    for (const Cell cell : objective.coords) {
        (battle.isFriendly(battle.MapData[cell].owner) ? held : briefing.toTake).insert(cell);
    }
}

/// The briefing's cards show the type of each listed unit, and whether it lives.
std::vector<const UnitRecord*> living(const Battle& battle, const MissionObjective& objective) {
    std::vector<const UnitRecord*> units;
    for (const UnitId id : objective.id) {
        if (const UnitRecord* unit = battle.findUnit(id); unit != nullptr && unit->alive()) units.push_back(unit);
    }
    return units;
}

void readQuarry(const Battle& battle, const MissionObjective& objective, Briefing& briefing) {
    // This tests the list itself and not the survivors: an objective that names no units means
    // every enemy, while one whose units are all dead adds nothing.
    if (objective.id.empty()) briefing.destroyAll = briefing.preyOnLand = briefing.preyAtSea = true;
    for (const UnitRecord* unit : living(battle, objective)) {
        briefing.quarry.insert(unit->unitId);
        briefing.stopConvoy |= objective.typ == ObjectiveTyp::destroy_convoy;
        const UnitKind kind = battle.carrier(*unit).unit;
        // Troops aboard a ship set both flags, since the carrier decides about the sea and the
        // unit's own type about the land.
        briefing.preyAtSea |= kind == UnitKind::naval || kind == UnitKind::air;
        briefing.preyOnLand |= battle.ownType(*unit).unit != UnitKind::naval;
    }
}

void readConquest(const Battle& battle, const MissionObjective& objective, Briefing& briefing) {
    if (!objective.nation) return;
    // An empty list stands for all enemies of the player, whereas a missing one has already ended
    // the reading above.
    const auto& nations = objective.nation->empty() ? battle.nation(battle.player()).enemies : *objective.nation;
    for (const HexField& field : battle.MapData) {
        if (field.building && contains(nations, field.owner)) briefing.toTake.insert(field.cell);
    }
}

void read(const Battle& battle, const MissionObjective& objective, Briefing& briefing) {
    switch (objective.typ) {
        case ObjectiveTyp::status: return;
        case ObjectiveTyp::collect_ressource: briefing.hoard = true; return;
        case ObjectiveTyp::collect_tonnage:
            if (objective.missionState != true) briefing.sinkShips = briefing.preyAtSea = true;
            return;
        case ObjectiveTyp::secure_convoy:
        case ObjectiveTyp::secure_unit:
            for (const UnitRecord* unit : living(battle, objective)) {
                briefing.wards.insert(unit->unitId);
                if (objective.typ == ObjectiveTyp::secure_convoy) briefing.convoy.insert(unit->unitId);
            }
            return;
        case ObjectiveTyp::destroy_convoy:
        case ObjectiveTyp::destroy_targets:
        case ObjectiveTyp::event_destroy_targets:
        case ObjectiveTyp::destroy_unit:
        case ObjectiveTyp::event_destroy_unit: return readQuarry(battle, objective, briefing);
        case ObjectiveTyp::secure_spot:
            // Such a deadline shortens the whole plan. At turn 6 of 20, a maxTurn of 10 brings
            // turnsLeft from 14 down to 4. One that has passed is ignored, as it would make the
            // count negative.
            if (objective.maxTurn && !objective.secureAmount && *objective.maxTurn >= battle.turn()) {
                briefing.turnsLeft = std::min(briefing.turnsLeft, *objective.maxTurn - battle.turn());
            }
            return readSpots(battle, objective, briefing.toKeep, briefing);
        case ObjectiveTyp::hold_spot:
        case ObjectiveTyp::hold_spot_time: return readSpots(battle, objective, briefing.toHold, briefing);
        case ObjectiveTyp::destroy_spot:
            for (const Cell cell : objective.coords) {
                if (battle.MapData[cell].building.intact()) briefing.toBomb.insert(cell);
            }
            return;
        case ObjectiveTyp::conquer_nation: return readConquest(battle, objective, briefing);
    }
}

}  // namespace

Briefing::Briefing(const Battle& battle) : turnsLeft(lastTurn(battle) - battle.turn()) {
    const std::vector<MissionObjective>& objectives = battle.data.targetObjective;
    // Starts at the second entry, so the first is not read. With fewer than two entries just
    // turnsLeft is set.
    for (std::size_t index = 1; index < objectives.size(); ++index) {
        if (objectives[index].appliesTo(battle.player())) read(battle, objectives[index], *this);
    }
}

// Holding, keeping, hoarding and guarding wards outside a convoy do not count, as none of them
// needs an advance.
bool Briefing::callsForAction() const {
    return destroyAll || sinkShips || !toBomb.empty() || !quarry.empty() || !convoy.empty() || !toTake.empty();
}

// A barrier does not count towards sinkShips, but one that is listed as quarry does count.
bool Briefing::wantsDestroyed(UnitId id, const UnitSpec& type) const {
    return quarry.contains(id) || (sinkShips && type.unit == UnitKind::naval && !type.isBarrier());
}

}  // namespace tarkon::sim::bot
