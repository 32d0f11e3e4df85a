/*
 * Holds one account's credentials and session and sends its requests to the test server, waiting
 * for each answer unless `send` is used. `signUp` or `logIn` comes before calls that need a
 * session: they store the user id and session, then fetch the token through `profile`.
 */
#include "support/server/test_client.hpp"

#include <ctime>
#include <stdexcept>

#include "base/cipher.hpp"

namespace tarkon::test {
namespace {

constexpr Millis kPatience = 60'000;

template <class Answer>
Answer must(api::Reply<Answer> reply) {
    if (!reply) throw std::runtime_error("the server refused: " + reply.error().error);
    return std::move(*reply);
}

}  // namespace

TestClient::TestClient(const TestServer& server, platform::Network& network)
    : username(cipher::uuid()), password(cipher::toHex(cipher::randomBytes(16))), server_(server), network_(network) {}

void TestClient::signUp() {
    const api::SessionAnswer created = must(call(api::CreateUser{username, password}));
    userId = created.user_id;
    // Has to be set before the next call, whose Authorization header carries it.
    session = created.session;
    must(call(api::InitData{}));
    profile();
}

void TestClient::logIn() {
    const api::SessionAnswer entered = must(call(api::LoginUser{username, password}));
    userId = entered.user_id;
    session = entered.session;
    profile();
}

PlayerData TestClient::profile() {
    PlayerData player = api::makePlayerData(must(call(api::GetUserData{})), std::time(nullptr));
    token = player.token;
    return player;
}

platform::HttpsRequest TestClient::httpsRequest(std::string_view path, std::string body) const {
    return {.url = server_.url() + std::string(path),
            .headers = {{std::string(api::kAccessKeyHeader), server_.accessKey()},
                        {"Authorization", "Bearer " + session},
                        {"Content-Type", "application/json"}},
            .body = std::move(body),
            .timeOut = kPatience,
            .trustedCertificate = server_.certificate()};
}

platform::HttpsResponse TestClient::post(const platform::HttpsRequest& request) {
    platform::HttpsResponse response;
    network_.post(request, [&response](Result<platform::HttpsResponse> arrived) {
        if (arrived) response = std::move(*arrived);
    });
    // Twice the request's own time-out, so a silent server ends the request after 60 seconds and
    // leaves the empty response; the exception is for a network that does not finish even then.
    if (!network_.drain(2 * kPatience)) throw std::runtime_error("the network has stalled");
    return response;
}

}  // namespace tarkon::test
