/*
 * Stores an account's open versus match as a row, with the opponent as JSON text in one column.
 */
#include "server/store/matches.hpp"

#include "base/json.hpp"

namespace tarkon::server::store {

std::optional<Match> findMatch(Database& db, std::string_view userId) {
    Rows rows =
        db.query("SELECT match_id, started, opponent, opponent_score FROM versus_match WHERE user_id = ?1", {userId});
    if (!rows.next()) return std::nullopt;
    return Match{.id = rows.wideNumber(0),
                 .started = rows.wideNumber(1),
                 .opponent = json::parse<Opponent>(rows.text(2)).value(),
                 .opponentScore = rows.number(3)};
}

std::int64_t openMatch(Database& db, std::string_view userId, const Match& match) {
    // `match.id` is not written, because the database gives the id.
    db.execute("INSERT INTO versus_match (user_id, started, opponent, opponent_score) VALUES (?1, ?2, ?3, ?4)",
               {userId, match.started, json::dump(match.opponent), match.opponentScore});
    // Must directly follow the insert on this connection, since a further insert would change the
    // answer.
    return db.lastInsertedId();
}

void closeMatch(Database& db, std::string_view userId) {
    // Without an open match this deletes no row and does not fail.
    db.execute("DELETE FROM versus_match WHERE user_id = ?1", {userId});
}

}  // namespace tarkon::server::store
