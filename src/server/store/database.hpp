#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "base/files.hpp"
#include "base/result.hpp"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

/// The database. All SQL is in this folder. Its functions throw when SQLite fails; `DatabaseThread` then takes back the
/// work that called them.
namespace tarkon::server::store {

/// Seconds of the epoch.
using Time = std::int64_t;

/// The text of a statement. Only a constant converts to it, so no value can get into one.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
};

/// The rows of a query, one at a time. Columns count from 0.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : statement_(statement) {}
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    [[nodiscard]] bool next();

    [[nodiscard]] int number(int column) const;
    [[nodiscard]] std::int64_t wideNumber(int column) const;
    [[nodiscard]] std::string text(int column) const;
    [[nodiscard]] std::optional<std::string> optionalText(int column) const;

private:
    SQLite::Statement& statement_;
};

/// One connection, for one thread at a time.
class Database {
public:
    /// For "?1", "?2" and so on.
    using Values = std::initializer_list<std::variant<std::nullptr_t, std::int64_t, std::string_view>>;

    /// Creates the file or brings its schema up to date. Fails for one that a later server has written.
    static Result<std::unique_ptr<Database>> open(const files::Path& file);

    ~Database();

    /// Returns how many rows it changed.
    int execute(Sql sql, Values values = {});
    [[nodiscard]] Rows query(Sql sql, Values values = {});

    [[nodiscard]] std::int64_t lastInsertedId() const;
    [[nodiscard]] bool inTransaction() const;

private:
    explicit Database(const files::Path& file);

    Result<> migrate();
    SQLite::Statement& prepare(Sql sql, Values values);

    std::unique_ptr<SQLite::Database> connection_;
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
};

}  // namespace tarkon::server::store
