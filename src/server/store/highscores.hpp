#pragma once

#include <string_view>
#include <vector>

#include "profile/api/campaigns.hpp"
#include "server/store/database.hpp"

namespace tarkon::server::store {

/// The result replaces the player's own best, and the best of all players, where it is at least as good in both score
/// and stars. Returns whether it became the player's own.
bool offerHighscore(Database& db, const api::InsertHighscore& result);

std::vector<api::HighscoreRow> listHighscores(Database& db, std::string_view userId, std::string_view scenario);

}  // namespace tarkon::server::store
