#pragma once

#include <vector>

#include "rules/state/battle.hpp"

/// The computer opponent, as the turn loop sees it.
namespace tarkon::KIHelper {

/// The nations that the computer commands, by ascending id.
std::vector<NationId> getActiveKIID(const Battle& battle);

/// The units that take a turn for a nation, by ascending id.
std::vector<UnitId> getBasicTurnUnitDataId(const Battle& battle, NationId nation);

/// Announces the nation whose turn begins.
void KIshowEnemyTurn(const Battle& battle, NationId owner);

constexpr int kStepsPerUnit = 5;

struct StepRequest {
    UnitId unitId = 0;
    int unitTaskCounter = 0;     ///< Steps 0, 1 and 3 try a move, 2 and 4 an attack.
    bool showTransition = true;  ///< The camera follows the unit.
};

/// Runs one step of a unit on the map, and reports exactly once.
void KIBasicUnitMove(Battle& battle, const StepRequest& request, const CallBack& receiver);

/// Spends a nation's stocks on recruits and upgrades, at once.
void KIbuild(Battle& battle, NationId nation, bool showTransition);

}  // namespace tarkon::KIHelper
