#pragma once

#include "sim/bot/staff.hpp"

namespace tarkon::sim::bot {

/// Makes every attack that pays, with the move that it takes: first those that are not answered, and those on an
/// enemy that the army can finish in this turn. An objective that falls open is occupied at once.
void fight(Staff& staff);

}  // namespace tarkon::sim::bot
