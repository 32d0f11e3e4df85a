/*
 * Plays campaign graphs through the server and checks what it pays, unlocks and records for
 * results, offers, conquest cards and highscores. The tests build up progress by winning nodes in
 * order, because a win feeds the later steps: it opens further nodes and offers, brings funds and
 * a date, and sets the limit for highscores. Values sent by the client are set against the
 * server's own record throughout, and some tests edit rows or content files to reach states that
 * play alone does not produce.
 */
#include "server/fixture.hpp"

namespace tarkon::test {
namespace {

using namespace api;
using testing::ElementsAre;
using testing::Key;

// Both helpers return the raw reply, so a test can look at either the value or the error. The
// default nation 2 is one that node 1 of the poland graph accepts.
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
        // The eight requests are sent without waiting for one another, and each claims oldStars 0.
        // Whichever is handled first pays the step from 26 to 200 coins, which is 174; the others
        // must find 5 stars on record and add nothing.
        player.send(SetGameRound{.scenario = "poland", .nodeID = 1, .nation = 2, .stars = 5, .oldStars = 0},
                    [](const auto& reply) { EXPECT_EQ(reply.value().user_basic->coins, 150 + 50); });
    }
    // All replies have to be in before the next call, or the profile could be read while results
    // are still being handled.
    ASSERT_TRUE(network.drain(kPatience));
    // A weaker result than the recorded 5 stars is accepted but changes nothing, as the progress
    // entry at the end shows.
    ASSERT_TRUE(win(1, 3));

    const PlayerData after = player.profile();
    EXPECT_EQ(after.basic.coins, 200);
    EXPECT_EQ(after.basic.polandCoins, 30);
    EXPECT_EQ(after.basic.medals, 15);
    EXPECT_FALSE(after.basic.tutorial);
    EXPECT_THAT(after.userGeneral, ElementsAre(testing::_, testing::Field(&GeneralRecord::id, 5)));
    EXPECT_THAT(player.call(GetScenario{}).value().result, ElementsAre(ScenarioProgress{"poland", "polen_1", 2, 5}));
}

TEST_F(Campaigns, OnlyAnOpenNodePaysAndItsResultBringsTheMapsDate) {
    EXPECT_EQ(errorOf(win(2, 6, 26)), "The map is locked") << "its predecessor is not done";
    EXPECT_EQ(player.profile().basic.coins, 0);

    // This win lifts both barriers of node 2 at once: its predecessor now has a result, and the
    // year reaches 1939.08.
    EXPECT_EQ(win(1, 2).value().user_basic->year, 1939.08) << "the date of polen_1";
    PlayerBasic sent = player.profile().basic;
    sent.promotionYear = sent.year;
    // promotionYear is accepted here because it does not exceed the year that the server has
    // already recorded.
    ASSERT_TRUE(player.call(UpdateUserBasic{.basic = sent}));
    EXPECT_EQ(player.profile().basic.promotionYear, 1939.08) << "the device may mark the new units as shown";

    const int before = player.profile().basic.coins;
    // Nations are paid separately on the same map. Nation 26 earns 300 with 6 stars, then nation 2
    // earns 60 with 3 stars, giving 360 over the starting value.
    EXPECT_EQ(win(2, 6, 26).value().user_basic->coins, before + 300);
    EXPECT_EQ(win(2, 3, 2).value().user_basic->coins, before + 360);
    EXPECT_EQ(player.profile().basic.year, 1939.09);
    // A result in another campaign is added so that the list below also proves that the answer is
    // limited to the scenario asked for.
    ASSERT_TRUE(player.call(SetGameRound{.scenario = "tutorial", .nodeID = 1, .nation = 14, .stars = 6}));
    EXPECT_THAT(player.call(GetGameEventData{.scenario = "poland"}).value().result,
                ElementsAre(ScenarioProgress{"poland", "polen_1", 2, 2}, ScenarioProgress{"poland", "polen_4", 2, 3},
                            ScenarioProgress{"poland", "polen_4", 26, 6}));

    EXPECT_EQ(statusOf(win(1, 7)), status::kBadRequest);
    EXPECT_EQ(statusOf(win(1, -1)), status::kBadRequest);
    // Nation 26 may play node 2 but not node 1, so this is a bad request even though the stars are
    // in range.
    EXPECT_EQ(statusOf(win(1, 6, 26)), status::kBadRequest);
    // Node 3 exists in the graph but is an offer, so as a map it is not found, just like the
    // unknown node 99.
    EXPECT_EQ(statusOf(win(3, 6)), status::kNotFound);
    EXPECT_EQ(statusOf(win(99, 6)), status::kNotFound);
}

TEST_F(Campaigns, AMapThatWaitsForItsYearStaysLocked) {
    // Writing the stars straight into the row satisfies the predecessor without the date that a
    // real win would bring, which isolates the year as the remaining lock.
    server.sql("UPDATE user_data SET user_scenario = json_set(user_scenario, '$.poland.polen_1', 2)");
    EXPECT_EQ(errorOf(win(2, 6, 26)), "The map is locked") << "polen_1 won behind the server's back brings no date";
    server.sql("UPDATE user_data SET user_basic = json_set(user_basic, '$.year', 1939.08)");
    EXPECT_TRUE(win(2, 6, 26));
}

TEST_F(Campaigns, AConquestCardIsFoundByItsMapAndPaysIntoTheConquestPath) {
    EXPECT_THAT(player.call(GetScenario{}).value().eventTable,
                ElementsAre(Key("conquer"), Key("poland"), Key("tutorial"), Key("versus")));
    const GameEventConfig config =
        player.call(GetGameEventData{.scenario = "conquer", .map = "revolution_1"}).value().eventTable.config;
    const auto winCard = [&] {
        // The scenario and map names come from the config found by map name, so the test also
        // proves that these values lead back to the card.
        return player.call(
            SetGameRound{.scenario = config.eventName, .map = config.eventMap, .nodeID = 1, .nation = 21, .stars = 4});
    };
    EXPECT_EQ(errorOf(winCard()), "The map is locked") << "the card opens with a result on spain_3";
    for (int node = 1; node <= 3; ++node) {
        // The card depends on progress in a different campaign: the three tutorial nodes are won
        // in order until spain_3 has its result.
        ASSERT_TRUE(player.call(SetGameRound{.scenario = "tutorial", .nodeID = node, .nation = 14, .stars = 2}));
    }
    ASSERT_TRUE(winCard());

    const ConquestData cards = player.call(ShowConquestMaps{}).value();
    EXPECT_THAT(cards.eventTable, ElementsAre(Key("revolution_1")));
    EXPECT_THAT(cards.result, testing::Contains(ScenarioProgress{"conquer", "revolution_1", 21, 4}));
    // The reward is claimed under "conquer", where the result is also stored. The map name is not
    // a scenario for offers, so the next line must fail.
    EXPECT_EQ(take(1, "conquer").value().user_basic->medals, 100);
    EXPECT_FALSE(take(1, "revolution_1"));
}

TEST_F(Campaigns, AnOfferNeedsItsPredecessorItsPriceAndATurnLeft) {
    EXPECT_EQ(errorOf(take(3)), "The offer is locked");
    ASSERT_TRUE(win(1, 1));
    // One star on node 1 is not enough to open offer 3. With two stars the error changes to
    // missing funds, which shows that the lock is checked before the price.
    EXPECT_EQ(errorOf(take(3)), "The offer is locked");
    ASSERT_TRUE(win(1, 2));
    EXPECT_EQ(errorOf(take(3)), kNotEnoughFunds);
    ASSERT_TRUE(win(1, 6));
    EXPECT_EQ(errorOf(take(4)), "The offer is locked");

    PlayerBasic sent;
    sent.music = 1;
    // The client claims 9999 polandCoins along with a music setting. The answer keeps the setting
    // but counts the coins from the server's record, leaving 40 after the price.
    sent.polandCoins = 9999;
    const RewardAnswer first = player.call(SetGameEventOffer{.scenario = "poland", .nodeID = 3, .data = sent}).value();
    EXPECT_EQ(first.user_basic->polandCoins, 40);
    EXPECT_EQ(first.user_basic->music, 1);
    EXPECT_EQ(first.user_highlight->reward->science, 100);
    // The second turn brings science from 100 to 200 and the third is refused, so this offer has
    // two turns.
    EXPECT_EQ(take(3).value().user_basic->science, 200);
    EXPECT_EQ(errorOf(take(3)), "The offer is used up");

    const PlayerBasic elite = take(4).value().user_basic.value();
    EXPECT_EQ(elite.researchLevel(5001), 1);
    EXPECT_EQ(elite.freeTrain, 2);
    // Node 1 is a map rather than an offer, and offer 4 has had its single turn; these and the
    // other nodes listed get the same refusal.
    for (const int closed : {1, 4, 8, 9, 10}) EXPECT_EQ(statusOf(take(closed)), status::kRefused) << closed;
    EXPECT_THAT(player.call(GetGameEventData{.scenario = "poland"}).value().eventDone,
                ElementsAre(EventDoneEntry{3, 2}, EventDoneEntry{4, 1}));
}

TEST_F(Campaigns, AResetOfferLetsTheVideosBeWatchedAgain) {
    ASSERT_TRUE(take(5));
    ASSERT_TRUE(take(5));
    EXPECT_FALSE(take(5));
    // Offer 6 gives offer 5 its turns back, as the third attempt failed just before and the next
    // one succeeds, raising premium from 2 to 7.
    EXPECT_EQ(take(6).value().user_basic->premium, 2);
    EXPECT_EQ(take(5).value().user_basic->premium, 7);

    // Seven exchanges bring 350 coins, 50 each. The eighth fails for lack of funds and not because
    // the offer is used up, so the premium balance is what ends the series.
    for (int exchange = 0; exchange < 7; ++exchange) ASSERT_TRUE(take(7));
    EXPECT_EQ(errorOf(take(7)), kNotEnoughFunds);
    EXPECT_EQ(player.profile().basic.coins, 350);
}

TEST_F(Campaigns, AMissingGraphIsEmptyAndABrokenOneIsRefusedByName) {
    server.stop();
    // Node 1 names itself in oldNode. The file is written while the server is stopped, and start()
    // still succeeds, unlike with damaged settings; the error appears only when this campaign is
    // requested.
    ASSERT_TRUE(
        files::write(server.content() / "campaign/norway.json",
                     R"({"config": {"eventName": "norway"}, "node": [{"id": 1, "image": "a", "oldNode": 1}]})"));
    server.start();

    const GameEventTable missing = player.call(GetGameEventData{.scenario = "france"}).value().eventTable;
    EXPECT_EQ(missing.config.eventName, "france");
    EXPECT_TRUE(missing.node.empty());
    EXPECT_THAT(errorOf(player.call(GetGameEventData{.scenario = "norway"})),
                testing::StartsWith("campaign/norway.json: node 1: "));
    // The overview of campaigns leaves the broken graph out instead of failing, so the other
    // campaigns stay reachable.
    EXPECT_FALSE(player.call(GetScenario{}).value().eventTable.contains("norway"));
}

TEST_F(Campaigns, AHighscoreIsReplacedOnlyByOneAsGoodInScoreAndStars) {
    TestClient rival = newPlayer();
    for (TestClient* client : {&player, &rival}) {
        // Both players need a recorded result first, since a highscore may not claim more stars
        // than the record holds; 4 covers every report on polen_1 below that is meant to be
        // accepted.
        ASSERT_TRUE(client->call(SetGameRound{.scenario = "poland", .nodeID = 1, .nation = 2, .stars = 4}));
    }
    ASSERT_TRUE(player.call(SetGameRound{.scenario = "poland", .nodeID = 2, .nation = 26, .stars = 1}));
    const auto report = [](TestClient& client, int score, int stars, NationId nation = 2, const char* map = "polen_1") {
        return client.call(
            InsertHighscore{.scenario = "poland", .map = map, .nation = nation, .score = score, .stars = stars});
    };
    const auto rows = [this] { return player.call(GetHighscore{.scenario = "poland"}).value().result; };
    const auto row = [](NationId nation, int score, int stars, int top, std::string map = "polen_1") {
        return HighscoreRow{"poland", std::move(map), nation, score, stars, top};
    };

    ASSERT_TRUE(report(player, 100, 3));
    // 120 points with 2 stars and 90 points with 4 each beat 100 with 3 in one value but fall
    // short in the other. Both calls succeed, yet neither changes the row or its top score.
    ASSERT_TRUE(report(player, 120, 2));
    ASSERT_TRUE(report(player, 90, 4));
    EXPECT_THAT(rows(), ElementsAre(row(2, 100, 3, 100)));

    ASSERT_TRUE(report(player, 120, 3));
    ASSERT_TRUE(report(player, 0, 1, 26, "polen_4")) << "the map has no turns for nation 26, which so scores nothing";
    ASSERT_TRUE(report(rival, 500, 4));
    // The last column is the best score of any player: 500 from the rival on polen_1, next to the
    // player's own 120.
    EXPECT_THAT(rows(), ElementsAre(row(2, 120, 3, 500), row(26, 0, 1, 0, "polen_4")));

    EXPECT_EQ(statusOf(report(player, 900, 7)), status::kBadRequest);
    EXPECT_TRUE(player.call(GetHighscore{.scenario = "norway"}).value().result.empty());
}

/// The top score of a map cannot be had without playing it: every part of a result that the server can know is
/// checked against its own record and the map's own rule of scoring.
TEST_F(Campaigns, AHighscoreThatCannotHaveBeenPlayedIsRefused) {
    ASSERT_TRUE(win(1, 3));
    const auto report = [this](const InsertHighscore& score) { return player.call(score); };
    const InsertHighscore genuine{.scenario = "poland", .map = "polen_1", .nation = 2, .score = 3000, .stars = 3};
    ASSERT_TRUE(report(genuine));

    struct Case {
        const char* what;
        InsertHighscore score;
        int status;
    };
    // Each case copies the genuine score and changes a single field, so the expected status can
    // have only one cause.
    const auto with = [&genuine](auto change) {
        InsertHighscore score = genuine;
        change(score);
        return score;
    };
    // A nation or campaign that does not fit the map is a bad request. Claims that fit the graph
    // but contradict the player's record or the possible range of scores are refused.
    const Case cases[] = {
        {"more stars than on record", with([](auto& s) { s.stars = 4; }), status::kRefused},
        {"a nation that the map does not offer", with([](auto& s) { s.nation = 26; }), status::kBadRequest},
        {"another campaign", with([](auto& s) { s.scenario = "tutorial"; }), status::kBadRequest},
        {"a map not yet won", with([](auto& s) { s.map = "polen_4"; }), status::kRefused},
        {"a score beyond what the map yields", with([](auto& s) { s.score = 2'000'000'000; }), status::kRefused},
        {"a negative score", with([](auto& s) { s.score = -5; }), status::kRefused},
    };
    for (const Case& each : cases) EXPECT_EQ(statusOf(report(each.score)), each.status) << each.what;

    // An unknown map is not an error: the call succeeds and reports 0 rows written.
    EXPECT_EQ(report(with([](auto& s) { s.map = "made_up"; })).value().rows, 0) << "a map of no graph keeps no score";
    // Both tables are checked after all the cases, because a refused score must reach neither the
    // player's own list nor the shared top scores.
    EXPECT_THAT(server.sql("SELECT user_map || ' ' || user_score FROM user_highscore"), ElementsAre("polen_1 3000"));
    EXPECT_THAT(server.sql("SELECT user_map || ' ' || user_score FROM user_topscore"), ElementsAre("polen_1 3000"));
}

}  // namespace
}  // namespace tarkon::test
