/*
 * Gives the server tests their common ground: a fixture with a running server, a network and one
 * signed-up player, and helpers that boil a reply down to a status or an error text. The player
 * signs up as the fixture is built, and the teardown stops the server and checks its exit value.
 * Tests that write their own bytes take a request's head from here and finish it themselves.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "profile/api/campaigns.hpp"
#include "profile/api/matches.hpp"
#include "profile/api/purchases.hpp"
#include "support/server/test_client.hpp"

namespace tarkon::test {

inline constexpr Millis kPatience = 120'000;
inline constexpr int kAccepted = 200;

// A successful reply carries no error to ask, so it counts as 200; a failed one gives the status
// in its error.
template <class Answer>
int statusOf(const api::Reply<Answer>& reply) {
    return reply ? kAccepted : reply.error().status;
}

template <class Answer>
std::string errorOf(const api::Reply<Answer>& reply) {
    return reply ? "" : reply.error().error;
}

/// The head of a request as the game sends it, without its end.
inline std::string headOf(const platform::HttpsRequest& request, std::string_view path) {
    // `Connection: close` matters to callers that read until the server hangs up. They still have
    // to add the length or encoding and the blank line.
    std::string head = fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n", path);
    for (const auto& [name, value] : request.headers) head += fmt::format("{}: {}\r\n", name, value);
    return head;
}

/// A running server with one player. It must end cleanly, which under the sanitizers means without a finding.
class ServerTest : public testing::Test {
protected:
    explicit ServerTest(const TestServerOptions& options = {}) : server(options) { player.signUp(); }

    void TearDown() override { EXPECT_EQ(server.stop(), 0); }

    TestClient newPlayer() {
        TestClient client(server, network);
        client.signUp();
        return client;
    }

    /// One sound request of every kind that needs a session, naming `client`'s account, as path and body.
    static std::vector<std::pair<std::string, std::string>> everyRequest(const TestClient& client);

    // The order counts: `player` is built from the two members above it and is destroyed before
    // them.
    TestServer server;
    platform::Network network;
    TestClient player{server, network};
};

inline std::vector<std::pair<std::string, std::string>> ServerTest::everyRequest(const TestClient& client) {
    // The pack expands inside braces, so the pairs come out in the order of the arguments.
    const auto all = [&client]<class... Request>(const Request&... request) {
        return std::vector{std::pair(std::string(Request::kPath), client.bodyOf(request))...};
    };
    using namespace api;
    return all(GetUser{client.userId}, AppOpened{}, GetUserData{}, InitData{}, ResetAccount{}, UpdateUserBasic{},
               InsertTransaction{}, InsertSecureCode{.secureMail = "a@example.org"},
               VerifyAccount{"a@example.org", "123 456"}, GetChangeLog{"1_2_7_02"},
               UpdateUserGeneral{.generalId = 1, .generalData = {GeneralRecord{}}}, AddNewSkill{.generalId = 1},
               HireUserGeneral{.generalId = 1}, GraduateUserGeneral{.generalId = 1}, UpdateUserScience{.artId = 3},
               GetScenario{}, ShowConquestMaps{}, GetGameEventData{.scenario = "poland"},
               SetGameRound{.scenario = "poland", .nodeID = 1, .nation = 2, .stars = 3},
               SetGameEventOffer{.scenario = "poland", .nodeID = 5, .data = PlayerBasic{}},
               InsertHighscore{.scenario = "poland", .map = "polen_1", .nation = 2}, GetHighscore{},
               UpgradeSlot{.action = {.slotId = 1, .slotTyp = SlotTyp::general, .generalId = 1, .unitId = 1}},
               CheckVersusMatch{}, GetVersusMatch{}, EndVersusMatch{.matchID = 1});
}

}  // namespace tarkon::test
