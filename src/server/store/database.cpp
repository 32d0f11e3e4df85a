/*
 * Wraps one SQLite connection: opening it brings the schema up to date, and afterwards statements
 * are prepared once, cached by their SQL and bound anew for each use. Rows steps through a cached
 * statement instead of owning a copy, so running the same SQL again while its Rows is still being
 * read restarts that statement. SQLite errors surface as exceptions, except from open(), which
 * turns them into a failure with the file's name.
 */
#include "server/store/database.hpp"

#include <array>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace tarkon::server::store {
namespace {

// How long SQLite retries while another connection holds a lock before it reports the database as
// busy.
constexpr int kBusyMillis = 5000;

/// Step n leads from schema version n to n + 1. A released step never changes; add another.
constexpr std::array kMigrations = {R"sql(
    CREATE TABLE account (
        user_id TEXT PRIMARY KEY,
        username TEXT NOT NULL UNIQUE,
        salt TEXT NOT NULL,
        created INTEGER NOT NULL,
        last_opened INTEGER,
        times_opened INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE device (
        device_id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES account,
        password_hash TEXT NOT NULL,
        token_hash TEXT,
        UNIQUE (user_id, password_hash));
    CREATE TABLE session (
        session_id INTEGER PRIMARY KEY,
        session_hash TEXT NOT NULL UNIQUE,
        device_id INTEGER NOT NULL REFERENCES device);
    CREATE INDEX session_by_device ON session (device_id);
    CREATE TABLE login_grant (
        device_id INTEGER PRIMARY KEY REFERENCES device,
        user_id TEXT NOT NULL REFERENCES account,
        expires INTEGER NOT NULL);

    CREATE TABLE user_data (
        user_id TEXT PRIMARY KEY REFERENCES account,
        user_blocked INTEGER NOT NULL DEFAULT 0,
        user_mail TEXT UNIQUE COLLATE NOCASE,
        user_coins INTEGER NOT NULL,
        user_exp INTEGER NOT NULL,
        user_science INTEGER NOT NULL,
        user_premium INTEGER NOT NULL,
        user_basic TEXT NOT NULL,
        user_scenario TEXT NOT NULL,
        user_eventDone TEXT NOT NULL,
        user_userGeneral TEXT NOT NULL,
        user_versus TEXT NOT NULL,
        versus_score INTEGER NOT NULL,
        versus_season INTEGER NOT NULL,
        user_versus_energy INTEGER NOT NULL,
        energy_stamp INTEGER NOT NULL);
    CREATE INDEX user_data_by_score ON user_data (versus_score);
    CREATE TABLE user_transaction (
        tr_id TEXT NOT NULL REFERENCES account,
        tr_art TEXT NOT NULL,
        tr_oldCoins INTEGER NOT NULL,
        tr_newCoins INTEGER NOT NULL,
        tr_costCoins INTEGER NOT NULL);
    CREATE INDEX user_transaction_by_user ON user_transaction (tr_id);

    CREATE TABLE user_highscore (
        user_id TEXT NOT NULL REFERENCES account,
        user_nation INTEGER NOT NULL,
        user_scenario TEXT NOT NULL,
        user_map TEXT NOT NULL,
        user_score INTEGER NOT NULL,
        user_stars INTEGER NOT NULL,
        PRIMARY KEY (user_id, user_map, user_nation));
    CREATE TABLE user_topscore (
        user_id TEXT NOT NULL REFERENCES account,
        user_nation INTEGER NOT NULL,
        user_scenario TEXT NOT NULL,
        user_map TEXT PRIMARY KEY,
        user_score INTEGER NOT NULL,
        user_stars INTEGER NOT NULL);

    CREATE TABLE user_secure (
        user_id TEXT PRIMARY KEY REFERENCES account,
        secure_code TEXT NOT NULL,
        secure_mail TEXT NOT NULL COLLATE NOCASE,
        secure_typ TEXT NOT NULL,
        requester_id TEXT NOT NULL REFERENCES account,
        expires INTEGER NOT NULL,
        wrong_tries INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX user_secure_by_requester ON user_secure (requester_id);
    CREATE TABLE mail_sent (
        requester_id TEXT NOT NULL,
        address TEXT NOT NULL COLLATE NOCASE,
        sent INTEGER NOT NULL);

    CREATE TABLE versus_match (
        match_id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id TEXT NOT NULL UNIQUE REFERENCES account,
        started INTEGER NOT NULL,
        opponent TEXT NOT NULL,
        opponent_score INTEGER NOT NULL);
)sql",
                                    R"sql(
    ALTER TABLE user_transaction ADD COLUMN tr_time INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX user_transaction_by_time ON user_transaction (tr_id, tr_time);
)sql"};

}  // namespace

Rows::~Rows() {
    // Ends the read even if not all rows were fetched; otherwise the cached statement would stay
    // active until its next use. tryReset() does not throw, which a destructor needs.
    statement_.tryReset();
}

bool Rows::next() {
    return statement_.executeStep();
}

int Rows::number(int column) const {
    return statement_.getColumn(column).getInt();
}

std::int64_t Rows::wideNumber(int column) const {
    return statement_.getColumn(column).getInt64();
}

std::string Rows::text(int column) const {
    // NULL comes back as empty text here and as 0 from the number readers. Use optionalText()
    // where the difference matters.
    return statement_.getColumn(column).getString();
}

std::optional<std::string> Rows::optionalText(int column) const {
    return statement_.isColumnNull(column) ? std::nullopt : std::optional(text(column));
}

Database::Database(const files::Path& file)
    : connection_(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                     kBusyMillis)) {
    // With FULL, a commit has reached the disk when it returns.
    connection_->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

Database::~Database() = default;

Result<std::unique_ptr<Database>> Database::open(const files::Path& file) {
    try {
        std::unique_ptr<Database> database(new Database(file));
        // On failure the object is destroyed with its transaction still open, and closing the
        // connection rolls that back. A half-finished migration thus leaves the file at its old
        // version.
        if (const auto migrated = database->migrate(); !migrated) {
            return failure("{}: {}", file.string(), migrated.error());
        }
        return database;
    } catch (const std::exception& error) {
        return failure("{}: {}", file.string(), error.what());
    }
}

Result<> Database::migrate() {
    // Takes the write lock before the version is read, so two processes that open the file
    // together cannot both apply the same step.
    execute("BEGIN IMMEDIATE");
    const auto version = static_cast<std::size_t>(connection_->execAndGet("PRAGMA user_version").getInt());
    // The version equals the number of steps applied. With two steps, version 1 runs only
    // kMigrations[1] and becomes 2, version 2 runs nothing, and version 3 is refused.
    if (version > kMigrations.size()) return failure("schema version {} needs a newer server", version);
    for (std::size_t step = version; step < kMigrations.size(); ++step) {
        // Runs on the connection because a step holds many statements, while a prepared statement
        // would take only the first.
        connection_->exec(kMigrations[step]);
        connection_->exec(fmt::format("PRAGMA user_version = {}", step + 1));
    }
    execute("COMMIT");
    return {};
}

SQLite::Statement& Database::prepare(Sql sql, Values values) {
    auto& statement = statements_[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*connection_, sql.text);
    // SQLite refuses to bind to a statement that has been stepped and not reset. A reset keeps the
    // old bindings, so callers must pass a value for every parameter, or one from the previous use
    // remains.
    statement->tryReset();
    int index = 0;
    for (const auto& value : values) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            statement->bind(++index, *number);
        } else if (const auto* text = std::get_if<std::string_view>(&value)) {
            // The std::string overload makes SQLite copy the text. The copy is needed because a
            // query is stepped after the call, when a temporary such as the digest in findCaller()
            // is already gone.
            statement->bind(++index, std::string(*text));
        } else {
            // Whatever is neither number nor text is bound as NULL.
            statement->bind(++index);
        }
    }
    return *statement;
}

int Database::execute(Sql sql, Values values) {
    // Returns the number of rows changed, which callers compare with 0 to learn whether an insert
    // took effect or a condition matched.
    return prepare(sql, values).exec();
}

Rows Database::query(Sql sql, Values values) {
    return Rows(prepare(sql, values));
}

std::int64_t Database::lastInsertedId() const {
    // Valid only directly after a successful insert, since the next insert into any table
    // overwrites it. It equals the new key where that is an INTEGER PRIMARY KEY, as device_id is.
    return connection_->getLastInsertRowid();
}

bool Database::inTransaction() const {
    // Asks SQLite instead of keeping a flag, because some errors, such as a full disk, can make
    // SQLite roll back on its own. Autocommit is off exactly while a transaction is open.
    return sqlite3_get_autocommit(connection_->getHandle()) == 0;
}

}  // namespace tarkon::server::store
