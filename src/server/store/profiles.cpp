/*
 * Turns a profile into a row of `user_data` and back, and keeps the coin log, mail links and rival
 * search beside it. Simple figures have columns of their own, so SQL can compare them, while
 * nested records are stored as JSON text. Coins, experience, science and premium are loaded from
 * their columns, whatever the JSON of `user_basic` says. The mail address has its own path:
 * `saveProfile` leaves it alone, and `linkMail` and `unlinkMail` change it.
 */
#include "server/store/profiles.hpp"

#include <stdexcept>

namespace tarkon::server::store {
namespace {

// Applies to each half of the search in `findRivals`, so at most 8 accounts come back.
constexpr int kRivalsEachWay = 4;

// Throws on text that does not parse, so an empty result of `loadProfile` keeps its one meaning:
// there is no such row.
template <class Record>
Record readColumn(const Rows& rows, int column) {
    auto record = json::parse<Record>(rows.text(column));
    if (!record) throw std::runtime_error("a stored profile is damaged: " + record.error());
    return std::move(*record);
}

}  // namespace

std::optional<Profile> loadProfile(Database& db, std::string_view userId) {
    Rows rows = db.query(
        "SELECT user_basic, user_coins, user_exp, user_science, user_premium, user_mail, user_userGeneral, "
        "user_versus, versus_score, user_versus_energy, user_scenario, user_eventDone, versus_season, energy_stamp "
        "FROM user_data WHERE user_id = ?1",
        {userId});
    if (!rows.next()) return std::nullopt;

    Profile profile;
    PlayerData& player = profile.player;
    player.basic = readColumn<PlayerBasic>(rows, 0);
    // These follow the read of column 0, which assigns the whole of `basic` and would overwrite
    // them. The indexes here follow the order of the SELECT list, so a new column is best added at
    // its end.
    player.basic.coins = rows.number(1);
    player.basic.exp = rows.number(2);
    player.basic.science = rows.number(3);
    player.basic.premium = rows.number(4);
    player.basic.mail = rows.optionalText(5);
    player.userGeneral = readColumn<std::vector<GeneralRecord>>(rows, 6);
    player.versus = readColumn<VersusSlots>(rows, 7);
    player.versusScore = rows.number(8);
    player.versusEnergy = rows.number(9);
    profile.progress = readColumn<api::CampaignProgress>(rows, 10);
    profile.eventDone = readColumn<decltype(profile.eventDone)>(rows, 11);
    profile.season = rows.wideNumber(12);
    profile.energyStamp = rows.wideNumber(13);
    return profile;
}

void saveProfile(Database& db, std::string_view userId, const Profile& profile) {
    const PlayerData& player = profile.player;
    PlayerBasic basic = player.basic;
    // Works on a copy, so the caller's profile keeps its address while the JSON gets none that
    // could disagree with `user_mail`.
    basic.mail.reset();
    // Neither half names `user_mail`, so saving a profile that was loaded earlier cannot undo a
    // link or unlink made in between.
    db.execute(
        "INSERT INTO user_data (user_id, user_basic, user_coins, user_exp, user_science, user_premium, "
        "user_userGeneral, user_versus, versus_score, user_versus_energy, user_scenario, user_eventDone, "
        "versus_season, energy_stamp) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14) "
        "ON CONFLICT (user_id) DO UPDATE SET user_basic = ?2, user_coins = ?3, user_exp = ?4, user_science = ?5, "
        "user_premium = ?6, user_userGeneral = ?7, user_versus = ?8, versus_score = ?9, user_versus_energy = ?10, "
        "user_scenario = ?11, user_eventDone = ?12, versus_season = ?13, energy_stamp = ?14",
        {userId, json::dump(basic), basic.coins, basic.exp, basic.science, basic.premium,
         json::dump(player.userGeneral), json::dump(player.versus), player.versusScore, player.versusEnergy,
         json::dump(profile.progress), json::dump(profile.eventDone), profile.season, profile.energyStamp});
}

// These are separate statements, so they happen as a whole only inside a transaction or savepoint,
// as in a job of `DatabaseThread`. Rows of `user_topscore` are left in place.
void deleteProfile(Database& db, std::string_view userId) {
    db.execute("DELETE FROM user_data WHERE user_id = ?1", {userId});
    db.execute("DELETE FROM user_transaction WHERE tr_id = ?1", {userId});
    db.execute("DELETE FROM user_highscore WHERE user_id = ?1", {userId});
    db.execute("DELETE FROM user_secure WHERE user_id = ?1", {userId});
    db.execute("DELETE FROM versus_match WHERE user_id = ?1", {userId});
}

void addTransaction(Database& db, const api::InsertTransaction& line, Time now, Time keptSince, int rowsKept) {
    db.execute(
        "INSERT INTO user_transaction (tr_id, tr_art, tr_oldCoins, tr_newCoins, tr_costCoins, tr_time) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {line.userID, line.art, line.oldCoins, line.newCoins, line.costCoins, now});
    // Runs after the insert, so the new line counts among those kept. With `rowsKept` 3 and rowids
    // 1 to 5, the subquery skips 5, 4 and 3 and yields 2; rows 1 and 2 go if they are older than
    // `keptSince`. With three rows or fewer it yields NULL, the comparison is not true and nothing
    // is deleted.
    db.execute(
        "DELETE FROM user_transaction WHERE tr_id = ?1 AND tr_time < ?3 AND rowid <= "
        "(SELECT rowid FROM user_transaction WHERE tr_id = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
        {line.userID, rowsKept, keptSince});
}

int countTransactions(Database& db, std::string_view userId, Time since) {
    Rows rows = db.query("SELECT count(*) FROM user_transaction WHERE tr_id = ?1 AND tr_time >= ?2", {userId, since});
    return rows.next() ? rows.number(0) : 0;
}

std::optional<MailOwner> findMailOwner(Database& db, std::string_view mail) {
    Rows rows = db.query("SELECT user_id, user_mail FROM user_data WHERE user_mail = ?1", {mail});
    if (!rows.next()) return std::nullopt;
    return MailOwner{.userId = rows.text(0), .mail = rows.text(1)};
}

bool linkMail(Database& db, std::string_view userId, std::string_view mail) {
    // OR IGNORE turns a clash over a unique address into zero changed rows instead of an
    // exception. Linking an account's present address again still counts as a change.
    return db.execute("UPDATE OR IGNORE user_data SET user_mail = ?2 WHERE user_id = ?1", {userId, mail}) > 0;
}

void unlinkMail(Database& db, std::string_view userId) {
    // NULL rather than an empty text, since a unique column may hold NULL in many rows.
    db.execute("UPDATE user_data SET user_mail = NULL WHERE user_id = ?1", {userId});
}

std::vector<std::string> findRivals(Database& db, std::string_view userId, int score, int reach) {
    // For score 1000 and reach 200, the first half covers 1000 to 1200 and the second 800 to 999,
    // so an equal score is found once. Each half is wrapped in its own SELECT because ORDER BY and
    // LIMIT would otherwise apply to the whole union.
    Rows rows = db.query(
        "SELECT * FROM (SELECT user_id FROM user_data WHERE versus_score BETWEEN ?2 AND ?2 + ?3 "
        "               AND user_id != ?1 AND user_blocked < 1 ORDER BY versus_score LIMIT ?4) UNION ALL "
        "SELECT * FROM (SELECT user_id FROM user_data WHERE versus_score BETWEEN ?2 - ?3 AND ?2 - 1 "
        "               AND user_id != ?1 AND user_blocked < 1 ORDER BY versus_score DESC LIMIT ?4)",
        {userId, score, reach, kRivalsEachWay});
    std::vector<std::string> rivals;
    while (rows.next()) rivals.push_back(rows.text(0));
    return rivals;
}

}  // namespace tarkon::server::store
