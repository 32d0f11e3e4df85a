#pragma once

#include <map>

#include "rules/state/battle.hpp"

namespace tarkon {

using Income = std::map<NationId, Stock>;

/// The income from generals, dead ones included, and from pick-ups, which are used up.
Income collectFromUnits(Battle& battle);

/// Adds the income from buildings and counts every nation's holdings. Deployment sites vanish, and buildings may be
/// upgraded again.
void collectFromMap(Battle& battle, Income& income);

/// Adds each nation's income to its stocks, and keeps it as the income that the resource bar shows.
void showNewRessources(Battle& battle, const Income& income);

}  // namespace tarkon
