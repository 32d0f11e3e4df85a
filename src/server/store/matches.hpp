#pragma once

#include <optional>
#include <string_view>

#include "profile/versus.hpp"
#include "server/store/database.hpp"

/// The open versus matches, one for each account at most.
namespace tarkon::server::store {

struct Match {
    std::int64_t id = 0;  ///< Never used twice.
    Time started = 0;
    Opponent opponent;
    int opponentScore = 0;
};

std::optional<Match> findMatch(Database& db, std::string_view userId);

/// Returns the id that the match is given.
std::int64_t openMatch(Database& db, std::string_view userId, const Match& match);
void closeMatch(Database& db, std::string_view userId);

}  // namespace tarkon::server::store
