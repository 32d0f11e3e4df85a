#include "rules/ai/turn.hpp"

namespace tarkon::KIHelper {

std::vector<UnitId> getBasicTurnUnitDataId(const Battle& battle, NationId nation) {
    std::vector<UnitId> units;
    for (const auto& [id, unit] : battle.unitData) {
        if (unit.owner != nation || !unit.cell || unit.status.state == UnitState::dead) continue;
        if (!battle.ownType(unit).isBarrier() || unit.artId == unit_type::kBuildingTarget) units.push_back(id);
    }
    return units;
}

void KIBasicUnitMove(Battle& battle, const StepRequest& request, const CallBack& receiver) {
    callBack(battle, receiver, {0, "Move or Attack troop no possible, move or attack is not true", 0, request.unitId});
}

void KIbuild(Battle&, NationId, bool) {}

}  // namespace tarkon::KIHelper
