/*
 * Carries the requests and answers for campaigns, rewards and highscores to and from JSON.
 * Requests that name both a player and a campaign share `describeCampaignRequest` and add their
 * own fields after it. Rewards are also held to the bounds, and highscore rows to the range of
 * stars.
 */
#include "profile/api/campaigns.hpp"

#include "profile/api/bounds.hpp"

namespace tarkon::api {
namespace {

// A template because the requests have no common base; it fits any type with `userID` and
// `scenario`.
template <class Request>
void describeCampaignRequest(json::Node& node, Request& request) {
    node.field("userID", request.userID);
    node.field("scenario", request.scenario);
}

}  // namespace

void describe(json::Node& node, GetScenario& request) {
    node.field("userID", request.userID);
}

void describe(json::Node& node, ShowConquestMaps& request) {
    node.field("userID", request.userID);
}

void describe(json::Node& node, GetGameEventData& request) {
    describeCampaignRequest(node, request);
    node.field("token", request.token);
    node.field("map", request.map);
}

void describe(json::Node& node, RewardAnswer& answer) {
    node.field("user_basic", answer.user_basic);
    node.field("user_userGeneral", answer.user_userGeneral);
    node.field("user_highlight", answer.user_highlight);
    // Runs after the fields, whose contents it needs. Parts that are absent are replaced by empty
    // ones, which hold nothing to refuse: an answer with only `user_highlight` passes. A reward
    // has no catalogue, hence the empty argument.
    refuseBeyondBounds(node, answer.user_userGeneral.value_or(std::vector<GeneralRecord>{}), {},
                       answer.user_basic ? answer.user_basic->research : ResearchLevels{});
}

void describe(json::Node& node, SetGameRound& request) {
    describeCampaignRequest(node, request);
    node.field("map", request.map);
    // `nodeID` starts as 0 in the struct; being required, it cannot be left out and pass for node
    // 0.
    node.required("nodeID", request.nodeID);
    node.field("nation", request.nation);
    node.field("stars", request.stars);
    node.field("oldStars", request.oldStars);
}

void describe(json::Node& node, SetGameEventOffer& request) {
    describeCampaignRequest(node, request);
    node.required("nodeID", request.nodeID);
    node.field("data", request.data);
}

void describe(json::Node& node, InsertHighscore& request) {
    describeCampaignRequest(node, request);
    node.field("map", request.map);
    node.field("nation", request.nation);
    node.field("score", request.score);
    node.field("stars", request.stars);
}

void describe(json::Node& node, HighscoreRow& row) {
    node.field("user_scenario", row.user_scenario);
    node.field("user_map", row.user_map);
    node.field("user_nation", row.user_nation);
    node.field("user_score", row.user_score);
    node.field("user_stars", row.user_stars);
    node.field("top_score", row.top_score);
    // Both ends are allowed, so 6 passes and 7 does not. The text spells out the 6 and has to
    // change together with `kMaxStars`.
    node.expect(row.user_stars >= 0 && row.user_stars <= kMaxStars, "stars lie from 0 to 6");
}

void describe(json::Node& node, HighscoreAnswer& answer) {
    node.field("result", answer.result);
}

void describe(json::Node& node, GetHighscore& request) {
    describeCampaignRequest(node, request);
}

}  // namespace tarkon::api
