/*
 * Runs a server process on a temporary folder. The constructor lays out content and settings
 * before it launches the process and does not wait for it; endpoint() waits on first use and keeps
 * the answer, from which start() takes the port.
 */
#include "support/game_server.hpp"

#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>

namespace tarkon::test {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyPatience = 10'000;

template <class Value>
Value require(Result<Value> result) {
    if (!result) throw std::runtime_error(result.error());
    if constexpr (!std::is_void_v<Value>) return std::move(*result);
}

/// Fills `target` with links to the files of `source`.
void layOver(const fs::path& source, const fs::path& target) {
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (entry.is_directory()) continue;
        const fs::path link = target / entry.path().lexically_relative(source);
        fs::create_directories(link.parent_path());
        // A link cannot be created over an existing one. Removing it leaves the file it points to
        // untouched.
        fs::remove(link);
        fs::create_symlink(entry.path(), link);
    }
}

}  // namespace

GameServer::GameServer(const ServerOptions& options) : content_(files::resourceFolder() / "content") {
    if (!options.extraContent.empty()) {
        // The game's files go first, so that the extra ones replace them.
        layOver(content_, folder_ / "content");
        content_ = folder_ / "content";
        layOver(options.extraContent, content_);
    }
    fs::create_directory(dataFolder());
    require(files::write(dataFolder() / "server.json",
                         fmt::format(R"({{"content": "{}"{}{}}})", content_.string(),
                                     options.settings.empty() ? "" : ", ", options.settings)));
    process_.emplace(dataFolder());
}

const Endpoint& GameServer::endpoint() {
    if (!endpoint_) endpoint_ = require(process_.value().await());
    return *endpoint_;
}

void GameServer::start() {
    // The last colon is the one before the port; a scheme has a colon too.
    const std::string& address = endpoint().address;
    process_.emplace(dataFolder(), std::stoi(address.substr(address.rfind(':') + 1)));
    require(process_->await());
}

std::string GameServer::sql(const std::string& statement) {
    // Waits until the server is up, as the database is opened without being created.
    endpoint();
    SQLite::Database database((dataFolder() / "tarkonVosk.db").string(), SQLite::OPEN_READWRITE, kBusyPatience);
    SQLite::Statement query(database, statement);
    // A statement without rows is still carried out, and gives an empty string.
    return query.executeStep() ? query.getColumn(0).getString() : "";
}

}  // namespace tarkon::test
