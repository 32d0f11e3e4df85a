#pragma once

#include "sim/bot/staff.hpp"

namespace tarkon::sim::bot {

/// Takes a battered unit off its post where the one that is to replace it can get there in this turn.
void relieveGarrisons(Staff& staff);

/// Moves every unit that still can to the best ground within its reach, by lorry where that gets it further, and fights
/// whatever comes into sight. The front goes first; guns, transports and wards follow.
void advance(Staff& staff);

}  // namespace tarkon::sim::bot
