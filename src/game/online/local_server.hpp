#pragma once

#include <memory>
#include <string>

#include "base/files.hpp"
#include "base/result.hpp"
#include "platform/services/child_process.hpp"

namespace tarkon {

/// Where a game server listens, and what lets the game and the server trust each other.
struct Endpoint {
    std::string address;  ///< "https://host:port"
    std::string accessKey;
    std::string certificate;  ///< In PEM form; empty when the system's authorities vouch for the server.
};

/// The program tarkon-server, running for as long as this object lives. For use on the main thread.
class LocalServer {
public:
    /// Starts it on a free port, and returns without waiting.
    explicit LocalServer(files::Path dataFolder);

    /// Waits until the server listens. One that has ended is started again.
    Result<Endpoint> await();

private:
    void launch();
    [[nodiscard]] Result<Endpoint> readEndpoint() const;

    files::Path dataFolder_;
    Result<std::unique_ptr<platform::ChildProcess>> process_;
    std::string address_;  ///< Empty until the server has told it.
};

}  // namespace tarkon
