#pragma once

#include "rules/state/battle.hpp"

namespace tarkon {

/// Gives the cell another terrain, as a bridge is laid or blown. The cost for trains stays.
void setTerrain(const Battle& battle, HexField& field, TerrainId geography);

/// The cell falls to the nation that takes over the conquests of `conqueror`, or back to the ally who held it at first.
void conquerTile(Battle& battle, NationId conqueror, Cell cell);

/// Counts every nation's land and building levels.
void countHoldings(Battle& battle);

}  // namespace tarkon
