#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/network.hpp"
#include "profile/api/account.hpp"
#include "support/server/test_server.hpp"

namespace tarkon::test {

/// One device that talks to a `TestServer` over HTTPS. A request's empty `userID` and `token` are filled in.
class TestClient {
public:
    /// Clients that share a `network` can have requests under way together.
    TestClient(const TestServer& server, platform::Network& network);

    /// Makes a new account with a profile and logs in to it. Throws when that fails.
    void signUp();
    /// Logs in with `username` and `password` and fetches the token. Throws when that fails.
    void logIn();
    /// The profile as a login would show it now. Renews `token`.
    PlayerData profile();

    [[nodiscard]] platform::HttpsRequest httpsRequest(std::string_view path, std::string body) const;

    /// Waits for the response; one that does not come has the status 0.
    platform::HttpsResponse post(const platform::HttpsRequest& request);
    platform::HttpsResponse post(std::string_view path, std::string body) {
        return post(httpsRequest(path, std::move(body)));
    }

    template <class Request>
    [[nodiscard]] std::string bodyOf(Request request) const {
        if constexpr (requires { request.userID; }) {
            if (request.userID.empty()) request.userID = userId;
        }
        if constexpr (requires { request.token; }) {
            if (request.token.empty()) request.token = token;
        }
        return json::dump(request);
    }

    template <class Request>
    api::Reply<typename Request::Answer> call(const Request& request) {
        return api::readReply<typename Request::Answer>(post(Request::kPath, bodyOf(request)).body);
    }

    /// Does not wait: `onReply` runs when the network is drained.
    template <class Request>
    void send(const Request& request, std::function<void(api::Reply<typename Request::Answer>)> onReply) {
        network_.post(httpsRequest(Request::kPath, bodyOf(request)),
                      [onReply = std::move(onReply)](const Result<platform::HttpsResponse>& response) {
                          onReply(api::readReply<typename Request::Answer>(response ? response->body : ""));
                      });
    }

    std::string username;
    std::string password;
    std::string userId;
    std::string session;
    std::string token;

private:
    const TestServer& server_;
    platform::Network& network_;
};

}  // namespace tarkon::test
