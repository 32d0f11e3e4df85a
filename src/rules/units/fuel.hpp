#pragma once

#include "rules/state/battle.hpp"

namespace tarkon {

/// The fuel of one move order, however far it goes.
int getFuelCost(const Battle& battle, const UnitRecord& unit);

/// Whether its own tank, or for a carried unit its nation's stock, pays for a move order.
[[nodiscard]] bool hasFuelToMove(const Battle& battle, const UnitRecord& unit);

/// Pays for a move order that `hasFuelToMove` allows. The player's carried units draw on the nation's stock first, all
/// others on their tank; what the first store lacks comes from the other.
void decreaseSupply(Battle& battle, UnitRecord& unit);

/// What its tank lacks.
int fuelNeed(const Battle& battle, const UnitRecord& unit);

/// Fills the tank from the nation's stock by at most `offer`. False, and no change, when the stock is too low for that.
bool refuelUnit(Battle& battle, UnitRecord& unit, int offer);

enum class FuelGauge { hidden, low, critical };

/// The warning beside a unit on the map. Carried units show none.
FuelGauge checkUnitSupply(const Battle& battle, const UnitRecord& unit);

}  // namespace tarkon
