#pragma once

#include "base/text_table.hpp"
#include "profile/player_data.hpp"
#include "rules/state/tables.hpp"

namespace tarkon {

/// The settings, the research and the general that a player starts with.
PlayerData newPlayer(const Catalogue& catalogue, Language language);

}  // namespace tarkon
