#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "rules/state/ids.hpp"

namespace tarkon {

enum class ObjectiveTyp {
    status,  ///< The status record: whether the played nation still has a unit or a building.
    collect_tonnage,
    collect_ressource,
    secure_convoy,
    destroy_convoy,
    destroy_targets,
    event_destroy_targets,
    secure_unit,
    destroy_unit,
    event_destroy_unit,
    secure_spot,
    destroy_spot,
    hold_spot,
    hold_spot_time,
    conquer_nation,
};
constexpr auto wordsOf(ObjectiveTyp) {
    return words("status", "collect_tonnage", "collect_ressource", "secure_convoy", "destroy_convoy", "destroy_targets",
                 "event_destroy_targets", "secure_unit", "destroy_unit", "event_destroy_unit", "secure_spot",
                 "destroy_spot", "hold_spot", "hold_spot_time", "conquer_nation");
}

/// What the status record says.
enum class MissionStatus { lost, ok };
constexpr auto wordsOf(MissionStatus) {
    return words("lost", "ok");
}

/// A task of the mission, with the results of its last evaluation.
struct MissionObjective {
    ObjectiveTyp typ = ObjectiveTyp::status;
    std::optional<NationId> owner;  ///< It binds only this nation.
    bool showInfo = false;          ///< The briefing explains it.
    int addTiles = 0;               ///< Card slots that the briefing leaves free before it.

    // What it is about.
    std::vector<UnitId> id;
    std::vector<Cell> coords;
    /// The nations to destroy or conquer. An empty list, `true` in files, stands for the played nation's enemies.
    std::optional<std::vector<NationId>> nation;

    // What it takes.
    std::optional<int> saveAmount;     ///< Units that must arrive, or cells that must stay held.
    std::optional<int> destroyAmount;  ///< Units that must be destroyed.
    std::optional<int> secureAmount;   ///< Cells that suffice once the last turn has passed.
    int tonnageNeed = 0;
    std::map<Currency, int> amounts;  ///< Stocks of which one must be exceeded: "gold" and so on in files.
    std::optional<int> startTurn;     ///< Cells to secure count only from this turn on.
    int minTurn = 0;                  ///< From this turn on, a line that gives way has held long enough.
    std::optional<int> maxTurn;       ///< The end of a hold, or an own last turn for cells to secure.

    // Results.
    std::optional<MissionStatus> status;  ///< Of the status record.
    std::optional<bool> missionState;     ///< Met or not. Without a value it neither blocks nor ends the mission.
    bool missionBroken = false;           ///< It can no longer be met, and the mission is lost.
    int missionPercentage = 0;
    int tonnageValue = 0;                   ///< Sunk so far.
    int allUnits = 0;                       ///< Listed units that exist.
    int savedUnits = 0;                     ///< Convoy units that arrived.
    int lostUnits = 0;                      ///< Convoy units to secure that died.
    int travellUnits = 0;                   ///< Convoy units and targets that have neither arrived nor died.
    int destroyUnits = 0;                   ///< Convoy units and targets to destroy that died.
    int secureUnits = 0;                    ///< Units to keep that are alive.
    int destroyedUnits = 0;                 ///< Units to destroy that are dead.
    int countAllUnits = 0;                  ///< Living units of all enemies.
    int spotsAmount = 0;                    ///< Listed cells that exist.
    int securedSpots = 0;                   ///< Those that an ally holds.
    int destroyedSpots = 0;                 ///< Those whose building is destroyed.
    std::map<NationId, int> unitsByNation;  ///< Living units of each enemy: "allUnits": {"nation"} in files.
    std::map<NationId, int> allBuildings;   ///< Buildings of each nation to conquer.
    std::optional<int> holdTurn;            ///< When the line gave way.

    [[nodiscard]] bool appliesTo(NationId played) const { return !owner || owner == played; }

    bool operator==(const MissionObjective&) const = default;
};

/// The status record as scenarios write it, and as it stands for a nation that has nothing left.
MissionObjective lostStatus(std::optional<NationId> owner);

/// A cell worth taking. It is stored with the scenario and counts for nothing.
struct BonusObjective {
    Cell cell;

    bool operator==(const BonusObjective&) const = default;
};

constexpr int kMostStars = 6;

/// The turns by which one to six stars are earned. They never rise, and the first is the mission's last turn.
using TurnLimits = std::array<int, kMostStars>;

/// The turn limits of every nation that can be played.
using VictoryCondition = std::map<NationId, TurnLimits>;

void describe(json::Node& node, MissionObjective& objective);
void describe(json::Node& node, BonusObjective& bonus);

}  // namespace tarkon
