/*
 * Changes the terrain or owner of single cells and recounts from the whole map what each nation
 * holds. The first two leave the holdings alone, so countHoldings has to run after them before the
 * totals are right again.
 */
#include "rules/map/territory.hpp"

namespace tarkon {
namespace {

/// The sum that a building counts towards. The levels that no upgrade reaches count towards none, except a city's.
int* levelSum(Holdings& holdings, BuildingId id) {
    if (id >= 1 && id <= 8) return &holdings.cityLevel;
    if (id >= 9 && id <= 12) return &holdings.factoryLevel;
    if (id >= 17 && id <= 19) return &holdings.airfieldLevel;
    if (id >= 21 && id <= 23) return &holdings.harborLevel;
    if (id >= 25 && id <= 28) return &holdings.depotLevel;
    return nullptr;
}

}  // namespace

void setTerrain(const Battle& battle, HexField& field, TerrainId geography) {
    field.geography = geography;
    // `terrain` points into the catalogue, while `typ` and `moveCost` are copies on the cell. All
    // have to change together, since movement reads both.
    field.terrain = &battle.catalogue.geography.at(geography);
    field.typ = field.terrain->typ;
    field.moveCost = field.terrain->moveCost;
}

void conquerTile(Battle& battle, NationId conqueror, Cell cell) {
    HexField& field = battle.MapData[cell];
    // Under FULLCONQUER nothing goes back to an ally.
    const bool liberated = !battle.settings.FULLCONQUER && battle.isAlly(conqueror, field.originOwner);
    field.owner = liberated ? field.originOwner : battle.nation(conqueror).conquer;
    if (!field.terrain->water) field.tint = field.owner;
}

void countHoldings(Battle& battle) {
    // Everything is cleared first, so counting again does not add up twice.
    for (auto& [id, nation] : battle.data.nations) nation.holdings = {};
    for (const HexField& field : battle.MapData) {
        NationState* owner = battle.findNation(field.owner);
        if (owner == nullptr) continue;
        if (!field.terrain->isSea()) ++owner->holdings.land;
        // Adds the level, not 1: a city of level 3 raises `cityLevel` by 3. A building on a sea
        // cell counts as well, though the cell is no land.
        if (int* sum = levelSum(owner->holdings, field.building.id)) *sum += battle.buildingType(field.building).level;
    }
}

}  // namespace tarkon
