/*
 * Puts generals on units, both the player's own during a battle and the scenario's in the map
 * editor. A unit holds just the id of its general, and the record lives in generalSpecs. Once the
 * id is set, changeUnitData derives the unit's values anew, so the record must be in place before
 * that call.
 */
#include "rules/battle/generals.hpp"

#include "rules/battle/commands.hpp"
#include "rules/units/derivation.hpp"
#include "rules/units/general_career.hpp"
#include "rules/units/honor.hpp"

namespace tarkon {

int generalPlacesLeft(const Battle& battle) {
    // Generals of the scenario itself have no playerGeneralId above 0 and take no place: with a
    // limit of 3 and two brought in, one is left.
    const auto brought =
        std::ranges::count_if(battle.generalSpecs, [](const auto& entry) { return entry.second.playerGeneralId > 0; });
    return battle.data.config.mapMaxAmountGeneral - static_cast<int>(brought);
}

GeneralFit generalFit(const Battle& battle, const UnitRecord& unit, const GeneralRecord& general) {
    // Goes through fallen units as well, and compares originId because a copy on a unit has an id
    // of its own.
    for (const auto& [id, other] : battle.unitData) {
        const GeneralRecord* leader = battle.generalOf(other);
        if (leader != nullptr && leader->originId == general.originId) return GeneralFit::inUse;
    }
    if (battle.catalogue.nation.at(unit.owner).unitAssets != general.nation) return GeneralFit::wrongFaction;
    return generalPlacesLeft(battle) > 0 ? GeneralFit::fits : GeneralFit::noPlaceLeft;
}

bool takesGeneral(const Battle& battle, const UnitRecord& unit) {
    return unit.owner == battle.player() && unit.general == 0 && !battle.ownType(unit).notGeneral;
}

bool addGeneral(Battle& battle, UnitId unitId, const GeneralRecord& general, int playerGeneralId) {
    if (battle.mission.tutorial.TUTORIALBUTTONDISABLE) return false;
    UnitRecord* unit = commandedUnit(battle, unitId);
    if (unit == nullptr || !takesGeneral(battle, *unit) || generalFit(battle, *unit, general) != GeneralFit::fits) {
        return false;
    }
    // The new id is one above the highest in use, and at least 1 because 0 means no general: 1, 2
    // and 7 lead to 8, while a highest id of -3 leads to 1.
    unit->general = battle.generalSpecs.empty() ? 1 : std::max(0, battle.generalSpecs.rbegin()->first.value()) + 1;
    (battle.generalSpecs[unit->general] = general).playerGeneralId = playerGeneralId;
    changeUnitData(battle, *unit, Derivation::change);
    battle.checkEvent({.info = EventCheckInput::Info::addGeneral, .unitId = unitId});
    return true;
}

GeneralFit scenarioGeneralFit(const Battle& battle, const UnitRecord& unit, GeneralId general) {
    const auto carriesHim = [general](const auto& entry) { return entry.second.general == general; };
    if (std::ranges::any_of(battle.unitData, carriesHim)) return GeneralFit::inUse;
    // The general must exist in generalSpecs, as at() throws for an unknown id.
    const bool sameSide = battle.catalogue.nation.at(unit.owner).unitAssets == battle.generalSpecs.at(general).nation;
    return sameSide ? GeneralFit::fits : GeneralFit::wrongFaction;
}

bool addScenarioGeneral(Battle& battle, UnitId unitId, GeneralId general) {
    UnitRecord* unit = battle.findUnit(unitId);
    if (unit == nullptr || unit->general != 0 || scenarioGeneralFit(battle, *unit, general) != GeneralFit::fits) {
        return false;
    }
    unit->general = general;
    changeUnitData(battle, *unit, Derivation::change);
    return true;
}

void setGeneralLevel(Battle& battle, UnitId unitId, int level) {
    UnitRecord* unit = battle.findUnit(unitId);
    if (unit == nullptr || battle.generalOf(*unit) == nullptr) return;
    GeneralRecord& general = battle.generalSpecs.at(unit->general);
    if (unit->cell) {
        // The difference needs the old level, so this runs before the record is overwritten. If
        // the levels are worth 20 and 30 points, a promotion adds 10 and its withdrawal takes 10
        // away; the lower bound below keeps a damaged unit from dying of that.
        addHitPoints(*unit, getHp(level) - getHp(general.level));
        unit->hp = std::max(unit->hp, 1);
    }
    general.level = level;
    general.hp = getHp(level);
}

}  // namespace tarkon
