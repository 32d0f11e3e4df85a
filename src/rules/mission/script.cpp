#include "rules/mission/script.hpp"

#include "rules/units/placement.hpp"

namespace tarkon::eventHandler {

ScriptHooks hooks() {
    return {};
}

void showEvent(Battle&) {}

void reportCrashes(Battle& battle, const std::set<UnitId>& aircraft) {
    for (const UnitId id : aircraft) useUp(battle, battle.unitData.at(id));
}

bool missionHasEnded(Battle& battle) {
    return battle.turn() > battle.data.victoryCondition.at(battle.player()).front();
}

}  // namespace tarkon::eventHandler
