#include "rules/map/territory.hpp"

namespace tarkon {

void setTerrain(const Battle& battle, HexField& field, TerrainId geography) {
    field.geography = geography;
    field.terrain = &battle.catalogue.geography.at(geography);
    field.typ = field.terrain->typ;
    field.moveCost = field.terrain->moveCost;
}

void conquerTile(Battle& battle, NationId conqueror, Cell cell) {
    HexField& field = battle.MapData[cell];
    const bool liberated = !battle.settings.FULLCONQUER && battle.isAlly(conqueror, field.originOwner);
    field.owner = liberated ? field.originOwner : battle.nation(conqueror).conquer;
    if (!field.terrain->water) field.tint = field.owner;
}

}  // namespace tarkon
