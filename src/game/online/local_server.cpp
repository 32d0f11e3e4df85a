/*
 * Runs the game server as a child process and builds an Endpoint from the line it prints and the
 * files in its data folder. Construction only launches; `await` does the waiting, launches again
 * when the process has ended, and returns each failure as a Result.
 */
#include "game/online/local_server.hpp"

#include "base/json.hpp"

namespace tarkon {
namespace {

constexpr std::string_view kReady = "listening on ";
constexpr Millis kStartPatience = 30'000;

/// What the game needs of server.json.
struct ServerFile {
    std::string accessKey;
    std::string certificate = "certificate.pem";
};

void describe(json::Node& node, ServerFile& file) {
    node.required("accessKey", file.accessKey);
    node.field("certificate", file.certificate);
}

}  // namespace

LocalServer::LocalServer(files::Path dataFolder) : dataFolder_(std::move(dataFolder)) {
    launch();
}

void LocalServer::launch() {
    // The old address must go with the old process, or `await` would skip reading the new one's
    // line.
    address_.clear();
    // Port 0 lets the system pick a free port, so the address is known only from what the server
    // prints.
    process_ = platform::ChildProcess::spawn(
        {files::programFolder() / "tarkon-server", {"--data", dataFolder_.string(), "--port", "0"}});
}

Result<Endpoint> LocalServer::await() {
    if (!process_ || (*process_)->exitStatus()) launch();
    if (!process_) return failure("The game server cannot be started: {}", process_.error());
    if (address_.empty()) {
        const std::string line = (*process_)->readLine(kStartPatience).value_or("");
        if (!line.starts_with(kReady)) {
            (*process_)->stop();
            return failure("The game server in {} did not start. The console tells why.", dataFolder_.string());
        }
        address_ = line.substr(kReady.size());
    }
    // Read anew on each call, so a key or certificate that has changed on disk is taken over.
    return readEndpoint();
}

Result<Endpoint> LocalServer::readEndpoint() const {
    const auto text = files::read(dataFolder_ / "server.json");
    if (!text) return failure(text);
    const auto file = json::parse<ServerFile>(*text);
    if (!file) return failure("{}/server.json cannot be read", dataFolder_.string());
    const auto certificate = files::read(dataFolder_ / file->certificate);
    if (!certificate) return failure(certificate);
    return Endpoint{.address = address_, .accessKey = file->accessKey, .certificate = *certificate};
}

}  // namespace tarkon
