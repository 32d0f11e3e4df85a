/*
 * Checks an event's node graph from its JSON form to what a player gets to see. Many cases parse a
 * small table through one helper whose first node is fixed, add the nodes under test, and hand the
 * table to the settling, layout, filter, check or text functions. Progress goes in as plain result
 * records, so a player's history takes a line or two. Faults show at two stages: a table with a
 * broken structure fails to parse, while one that parses may still be reported by the campaign and
 * text checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.hpp"
#include "profile/campaign_check.hpp"
#include "profile/node_graph.hpp"
#include "profile/node_texts.hpp"

namespace tarkon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum NodeStatus;

/// Node 1 is an open map for the nations 2 and 5 that needs two stars.
Result<GameEventTable> tableWith(std::string_view furtherNodes) {
    // Doubled braces come out as single ones, and only the last pair is filled in. A comma already
    // stands before it, so the argument has to hold at least one node object, and further nodes
    // bring their own commas.
    return json::parse<GameEventTable>(fmt::format(
        R"({{"config": {{"eventName": "poland", "eventCoins": "polandCoins", "nodeSpaceTop": 60}}, "node": [
              {{"id": 1, "image": "a", "status": "visible", "map": "polen_1", "mapTyp": "campaign",
                "choosenNation": [2, 5], "mapMinimumStars": 2, "reward": {{"coins": 300}}}}, {}]}})",
        furtherNodes));
}

// Node 3 hangs behind node 2 and node 2 behind node 1, so the chain opens one link at a time.
constexpr std::string_view kTwoOffers = R"(
    {"id": 2, "image": "a", "oldNode": 1, "position": "twothirdTop", "rewardModi": "offer", "offerCost": 5},
    {"id": 3, "image": "a", "oldNode": 2, "position": "halfbottom", "rewardModi": "offer", "offerCost": 5})";

ScenarioProgress result(NationId nation, int stars) {
    return {"poland", "polen_1", nation, stars};
}

// Takes the data by value: settling works on a copy, so a test can go on changing its own
// unsettled data and ask again.
std::vector<NodeStatus> statesOf(GameEventData data) {
    settleNodes(data);
    std::vector<NodeStatus> states;
    for (const GameEventNode& node : data.eventTable.node) states.push_back(node.status.value());
    return states;
}

TEST(NodeGraph, ResultsAndTakenOffersOpenTheNodesBehindThem) {
    GameEventData data{.result = {result(2, 1)}, .eventTable = tableWith(kTwoOffers).value()};
    // One star from nation 2 falls short of the two that node 1 asks for, and nation 5 has none.
    EXPECT_THAT(statesOf(data), ElementsAre(visible, locked, locked));
    data.result = {result(2, 6), result(5, 3), result(9, 2)};
    EXPECT_THAT(statesOf(data), ElementsAre(done, visible, locked));
    // The entry for 77 names no node of the table, and the states come out as if it were absent.
    data.eventDone = {{2, 1}, {77, 1}};
    EXPECT_THAT(statesOf(data), ElementsAre(done, done, visible));
    // Node 2 stays done, yet with its id in nodeDone the node behind it is locked again.
    data.eventTable.nodeDone = 2;
    EXPECT_THAT(statesOf(data), ElementsAre(done, done, locked));

    // The calls above settled copies; only this one fills in the nodes of data itself, which the
    // next lines read.
    settleNodes(data);
    // The two stars of nation 9 are left out because node 1 does not list that nation. The badge
    // holds 3, the lower of 6 and 3, not their sum.
    EXPECT_EQ(data.eventTable.node[0].stars, (std::map<NationId, int>{{2, 6}, {5, 3}}));
    EXPECT_EQ(data.eventTable.node[0].badgeStars, 3);
    EXPECT_EQ(data.eventTable.node[1].event_amount, 1);
}

TEST(NodeGraph, PositionWordsAreMeasuredFromThePredecessor) {
    GameEventTable table = tableWith(std::string(kTwoOffers) +
                                     R"(, {"id": 4, "image": "a", "oldNode": 3, "position": "aside", "x": 0, "y": 9})")
                               .value();
    // The x grows by 75 from node 1 to 2 and from 2 to 3, while y goes from 180 up to 120 and then
    // down to 145. Node 4 ends on the x of node 3, 150, although it writes 0, and its y of 9
    // stands as written.
    layOutNodes(table, 320);
    std::vector<std::pair<double, double>> places;
    // The nodes above leave out some coordinates, so the layout has to run before x and y can be
    // dereferenced.
    for (const GameEventNode& node : table.node) places.emplace_back(*node.x, *node.y);
    EXPECT_EQ(places, (decltype(places){{0, 180}, {75, 120}, {150, 145}, {150, 9}}));
}

TEST(NodeGraph, TheFilterFindsResultsByNationAndTheLastNodeOfTheMap) {
    GameEventData data{
        .result = {result(5, 3), result(2, 6)},
        .eventTable =
            tableWith(R"({"id": 2, "image": "a", "oldNode": 1, "map": "polen_1", "choosenNation": [2]})").value()};
    // Both nodes lie on this map and admit nation 2; the later one wins.
    EXPECT_EQ(filterEventData("polen_1", {2}, data, {.filterNode = true}).node->id, 2);
    // Node 2 admits nation 2 alone, so asking for 2 and 5 together leads back to node 1. The
    // results come as 2, then 5, though data holds them the other way round.
    const EventFilterResult both = filterEventData("polen_1", {2, 5}, data, {.filterNode = true});
    EXPECT_THAT(both.map, ElementsAre(result(2, 6), result(5, 3)));
    EXPECT_EQ(both.node->id, 1);

    // A map without nodes or results gives an empty answer, not a failure: zero stars, no node and
    // no config.
    const EventFilterResult none = filterEventData("polen_2", {2}, data, {.filterNode = true});
    EXPECT_EQ(none.oldStars(), 0);
    EXPECT_FALSE(none.node || none.config);
}

TEST(Results, LockCountAndFindTheLastOfACampaign) {
    // The nameless entry at the end keeps the last result of a campaign distinct from the last
    // result of the list.
    const ProgressList results = {
        {"tutorial", "spain_1", 14, 3}, {"poland", "polen_1", 2, 5}, {"tutorial", "spain_2", 14, 1}, {"", "", 0, 4}};
    // True means locked. A result on polen_1 does not open polen_2, while spain_2 has an entry of
    // its own.
    EXPECT_FALSE(checkScenario("", {})) << "no map locks nothing";
    EXPECT_TRUE(checkScenario("polen_2", {}));
    EXPECT_TRUE(checkScenario("polen_2", results));
    EXPECT_FALSE(checkScenario("spain_2", results));

    // 3 from spain_1 plus 1 from spain_2; entries of other campaigns stay out of the sum.
    EXPECT_EQ(countScenarioStars("tutorial", results), 4);
    EXPECT_EQ(countScenarioStars("africa", results), 0);

    EXPECT_EQ(getTutorialStep("tutorial", results), results[2]);
    EXPECT_EQ(getTutorialStep("africa", results), std::nullopt);
}

TEST(NodeGraph, AMapOpensInItsYearAndAWinBringsThePlayerThere) {
    PlayerBasic basic;
    basic.year = 1939.09;
    // A map without a year is open at once, and an equal year already counts as reached.
    EXPECT_TRUE(hasReachedYear(basic, {}));
    EXPECT_TRUE(hasReachedYear(basic, {.year = 1939.09}));
    EXPECT_FALSE(hasReachedYear(basic, {.year = 1940.05}));

    // The return value tells whether the year moved forward.
    EXPECT_FALSE(reachYear(basic, 1939.05));
    EXPECT_EQ(basic.year, 1939.09) << "an earlier map takes no year back";
    EXPECT_TRUE(reachYear(basic, 1940.05));
    EXPECT_TRUE(hasReachedYear(basic, {.year = 1940.05}));
}

TEST(NodeGraph, AConquestCardNeedsItsMapAndItsStars) {
    GameEventTable card{.config = {.unlockMap = "polen_1", .campaignName = "poland"},
                        .node = {{.mapMinimumStars = 10}}};
    // A card adds up the stars of the nations: 6 + 4 reaches the 10, 6 + 3 stops at 9.
    EXPECT_TRUE(conquestCardLock(card, {result(2, 6), result(5, 4)}).open());
    EXPECT_TRUE(conquestCardLock(card, {result(2, 6), result(5, 3)}).needsStars);
    EXPECT_EQ(conquestCardLock(card, {}).minimumStars, 10);
    // The single star on polen_2 is passed over, so nation 5 keeps the 3 from the named map.
    recordCardStars(card, "polen_1", {result(2, 6), {"poland", "polen_2", 5, 1}, result(5, 3)});
    EXPECT_EQ(card.node[0].stars, (std::map<NationId, int>{{2, 6}, {5, 3}}));
    EXPECT_TRUE(conquestCardLock(card, {{"poland", "polen_2", 2, 6}}).needsMap);
    // Without an unlock map even 12 stars leave the card shut, which is why checkCampaign reports
    // such a card.
    card.config.unlockMap.clear();
    EXPECT_TRUE(conquestCardLock(card, {result(2, 6), result(5, 6)}).needsMap);
}

TEST(CampaignCheck, AGraphThatBreaksAnInvariantCannotBeRead) {
    // An id has to match the node's place in the list, and a predecessor has to come earlier, so
    // neither the node itself nor a negative id will do. The cases are keyed by their node text:
    // they run in key order, and two cases with the same text would become one.
    for (const auto& [nodes, fault] : std::map<std::string, std::string>{
             {R"({"id": 3, "image": "a", "oldNode": 1})", "node 2: its id"},
             {R"({"id": 2, "oldNode": 1})", "needs an image"},
             {R"({"id": 2, "image": "a", "oldNode": 2})", "earlier in the list"},
             {R"({"id": 2, "image": "a", "oldNode": -4})", "earlier in the list"},
             {R"({"id": 2, "image": "a", "x": 5})", "its own x and y"},
             {R"({"id": 2, "image": "a", "oldNode": 1, "mapTyp": "campaign"})", "mapMinimumStars"},
             {R"({"id": 2, "image": "a", "oldNode": 1, "offerCost": -1})", "offerCost"},
             {R"({"id": 2, "image": "a", "oldNode": 1, "offerMax": "often"})", "offerMax"},
             {R"({"id": 2, "image": "a", "oldNode": 1, "status": "disabled"}, {"id": 3, "image": "a", "oldNode": 2})",
              "disabled predecessor"}}) {
        const auto table = tableWith(nodes);
        // Has to stop the test, since error() may be read only when parsing failed.
        ASSERT_FALSE(table) << nodes;
        EXPECT_THAT(table.error(), HasSubstr(fault));
    }
}

TEST(CampaignCheck, FindsWhatWouldLeaveAPlayerStuckOrCheated) {
    // The last argument lists the known maps with their year and nations. With the empty argument
    // before it no general is known, which the case with general 4 relies on.
    const auto faultsOf = [](std::string_view nodes) {
        return checkCampaign(tableWith(nodes).value(), {},
                             {{"polen_1", {1939.08, {2, 5}}}, {"polen_2", {1939.09, {2}}}});
    };
    EXPECT_THAT(faultsOf(kTwoOffers), ElementsAre());

    const auto next = [](std::string_view members) {
        return fmt::format(R"({{"id": 2, "image": "a", "oldNode": 1, "position": "next", {}}})", members);
    };
    // Ends in a comma, ready for one more member. The 99 exp is enough to pay for the first star,
    // unlike the 14 in a case below.
    const std::string map = R"("map": "polen_2", "choosenNation": [2], "reward": {"exp": 99}, )";
    // polen_1 on node 1 brings 1939.08, so node 2 may ask for it. Asking for 1939.09 fails below,
    // because only polen_2 has that year and it is the very map that would be waiting for it.
    EXPECT_THAT(faultsOf(next(map + R"("year": 1939.08)")), ElementsAre());
    for (const auto& [nodes, fault] : std::map<std::string, std::string>{
             {next(map + R"("year": 1939.09)"), "brings its year"},
             {next(R"("map": "polen_3")"), "no map"},
             {next(R"("map": "polen_2", "choosenNation": [5], "reward": {"exp": 99})"), "nation 5"},
             {next(R"("map": "polen_2", "choosenNation": [2], "reward": {"exp": 14})"), "star 1 pays nothing"},
             {next(R"("rewardModi": "offer", "extraReward": {"general": 4})"), "no such general"},
             {next(R"("rewardModi": "offer", "extraReward": {"resetCommercialNode": 1})"), "video offer"},
             {next(R"("rewardModi": "info")") +
                  R"(, {"id": 3, "image": "a", "oldNode": 2, "y": 5, "rewardModi": "info"})",
              "node 3: it can never be reached"},
             {R"({"id": 2, "image": "a", "oldNode": 1, "position": "nxet", "rewardModi": "info"})",
              "on another node"}}) {
        // A single matcher demands exactly one fault, so a new case has to be correct in every
        // other respect.
        EXPECT_THAT(faultsOf(nodes), ElementsAre(HasSubstr(fault))) << nodes;
    }

    GameEventTable card = tableWith(next(R"("rewardModi": "info")")).value();
    card.config.eventMap = "polen_1";
    EXPECT_THAT(checkCampaign(card, {}, {{"polen_1", {1939.08, {2, 5}}}}),
                ElementsAre(HasSubstr("without an unlockMap never opens")));
    card.config.unlockMap = "polen_1";
    EXPECT_THAT(checkCampaign(card, {}, {{"polen_1", {1939.08, {2, 5}}}}), ElementsAre());
}

TEST(NodeTexts, AMapFallsBackOnItsOwnAndTheCheckNamesEveryMissingKey) {
    const TextTable loca(Language::english, {{"polen_1", "Corridor"},
                                             {"briefing.polen_1", "Advance"},
                                             {"briefing.other", "Hold"},
                                             {"event.title", "Supplies"}});
    // Node 4 is disabled, so its map needs no text. The empty entry in the contentText of node 3
    // names no key and raises no fault either.
    const auto table = tableWith(R"(
        {"id": 2, "image": "a", "oldNode": 1, "map": "polen_1", "headlineText": "typo", "contentText": "other"},
        {"id": 3, "image": "a", "oldNode": 1, "rewardModi": "info", "headlineText": "title",
         "contentText": [{"text": "line"}, {}], "reward": {"campaign": "NO", "campaignText": "caption"}},
        {"id": 4, "image": "a", "oldNode": 1, "status": "disabled", "map": "retired"})");
    ASSERT_TRUE(table) << table.error();
    // "typo" is no key, so the headline falls back on the text of the map itself; "other" is found
    // as briefing.other.
    EXPECT_EQ(mapTexts(loca, *table->find(2)).headline, "Corridor");
    EXPECT_EQ(mapTexts(loca, *table->find(2)).contentText, "Hold");
    // The missing headline of node 2 is reported although the fallback hides it from the player.
    // Keys are named in full, so "line" appears as "event.line".
    EXPECT_THAT(
        checkCampaignTexts(*table, loca),
        ElementsAre(R"(node 2: no text "typo")", R"(node 3: no text "event.line")", R"(node 3: no text "caption")"));
}

}  // namespace
}  // namespace tarkon
