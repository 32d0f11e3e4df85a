#include "server/fixture.hpp"

namespace tarkon::test {
namespace {

using namespace api;
using testing::ElementsAre;
using testing::Key;

class Campaigns : public ServerTest {
protected:
    Reply<RewardAnswer> win(int nodeId, int stars, NationId nation = 2) {
        return player.call(SetGameRound{.scenario = "poland", .nodeID = nodeId, .nation = nation, .stars = stars});
    }
    Reply<RewardAnswer> take(int nodeId, const char* scenario = "poland") {
        return player.call(SetGameEventOffer{.scenario = scenario, .nodeID = nodeId});
    }
};

TEST_F(Campaigns, AResultIsPaidOnceFromTheServersOwnRecord) {
    // 300 and 100 coins, shared out one by one.
    const RewardAnswer first = win(1, 1).value();
    EXPECT_EQ(first.user_basic->coins, 20 + 6);
    EXPECT_EQ(first.user_userGeneral->size(), 1U);

    for (int repeat = 0; repeat < 8; ++repeat) {
        player.send(SetGameRound{.scenario = "poland", .nodeID = 1, .nation = 2, .stars = 5, .oldStars = 0},
                    [](const auto& reply) { EXPECT_EQ(reply.value().user_basic->coins, 150 + 50); });
    }
    ASSERT_TRUE(network.drain(kPatience));
    ASSERT_TRUE(win(1, 3));

    const PlayerData after = player.profile();
    EXPECT_EQ(after.basic.coins, 200);
    EXPECT_EQ(after.basic.polandCoins, 30);
    EXPECT_EQ(after.basic.medals, 15);
    EXPECT_FALSE(after.basic.tutorial);
    EXPECT_THAT(after.userGeneral, ElementsAre(testing::_, testing::Field(&GeneralRecord::id, 5)));
    EXPECT_THAT(player.call(GetScenario{}).value().result, ElementsAre(ScenarioProgress{"poland", "polen_1", 2, 5}));
}

TEST_F(Campaigns, EachNationHasItsOwnResultAndNoLockStandsInItsWay) {
    EXPECT_EQ(win(2, 6, 26).value().user_basic->coins, 300);
    EXPECT_EQ(win(2, 3, 2).value().user_basic->coins, 360);
    ASSERT_TRUE(player.call(SetGameRound{.scenario = "tutorial", .nodeID = 1, .nation = 14, .stars = 6}));
    EXPECT_THAT(player.call(GetGameEventData{.scenario = "poland"}).value().result,
                ElementsAre(ScenarioProgress{"poland", "polen_4", 2, 3}, ScenarioProgress{"poland", "polen_4", 26, 6}));

    EXPECT_EQ(statusOf(win(1, 7)), status::kBadRequest);
    EXPECT_EQ(statusOf(win(1, -1)), status::kBadRequest);
    EXPECT_EQ(statusOf(win(1, 6, 26)), status::kBadRequest);
    EXPECT_EQ(statusOf(win(3, 6)), status::kNotFound);
    EXPECT_EQ(statusOf(win(99, 6)), status::kNotFound);
}

TEST_F(Campaigns, AConquestCardIsFoundByItsMapAndPaysIntoTheConquestPath) {
    EXPECT_THAT(player.call(GetScenario{}).value().eventTable,
                ElementsAre(Key("conquer"), Key("poland"), Key("tutorial"), Key("versus")));
    const GameEventConfig config =
        player.call(GetGameEventData{.scenario = "conquer", .map = "revolution_1"}).value().eventTable.config;
    ASSERT_TRUE(player.call(
        SetGameRound{.scenario = config.eventName, .map = config.eventMap, .nodeID = 1, .nation = 21, .stars = 4}));

    const ConquestData cards = player.call(ShowConquestMaps{}).value();
    EXPECT_THAT(cards.eventTable, ElementsAre(Key("revolution_1")));
    EXPECT_THAT(cards.result, ElementsAre(ScenarioProgress{"conquer", "revolution_1", 21, 4}));
    EXPECT_EQ(take(1, "conquer").value().user_basic->medals, 100);
    EXPECT_FALSE(take(1, "revolution_1"));
}

TEST_F(Campaigns, AnOfferNeedsItsPredecessorItsPriceAndATurnLeft) {
    EXPECT_EQ(errorOf(take(3)), "The offer is locked");
    ASSERT_TRUE(win(1, 1));
    EXPECT_EQ(errorOf(take(3)), "The offer is locked");
    ASSERT_TRUE(win(1, 2));
    EXPECT_EQ(errorOf(take(3)), kNotEnoughFunds);
    ASSERT_TRUE(win(1, 6));
    EXPECT_EQ(errorOf(take(4)), "The offer is locked");

    PlayerBasic sent;
    sent.music = 1;
    sent.polandCoins = 9999;
    const RewardAnswer first = player.call(SetGameEventOffer{.scenario = "poland", .nodeID = 3, .data = sent}).value();
    EXPECT_EQ(first.user_basic->polandCoins, 40);
    EXPECT_EQ(first.user_basic->music, 1);
    EXPECT_EQ(first.user_highlight->reward->science, 100);
    EXPECT_EQ(take(3).value().user_basic->science, 200);
    EXPECT_EQ(errorOf(take(3)), "The offer is used up");

    const PlayerBasic elite = take(4).value().user_basic.value();
    EXPECT_EQ(elite.researchLevel(5001), 1);
    EXPECT_EQ(elite.freeTrain, 2);
    for (const int closed : {1, 4, 8, 9, 10}) EXPECT_EQ(statusOf(take(closed)), status::kRefused) << closed;
    EXPECT_THAT(player.call(GetGameEventData{.scenario = "poland"}).value().eventDone,
                ElementsAre(EventDoneEntry{3, 2}, EventDoneEntry{4, 1}));
}

TEST_F(Campaigns, AResetOfferLetsTheVideosBeWatchedAgain) {
    ASSERT_TRUE(take(5));
    ASSERT_TRUE(take(5));
    EXPECT_FALSE(take(5));
    EXPECT_EQ(take(6).value().user_basic->premium, 2);
    EXPECT_EQ(take(5).value().user_basic->premium, 7);

    for (int exchange = 0; exchange < 7; ++exchange) ASSERT_TRUE(take(7));
    EXPECT_EQ(errorOf(take(7)), kNotEnoughFunds);
    EXPECT_EQ(player.profile().basic.coins, 350);
}

TEST_F(Campaigns, AMissingGraphIsEmptyAndABrokenOneIsRefusedByName) {
    server.stop();
    ASSERT_TRUE(
        files::write(server.content() / "campaign/norway.json",
                     R"({"config": {"eventName": "norway"}, "node": [{"id": 1, "image": "a", "oldNode": 1}]})"));
    server.start();

    const GameEventTable missing = player.call(GetGameEventData{.scenario = "france"}).value().eventTable;
    EXPECT_EQ(missing.config.eventName, "france");
    EXPECT_TRUE(missing.node.empty());
    EXPECT_THAT(errorOf(player.call(GetGameEventData{.scenario = "norway"})),
                testing::StartsWith("campaign/norway.json: node 1: "));
    EXPECT_FALSE(player.call(GetScenario{}).value().eventTable.contains("norway"));
}

TEST_F(Campaigns, AHighscoreIsReplacedOnlyByOneAsGoodInScoreAndStars) {
    TestClient rival = newPlayer();
    const auto report = [](TestClient& client, int score, int stars, NationId nation = 2) {
        return client.call(
            InsertHighscore{.scenario = "poland", .map = "polen_1", .nation = nation, .score = score, .stars = stars});
    };
    const auto rows = [this] { return player.call(GetHighscore{.scenario = "poland"}).value().result; };
    const auto row = [](NationId nation, int score, int stars, int top) {
        return HighscoreRow{"poland", "polen_1", nation, score, stars, top};
    };

    ASSERT_TRUE(report(player, 100, 3));
    ASSERT_TRUE(report(player, 120, 2));
    ASSERT_TRUE(report(player, 90, 6));
    EXPECT_THAT(rows(), ElementsAre(row(2, 100, 3, 100)));

    ASSERT_TRUE(report(player, 120, 3));
    ASSERT_TRUE(report(player, 10, 1, 26));
    ASSERT_TRUE(report(rival, 500, 4));
    EXPECT_THAT(rows(), ElementsAre(row(2, 120, 3, 500), row(26, 10, 1, 500)));

    EXPECT_EQ(statusOf(report(player, 900, 7)), status::kBadRequest);
    EXPECT_TRUE(player.call(GetHighscore{.scenario = "norway"}).value().result.empty());
    EXPECT_TRUE(player.call(GetScenario{}).value().result.empty());
}

}  // namespace
}  // namespace tarkon::test
