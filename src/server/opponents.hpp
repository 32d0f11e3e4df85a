#pragma once

#include "base/random.hpp"
#include "profile/player_data.hpp"
#include "rules/state/tables.hpp"

namespace tarkon::server {

/// Another player's slots as the army to beat. A unit's honor is its research level, raised by the slot's level.
Opponent armyOf(const PlayerData& rival);

/// A computer-made army that answers the player's slot for slot with a unit of like worth and date. It gains honor as
/// the player's score rises.
Opponent makeBot(const PlayerData& player, const Catalogue& catalogue, Random& random);

}  // namespace tarkon::server
