/*
 * Converts mission objectives and bonus cells to and from JSON, with node.reading() marking where
 * the two directions part. An objective's task and the results of its last evaluation share one
 * node, the task coming first. Where a member has two file forms, as the nations and the unit
 * counts do, reading goes by the kind of the JSON value and writing by what the objective holds.
 */
#include "rules/state/objective.hpp"

#include "base/json.hpp"

namespace tarkon {
namespace {

// Three states must survive a round trip: no value writes no member, an empty list writes `true`,
// and a filled list is written as it is.
void describeNations(json::Node& node, std::optional<std::vector<NationId>>& nations) {
    // This also guards the nations->empty() below, which needs a value when writing.
    if (!node.reading() && !nations) return;
    node.member("nation", [&nations](json::Node& entry) {
        const bool isFlag = entry.reading() ? entry.kind() == json::Kind::boolean : nations->empty();
        if (!isFlag) return entry.value(nations);
        bool enemies = true;
        entry.value(enemies);
        // `true` becomes an empty list that is present; `false` leaves the optional as it was.
        if (entry.reading() && enemies) nations.emplace();
    });
}

void describeTask(json::Node& node, MissionObjective& objective) {
    node.sparse("typ", objective.typ);
    node.field("owner", objective.owner);
    node.sparse("showInfo", objective.showInfo);
    node.sparse("addTiles", objective.addTiles);
    node.sparse("id", objective.id);
    node.sparse("coords", objective.coords);
    describeNations(node, objective.nation);
    node.field("saveAmount", objective.saveAmount);
    node.field("destroyAmount", objective.destroyAmount);
    node.field("secureAmount", objective.secureAmount);
    node.sparse("tonnageNeed", objective.tonnageNeed);
    for (const Currency currency : allOf<Currency>()) {
        // The test must come before the operator[] below, which would otherwise add a zero entry
        // for an absent currency while writing.
        if (!node.reading() && !objective.amounts.contains(currency)) continue;
        node.member(wordOf(currency), [&](json::Node& amount) { amount.value(objective.amounts[currency]); });
    }
    node.field("startTurn", objective.startTurn);
    node.sparse("minTurn", objective.minTurn);
    node.field("maxTurn", objective.maxTurn);
}

/// "allUnits" is a count, or in an objective against nations a count for each.
void describeAllUnits(json::Node& node, MissionObjective& objective) {
    // Writing leaves the member out when both forms are empty, so a count of 0 does not appear in
    // the file.
    if (!node.reading() && objective.allUnits == 0 && objective.unitsByNation.empty()) return;
    node.member("allUnits", [&objective](json::Node& all) {
        // {"nation": {...}} fills unitsByNation and a plain 5 fills allUnits. When writing, a
        // filled map wins, and allUnits is then not stored.
        const bool byNation = all.reading() ? all.kind() == json::Kind::object : !objective.unitsByNation.empty();
        byNation ? all.field("nation", objective.unitsByNation) : all.value(objective.allUnits);
    });
}

void describeResults(json::Node& node, MissionObjective& objective) {
    node.field("status", objective.status);
    node.field("missionState", objective.missionState);
    node.sparse("missionBroken", objective.missionBroken);
    node.sparse("missionPercentage", objective.missionPercentage);
    node.sparse("tonnageValue", objective.tonnageValue);
    describeAllUnits(node, objective);
    node.sparse("savedUnits", objective.savedUnits);
    node.sparse("lostUnits", objective.lostUnits);
    node.sparse("travellUnits", objective.travellUnits);
    node.sparse("destroyUnits", objective.destroyUnits);
    node.sparse("secureUnits", objective.secureUnits);
    node.sparse("destroyedUnits", objective.destroyedUnits);
    node.sparse("countAllUnits", objective.countAllUnits);
    node.sparse("spotsAmount", objective.spotsAmount);
    node.sparse("securedSpots", objective.securedSpots);
    node.sparse("destroyedSpots", objective.destroyedSpots);
    node.field("holdTurn", objective.holdTurn);
    // This return ends the whole function when writing, so a result added after it would be lost
    // whenever allBuildings is empty.
    if (!node.reading() && objective.allBuildings.empty()) return;
    node.member("allBuildings", [&objective](json::Node& all) { all.field("nation", objective.allBuildings); });
}

}  // namespace

// The type is not named because its default is already ObjectiveTyp::status. Designated
// initializers must keep the order in which the members are declared.
MissionObjective lostStatus(std::optional<NationId> owner) {
    return {.owner = owner, .status = MissionStatus::lost, .missionState = false, .missionBroken = true};
}

void describe(json::Node& node, MissionObjective& objective) {
    describeTask(node, objective);
    describeResults(node, objective);
}

void describe(json::Node& node, BonusObjective& bonus) {
    // The word exists in the file alone: "spot" is written, and whatever is read into this local
    // is dropped.
    std::string typ = "spot";
    node.field("typ", typ);
    describeCell(node, "localX", "localY", bonus.cell);
}

}  // namespace tarkon
