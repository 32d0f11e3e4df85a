#pragma once

#include "rules/state/battle.hpp"

/// How a scenario makes its generals and units stronger or weaker when a battle starts.
namespace tarkon {

/// Applies each general's pending `upgrade`, once.
void applyPendingUpgrades(Battle& battle);

/// Scales the generals that lead a unit by the played nation's `generalModi`.
void convertGenerals(Battle& battle);

/// Scales the units' honor by the played nation's `expModi`.
void convertUnits(Battle& battle);

}  // namespace tarkon
