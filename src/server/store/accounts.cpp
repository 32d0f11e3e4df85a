/*
 * Keeps accounts, their devices, sessions, tokens and login grants in the database. A login finds
 * the account by name, then the device by password hash, and opens a session on it; later requests
 * are traced back from the session to the device and its account. Session and token secrets are
 * returned in plain text once and stored as SHA-256 digests, so they can be checked but not read
 * back.
 */
#include "server/store/accounts.hpp"

#include "base/cipher.hpp"

namespace tarkon::server::store {
namespace {

constexpr int kSessionsPerDevice = 16;
constexpr std::size_t kSecretBytes = 32;

std::string newSecret() {
    return cipher::toHex(cipher::randomBytes(kSecretBytes));
}

std::optional<Account> firstAccount(Rows rows) {
    if (!rows.next()) return std::nullopt;
    return Account{.userId = rows.text(0), .username = rows.text(1), .salt = rows.text(2)};
}

}  // namespace

// A device without a token has NULL in the database, which reads as empty text. No digest equals
// that, so every token is rejected until renewToken() sets one.
bool Caller::holdsToken(std::string_view token) const {
    return cipher::sha256(token) == tokenDigest;
}

bool addAccount(Database& db, const Account& account, Time now) {
    // A taken name changes no row and gives 0, hence false. Other violations, such as a repeated
    // user_id, are not covered by the conflict clause and still raise an error.
    return db.execute(
               "INSERT INTO account (user_id, username, salt, created) VALUES (?1, ?2, ?3, ?4) "
               "ON CONFLICT (username) DO NOTHING",
               {account.userId, account.username, account.salt, now}) > 0;
}

std::optional<Account> accountNamed(Database& db, std::string_view username) {
    return firstAccount(db.query("SELECT user_id, username, salt FROM account WHERE username = ?1", {username}));
}

std::optional<Account> accountWithId(Database& db, std::string_view userId) {
    return firstAccount(db.query("SELECT user_id, username, salt FROM account WHERE user_id = ?1", {userId}));
}

void noteAppOpened(Database& db, std::string_view userId, Time now) {
    db.execute("UPDATE account SET last_opened = ?2, times_opened = times_opened + 1 WHERE user_id = ?1",
               {userId, now});
}

DeviceId addDevice(Database& db, std::string_view userId, std::string_view passwordHash) {
    db.execute("INSERT INTO device (user_id, password_hash) VALUES (?1, ?2)", {userId, passwordHash});
    return db.lastInsertedId();
}

std::optional<DeviceId> findDevice(Database& db, std::string_view userId, std::string_view passwordHash) {
    Rows rows =
        db.query("SELECT device_id FROM device WHERE user_id = ?1 AND password_hash = ?2", {userId, passwordHash});
    return rows.next() ? std::optional(rows.wideNumber(0)) : std::nullopt;
}

std::string openSession(Database& db, DeviceId device) {
    std::string session = newSecret();
    db.execute("INSERT INTO session (session_hash, device_id) VALUES (?1, ?2)", {cipher::sha256(session), device});
    // Runs after the insert, so the new session is among the 16 kept: with 16 present, the insert
    // makes 17 and the lowest id goes. SQLite accepts OFFSET only after a LIMIT, and -1 means no
    // limit.
    db.execute(
        "DELETE FROM session WHERE session_id IN "
        "(SELECT session_id FROM session WHERE device_id = ?1 ORDER BY session_id DESC LIMIT -1 OFFSET ?2)",
        {device, kSessionsPerDevice});
    return session;
}

std::optional<Caller> findCaller(Database& db, std::string_view session) {
    // The outer join keeps callers who have no user_data row yet; their missing user_blocked reads
    // as 0, not blocked.
    Rows rows = db.query(
        "SELECT device.user_id, device_id, token_hash, user_blocked "
        "FROM session JOIN device USING (device_id) LEFT JOIN user_data USING (user_id) WHERE session_hash = ?1",
        {cipher::sha256(session)});
    if (!rows.next()) return std::nullopt;
    return Caller{.userId = rows.text(0),
                  .device = rows.wideNumber(1),
                  .tokenDigest = rows.text(2),
                  .blocked = rows.number(3) >= 1};
}

std::string renewToken(Database& db, DeviceId device) {
    std::string token = newSecret();
    db.execute("UPDATE device SET token_hash = ?2 WHERE device_id = ?1", {device, cipher::sha256(token)});
    return token;
}

void dropTokens(Database& db, std::string_view userId) {
    db.execute("UPDATE device SET token_hash = NULL WHERE user_id = ?1", {userId});
}

void grantLogin(Database& db, DeviceId device, std::string_view userId, Time expires) {
    // device_id is the primary key, so a device has one grant at most and a new one displaces it,
    // even if it was for another account.
    db.execute("REPLACE INTO login_grant (device_id, user_id, expires) VALUES (?1, ?2, ?3)", {device, userId, expires});
}

bool useLoginGrant(Database& db, DeviceId device, std::string_view userId, Time now) {
    // Checking and consuming are one statement, so a grant works once. At the very second of
    // `expires` it is already void.
    return db.execute("DELETE FROM login_grant WHERE device_id = ?1 AND user_id = ?2 AND expires > ?3",
                      {device, userId, now}) > 0;
}

}  // namespace tarkon::server::store
