/*
 * Stores pending verification codes and a log of sent mails. A code is found by who may enter it
 * and the mail address; expiry and wrong tries are returned with it and not judged here, so the
 * caller must do so.
 */
#include "server/store/codes.hpp"

namespace tarkon::server::store {

void storeCode(Database& db, const PendingCode& code) {
    // Replacing deletes the old row, so wrong_tries starts again at its default of 0 and the new
    // row gets the highest rowid.
    db.execute(
        "REPLACE INTO user_secure (user_id, requester_id, secure_mail, secure_typ, secure_code, expires) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {code.userId, code.requesterId, code.mail, wordOf(code.typ), code.digest, code.expires});
}

std::optional<PendingCode> findCode(Database& db, std::string_view requesterId, std::string_view mail) {
    // One requester may have codes for several accounts under the same address; the newest wins.
    // The column compares addresses without regard to ASCII case.
    Rows rows = db.query(
        "SELECT user_id, secure_mail, secure_typ, secure_code, expires, wrong_tries FROM user_secure "
        "WHERE requester_id = ?1 AND secure_mail = ?2 ORDER BY rowid DESC",
        {requesterId, mail});
    if (!rows.next()) return std::nullopt;
    return PendingCode{.userId = rows.text(0),
                       .requesterId = std::string(requesterId),
                       .mail = rows.text(1),
                       .typ = fromWord<api::SecureTyp>(rows.text(2)).value(),
                       .digest = rows.text(3),
                       .expires = rows.wideNumber(4),
                       .wrongTries = rows.number(5)};
}

void countWrongTry(Database& db, std::string_view userId) {
    db.execute("UPDATE user_secure SET wrong_tries = wrong_tries + 1 WHERE user_id = ?1", {userId});
}

void deleteCode(Database& db, std::string_view userId) {
    db.execute("DELETE FROM user_secure WHERE user_id = ?1", {userId});
}

int countMails(Database& db, std::string_view requesterId, std::string_view mail, Time since) {
    // Deletes for all requesters, so callers must agree on one window: a later `since` would erase
    // mails that another still counts.
    db.execute("DELETE FROM mail_sent WHERE sent < ?1", {since});
    // A mail that matches both requester and address counts once.
    Rows rows = db.query("SELECT count(*) FROM mail_sent WHERE requester_id = ?1 OR address = ?2", {requesterId, mail});
    return rows.next() ? rows.number(0) : 0;
}

void noteMail(Database& db, std::string_view requesterId, std::string_view mail, Time now) {
    db.execute("INSERT INTO mail_sent (requester_id, address, sent) VALUES (?1, ?2, ?3)", {requesterId, mail, now});
}

}  // namespace tarkon::server::store
