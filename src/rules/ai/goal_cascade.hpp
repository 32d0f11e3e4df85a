#pragma once

#include "rules/state/battle.hpp"

namespace tarkon::KIHelper {

/// Gives a unit without an order the first good enough goal in ever wider windows, and counts the choice. Failing that
/// it idles; an aircraft stays without an order.
void runGoalCascade(Battle& battle, UnitRecord& unit);

/// A unit that has reached its post and is left in peace there goes for an empty enemy building close by, and returns
/// to its order afterwards.
void considerSortie(const Battle& battle, UnitRecord& unit);

}  // namespace tarkon::KIHelper
