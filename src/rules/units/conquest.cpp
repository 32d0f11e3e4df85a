/*
 * Changes the owner of cells as units move. conquerInPassing handles the cells on the way and
 * conquerFinalCell the last one; both take ground through conquerWith, which stops units marked
 * doNotConquer. Buildings on the last cell also go through takeBuilding, which writes the owner
 * itself. Location events are raised for the last cell, not for those passed.
 */
#include "rules/units/conquest.hpp"

#include "rules/map/fog.hpp"
#include "rules/map/rings.hpp"
#include "rules/map/territory.hpp"

namespace tarkon {
namespace {

bool isConquerable(const Battle& battle, const UnitRecord& unit, const HexField& field) {
    // Without FULLCONQUER any field passes, the nation's own included; with it, only enemy ground
    // does.
    return !battle.settings.FULLCONQUER || battle.isEnemy(unit.owner, field.owner);
}

bool isOpenLand(const HexField& field) {
    return !field.building || field.building.id == building_id::kLandMark;
}

/// Aircraft and hidden units hold no ground.
bool isHeld(const Battle& battle, Cell cell) {
    const UnitRecord* occupant = battle.unitAt(cell);
    return occupant != nullptr && !occupant->isInvisible && battle.ownType(*occupant).unit != UnitKind::air;
}

}  // namespace

void conquerWith(Battle& battle, const UnitRecord& unit, Cell cell) {
    if (!unit.doNotConquer) conquerTile(battle, unit.owner, cell);
}

void takeBuilding(Battle& battle, const UnitRecord& unit, Cell cell) {
    if (unit.doNotConquer) return;
    battle.MapData[cell].owner = unit.owner;
    setBuildingVisible(battle, cell);
}

void conquerInPassing(Battle& battle, const UnitRecord& unit, Cell cell) {
    if (unit.transport == unit_type::kPlane || unit.transport == unit_type::kShip) return;
    const UnitKind kind = battle.carrier(unit).unit;
    const HexField& field = battle.MapData[cell];
    const bool takes =
        isLandKind(kind) ? isOpenLand(field) : kind == UnitKind::naval && field.building.id == building_id::kSeaMark;
    if (takes && isConquerable(battle, unit, field)) conquerWith(battle, unit, cell);
    // Ships take at most the cell itself. Land units also reach for the neighbours, which, unlike
    // the passed cell, must not be held.
    if (!isLandKind(kind)) return;

    for (const Cell next : neighbours(battle.MapData, cell)) {
        const HexField& beside = battle.MapData[next];
        if (isOpenLand(beside) && isConquerable(battle, unit, beside) && !isHeld(battle, next)) {
            conquerWith(battle, unit, next);
        }
    }
}

void conquerFinalCell(Battle& battle, UnitRecord& unit, Cell cell) {
    const UnitKind kind = battle.carrier(unit).unit;
    if (!isLandKind(kind) && kind != UnitKind::naval) return;
    const HexField& field = battle.MapData[cell];
    const EventCheckInput location{.info = EventCheckInput::Info::location, .cell = cell};

    if (battle.isEnemy(unit.owner, field.owner) && unit.transport != unit_type::kPlane) {
        const bool takes = kind == UnitKind::naval ? field.building.id == building_id::kSeaMark : !field.terrain->water;
        if (takes) conquerWith(battle, unit, cell);
        if (field.building) {
            unit.isInvisible = false;
            unit.shown = true;
            // Comes after conquerWith, so the unit's own nation has the last word on the owner. A
            // doNotConquer unit takes nothing here, yet it has come out of hiding and still sets
            // off the event.
            takeBuilding(battle, unit, cell);
            battle.checkEvent(location);
        }
    }
    if (isLandKind(kind) && field.terrain->water && field.terrain->transportShip) battle.checkEvent(location);
}

}  // namespace tarkon
