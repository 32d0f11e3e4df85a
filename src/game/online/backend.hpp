#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/app/settings.hpp"
#include "game/online/local_server.hpp"
#include "platform/services/network.hpp"
#include "profile/api/reply.hpp"

namespace tarkon {

/// The line to the game server. Requests go out one at a time, so the server sees them in the order in which they were
/// made. Each is answered once, from a later `poll`.
class Backend {
public:
    template <class Request>
    using OnReply = std::function<void(api::Reply<typename Request::Answer>)>;

    /// Talks to `ownServer` if there is one, else to the deployment of the settings.
    Backend(const Settings& settings, files::Path documents, std::unique_ptr<LocalServer> ownServer,
            std::function<void()> wake);

    /// Needed before the first request. Starts the game's own server again if it has ended.
    [[nodiscard]] Result<> locateServer();
    /// The token of a login, which all later requests carry.
    void setSession(std::string session) { session_ = std::move(session); }

    template <class Request>
    void send(const Request& request, OnReply<Request> onReply) {
        enqueue({Request::kPath, json::dump(request), [onReply = std::move(onReply)](const Body& body) {
                     onReply(body.and_then(api::readReply<typename Request::Answer>));
                 }});
    }

    /// Tells within ten seconds whether the probe's host takes a connection.
    void checkNetworkConnection(std::function<void(bool connected)> onAnswer);

    void poll() { network_.poll(); }
    [[nodiscard]] bool idle() const { return network_.idle(); }
    /// Blocks until all is answered. False when `limit` of real time was not enough.
    bool drain(Millis limit) { return network_.drain(limit); }
    /// For the end of the run: sends what is waiting, for `limit` at most, and tells nobody the answers.
    void finish(Millis limit);

private:
    using Body = api::Reply<std::string>;

    struct Call {
        std::string_view path;
        std::string body;
        std::function<void(const Body&)> onBody;
    };

    [[nodiscard]] Result<Endpoint> deploymentEndpoint() const;
    void enqueue(Call call);
    void sendNext();
    void answer(const Result<platform::HttpsResponse>& response);

    const Settings& settings_;
    files::Path documents_;
    std::unique_ptr<LocalServer> ownServer_;
    Endpoint endpoint_;
    std::string session_;
    std::deque<Call> calls_;  ///< The first is under way.
    bool finishing_ = false;
    platform::Network network_;
};

}  // namespace tarkon
