/*
 * Gathers a round's income per nation and then books it. Units come first and create the income
 * table, the map adds to that same table, and showNewRessources finally pays it out, so calling
 * the last step twice with one table would pay twice.
 */
#include "rules/battle/economy.hpp"

#include "rules/map/buildings.hpp"
#include "rules/map/territory.hpp"
#include "rules/units/placement.hpp"

namespace tarkon {
namespace {

constexpr Millis kPickUpFade = 750;

Stock pickUpYield(ArtId artId) {
    if (artId == unit_type::kMaterialPickUp) return {.material = 30};
    if (artId == unit_type::kSupplyPickUp) return {.supply = 25};
    return {};
}

}  // namespace

Income collectFromUnits(Battle& battle) {
    Income income;
    // useUp must leave the record in unitData, because the loop is standing on it.
    for (auto& [id, unit] : battle.unitData) {
        // This makes an entry even for an owner who earns nothing, so his shown income is set to
        // zero later.
        Stock& earned = income[unit.owner];
        earned += {unit.economist, unit.industry, unit.supporter};
        const Stock yield = pickUpYield(unit.artId);
        if (yield == Stock{} || !unit.cell || !unit.alive()) continue;
        earned += yield;
        battle.play(cue::Fade{.unit = id, .duration = battle.getGameSpeed(kPickUpFade, unit.owner)});
        useUp(battle, unit);
    }
    return income;
}

void collectFromMap(Battle& battle, Income& income) {
    for (HexField& field : battle.MapData) {
        if (!field.building) continue;
        if (battle.buildingType(field.building).deploy) removeBuilding(battle, field.cell);
        field.blockBuild = false;
        income[field.owner] += battle.buildingType(field.building).prod;
    }
    countHoldings(battle);
}

void showNewRessources(Battle& battle, const Income& income) {
    for (const auto& [id, earned] : income) {
        NationState* nation = battle.findNation(id);
        if (nation == nullptr) continue;
        nation->stock += earned;
        nation->prod = earned;
    }
}

}  // namespace tarkon
