#pragma once

#include <vector>

#include "rules/state/battle.hpp"

/// Whether the played nation has done what its mission asks.
namespace tarkon {

/// The last turn of the played nation's mission.
int lastTurn(const Battle& battle);

/// Evaluates the objectives, whose records take the results, and returns them. Those of other nations are dropped for
/// good, and the first entry becomes the status record.
const std::vector<MissionObjective>& checkMissionConditionAdvanced(Battle& battle);

/// Of evaluated objectives: one is broken, or none is still open.
[[nodiscard]] bool missionHasEnded(const std::vector<MissionObjective>& objectives);

/// Of evaluated objectives: none is broken.
[[nodiscard]] bool missionIsWon(const std::vector<MissionObjective>& objectives);

/// What has become of one target of an objective, as its card tells it.
enum class TargetFate {
    open,
    gone,  ///< Settled, but not for better or worse by itself.
    success,
    fail,
    holding,
};

/// Of a unit that the objective lists.
TargetFate fateOf(const UnitRecord& unit, ObjectiveTyp typ);
/// Of a cell that the objective lists, for the played nation.
TargetFate fateOf(const Battle& battle, const HexField& field, ObjectiveTyp typ);

/// What sinking the unit counts towards a tonnage objective.
int tonnageOf(const Battle& battle, const UnitRecord& unit);

}  // namespace tarkon
