#pragma once

#include "rules/state/battle.hpp"

/// The land that a moving unit takes. A `doNotConquer` unit takes none.
namespace tarkon {

void conquerWith(Battle& battle, const UnitRecord& unit, Cell cell);

/// The building falls to the unit's own nation, whoever gets the rest of its conquests.
void takeBuilding(Battle& battle, const UnitRecord& unit, Cell cell);

/// Troops take the open land on and beside a cell that they pass; warships take the sea marks they sail over.
void conquerInPassing(Battle& battle, const UnitRecord& unit, Cell cell);

/// Takes the cell on which a move ends, with its building, and lets the location events know. A unit that takes a
/// building comes out of hiding.
void conquerFinalCell(Battle& battle, UnitRecord& unit, Cell cell);

}  // namespace tarkon
