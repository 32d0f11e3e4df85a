#pragma once

#include <span>

#include "sim/bot/staff.hpp"

namespace tarkon::sim::bot {

/// Gives every unit the fuel for its moves and, if it flies, for the round; no more, since all draw on one stock.
void refuel(Staff& staff);

/// Puts the player's generals on the units that he can least afford to lose.
void assignGenerals(Staff& staff, std::span<const GeneralRecord> generals);

enum class Sites { deployment, all };

/// Spends the stocks on what serves the goals best, or saves up for it.
void recruit(Staff& staff, Sites sites);

/// Upgrades safe buildings with gold that recruiting has left over.
void invest(Staff& staff);

}  // namespace tarkon::sim::bot
