/*
 * Reads a building's class, level and hit points from its id alone, by one table of id runs, and
 * raises or removes buildings on the map. An upgrade is a step to the next id, so the table
 * decides both what may rise and what it becomes.
 */
#include "rules/map/buildings.hpp"

#include <array>

#include "rules/map/fog.hpp"

namespace tarkon {
namespace {

// All bounds are inclusive ids, not levels.
struct ClassRow {
    BuildingClass name;
    BuildingId first;
    BuildingId last;
    BuildingId lastUpgradable;
    BuildingId lastWithHp;
    int baseHp;
    int hpPerLevel;
};

// The runs must not overlap, since the first match wins, and `lastUpgradable` must stay below
// `last`, or an upgrade would step into the next class. The 0 for harbors lies below all their
// ids, so none can rise.
constexpr std::array<ClassRow, 5> kClasses = {{
    {BuildingClass::city, 1, 8, 6, 8, 10, 7},
    {BuildingClass::factory, 9, 16, 11, 16, 7, 6},
    {BuildingClass::airfield, 17, 20, 18, 20, 6, 6},
    {BuildingClass::harbor, 21, 24, 0, 23, 10, 10},
    {BuildingClass::depot, 25, 28, 27, 28, 5, 5},
}};

const ClassRow* rowOf(BuildingId id) {
    for (const ClassRow& row : kClasses) {
        if (id >= row.first && id <= row.last) return &row;
    }
    return nullptr;
}

}  // namespace

BuildingClass classOf(BuildingId id) {
    if (const ClassRow* row = rowOf(id)) return row->name;
    return id == 0 ? BuildingClass::none : BuildingClass::special;
}

int levelOf(BuildingId id) {
    const ClassRow* row = rowOf(id);
    return row == nullptr ? 0 : id.value() - row->first.value() + 1;
}

std::optional<int> maxHpOf(BuildingId id) {
    const ClassRow* row = rowOf(id);
    if (row == nullptr || id > row->lastWithHp) return std::nullopt;
    // Factory 11 is level 3 and gets 7 + 6 * 3 = 25.
    return row->baseHp + row->hpPerLevel * levelOf(id);
}

bool isUpgradable(BuildingId id) {
    const ClassRow* row = rowOf(id);
    return row != nullptr && id <= row->lastUpgradable;
}

std::optional<BuildingId> nextLevelOf(BuildingId id) {
    if (!isUpgradable(id)) return std::nullopt;
    return id.value() + 1;
}

void settleHitPoints(FieldBuilding& building) {
    const auto maxHp = maxHpOf(building.id);
    if (!maxHp) return;
    building.maxHp = maxHp;
    // The maximum is set anew each time, but a damaged building stays damaged.
    if (!building.hp) building.hp = maxHp;
}

void removeBuilding(Battle& battle, Cell cell) {
    // Only the building is reset; the cell's owner and its other fields stay.
    battle.MapData[cell].building = {};
}

bool canUpgradeBuilding(const Battle& battle, Cell cell) {
    const HexField& field = battle.MapData[cell];
    const NationState* owner = battle.findNation(field.owner);
    return !field.blockBuild && isUpgradable(field.building.id) && owner != nullptr &&
           owner->stock.covers(battle.buildingType(field.building).cost);
}

bool upgradeBuilding(Battle& battle, Cell cell, bool showTransition) {
    if (!canUpgradeBuilding(battle, cell)) return false;
    HexField& field = battle.MapData[cell];
    FieldBuilding& building = field.building;
    field.blockBuild = true;
    // The price is that of the present level, so it has to be taken before the id changes.
    battle.nation(field.owner).stock -= battle.buildingType(building).cost;

    // Damage is carried over, not repaired: a level 2 city with 20 of 24 becomes level 3 with 27
    // of 31.
    building.hp = building.hp.value_or(0) + rowOf(building.id)->hpPerLevel;
    building.id = *nextLevelOf(building.id);
    building.maxHp = maxHpOf(building.id);
    building.specialPic.reset();
    if (showTransition) {
        battle.play(cue::Hammer{cell});
        battle.play(cue::Sound{.name = "upgrade", .owner = field.owner});
    }
    setBuildingVisible(battle, cell);
    return true;
}

}  // namespace tarkon
