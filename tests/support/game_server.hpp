#pragma once

#include <optional>
#include <string>

#include "game/online/local_server.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::test {

struct ServerOptions {
    /// Members of server.json, as in R"("reviewMode": true)".
    std::string settings;
    /// A folder laid out like content/. Its files are added to the game's own, or replace them.
    files::Path extraContent;
};

/// A real tarkon-server on loopback, with its data in a temporary folder.
class GameServer {
public:
    explicit GameServer(const ServerOptions& options = {});

    void stop() { process_.reset(); }
    /// On the same port and with the same data.
    void start();

    /// Waits for the first start.
    const Endpoint& endpoint();
    [[nodiscard]] files::Path dataFolder() const { return folder_ / "data"; }
    [[nodiscard]] const files::Path& content() const { return content_; }

    /// Runs a statement on the database, and returns the first value of its first row, if any.
    std::string sql(const std::string& statement);

private:
    TempFolder folder_;
    files::Path content_;
    std::optional<LocalServer> process_;
    std::optional<Endpoint> endpoint_;
};

}  // namespace tarkon::test
