/*
 * Keeps two score tables, one of players' own results and one of the best results of all, and
 * lists a player's own scores with the best beside them. One offered result goes to both tables
 * with the same values, but only the player's own table decides the answer.
 */
#include "server/store/highscores.hpp"

namespace tarkon::server::store {

bool offerHighscore(Database& db, const api::InsertHighscore& result) {
    const Database::Values values = {result.userID, result.nation.value(), result.scenario,
                                     result.map,    result.score,          result.stars};
    // Unqualified columns in the WHERE mean the stored row. With 500 points and 2 stars stored, an
    // offer of 600 and 1 star changes nothing, since 2 <= 1 fails; an equal offer does replace the
    // row.
    db.execute(
        "INSERT INTO user_topscore (user_id, user_nation, user_scenario, user_map, user_score, user_stars) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO UPDATE SET user_id = ?1, user_score = ?5, user_stars = ?6 "
        "WHERE user_score <= ?5 AND user_stars <= ?6",
        values);
    // When the WHERE refuses the update, no row counts as changed and the result is false.
    return db.execute(
               "INSERT INTO user_highscore (user_id, user_nation, user_scenario, user_map, user_score, user_stars) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO UPDATE SET user_score = ?5, user_stars = ?6 "
               "WHERE user_score <= ?5 AND user_stars <= ?6",
               values) > 0;
}

std::vector<api::HighscoreRow> listHighscores(Database& db, std::string_view userId, std::string_view scenario) {
    // The left join keeps the player's maps that have no row in `user_topscore`.
    Rows rows = db.query(
        "SELECT user_map, own.user_nation, own.user_score, own.user_stars, top.user_score "
        "FROM user_highscore AS own LEFT JOIN user_topscore AS top USING (user_map) "
        "WHERE own.user_id = ?1 AND own.user_scenario = ?2 ORDER BY user_map, own.user_nation",
        {userId, scenario});
    std::vector<api::HighscoreRow> list;
    while (rows.next()) {
        list.push_back({.user_scenario = std::string(scenario),
                        .user_map = rows.text(0),
                        .user_nation = rows.number(1),
                        .user_score = rows.number(2),
                        .user_stars = rows.number(3),
                        .top_score = rows.number(4)});
    }
    return list;
}

}  // namespace tarkon::server::store
