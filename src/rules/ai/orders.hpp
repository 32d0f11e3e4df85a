#pragma once

#include <optional>

#include "rules/state/battle.hpp"

/// The upkeep of standing orders.
namespace tarkon::KIHelper {

/// The priority class of every order that no search has found.
constexpr int kFixedPrio = 1;

/// An order that the computer gives for a fixed purpose, and that outscores any goal.
UnitOrder fixedOrder(OrderArt art, Cell target);

/// A train attacks from the rails: it only needs to come this near its quarry.
constexpr int kTrainRange = 2;

[[nodiscard]] bool railsLeadNear(const Battle& battle, const UnitRecord& train, Cell target);

/// Keeps, changes or drops the unit's order, and then the one that waits behind it. A finished order gives way to the
/// waiting one and is returned, for it still governs this step. A bridge builder at his river is used up.
std::optional<UnitOrder> keepUpOrder(Battle& battle, UnitRecord& unit);

}  // namespace tarkon::KIHelper
