/*
 * Answers the questions about the player's units that the planning shares, and brings the staff's
 * picture up to date after a command.
 */
#include "sim/bot/staff.hpp"

#include "rules/battle/commands.hpp"

namespace tarkon::sim::bot {

std::vector<UnitRecord*> Staff::army() const {
    std::vector<UnitRecord*> units;
    for (auto& [id, unit] : battle.unitData) {
        // Barriers and units without a cell are left out, so callers may dereference the cell of
        // what they get.
        if (unit.owner != battle.player() || !unit.cell || battle.ownType(unit).isBarrier()) continue;
        if (commandedUnit(battle, id) != nullptr) units.push_back(&unit);
    }
    return units;
}

const Assignment* Staff::assignmentOf(UnitId id) const {
    const auto found = assignments.find(id);
    return found == assignments.end() ? nullptr : &found->second;
}

bool Staff::awaitOutcome() {
    // The command has to play out first: the briefing and the observation both read the battle it
    // leaves behind.
    hands.await(battle);
    briefing = Briefing(battle);
    return intelligence.observe(battle);
}

bool wouldTake(const Battle& battle, const UnitRecord& unit, const HexField& field) {
    if (unit.doNotConquer || !battle.isEnemy(unit.owner, field.owner)) return false;
    const UnitKind kind = battle.ownType(unit).unit;
    return isLandKind(kind) || (kind == UnitKind::naval && field.terrain->water);
}

}  // namespace tarkon::sim::bot
