#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/api/reply.hpp"
#include "profile/campaign.hpp"
#include "rules/state/general.hpp"

/// Campaigns, results and highscores.
namespace tarkon::api {

/// All results, and every campaign that has a graph.
struct GetScenario {
    static constexpr std::string_view kPath = "/api/tarkonVosk/getScenario";
    using Answer = CampaignOverview;

    std::string userID;
};

/// All results, and every conquest card that exists.
struct ShowConquestMaps {
    static constexpr std::string_view kPath = "/api/tarkonVosk/showConquestMaps";
    using Answer = ConquestData;

    std::string userID;
};

/// The campaign's graph or, when `map` is one of its conquest cards, that card. A campaign that has no graph yet is
/// answered with a table without nodes.
struct GetGameEventData {
    static constexpr std::string_view kPath = "/api/tarkonVosk/getGameEventData";
    using Answer = GameEventData;

    std::string userID;
    std::string token;
    std::string scenario = "none";
    std::string map = "none";
};

/// The profile after a reward.
struct RewardAnswer {
    std::optional<PlayerBasic> user_basic;
    std::optional<std::vector<GeneralRecord>> user_userGeneral;
    std::optional<GameEventHighlight> user_highlight;  ///< Only after an offer.
};

/// Records a result and pays what it adds to the best one on the server's record.
struct SetGameRound {
    static constexpr std::string_view kPath = "/api/tarkonVosk/setGameRound";
    using Answer = RewardAnswer;

    std::string userID;
    std::string scenario = "none";  ///< The config's `eventName`.
    std::string map = "none";       ///< The config's `eventMap`, where it has one.
    int nodeID = 0;
    NationId nation = 0;
    int stars = 0;
    int oldStars = 0;  ///< Of no account to the server.
};

struct SetGameEventOffer {
    static constexpr std::string_view kPath = "/api/tarkonVosk/setGameEventOffer";
    using Answer = RewardAnswer;

    std::string userID;
    std::string scenario = "none";
    int nodeID = 0;
    std::optional<PlayerBasic> data;  ///< Taken as by `UpdateUserBasic`.
};

struct InsertHighscore {
    static constexpr std::string_view kPath = "/api/tarkonVosk/insertHighscore";
    using Answer = Done;

    std::string userID;
    std::string scenario = "none";
    std::string map = "none";
    NationId nation = 0;
    int score = 0;
    int stars = 0;
};

struct HighscoreRow {
    std::string user_scenario;
    std::string user_map;
    NationId user_nation = 0;
    int user_score = 0;
    int user_stars = 0;
    int top_score = 0;

    bool operator==(const HighscoreRow&) const = default;
};

struct HighscoreAnswer {
    std::vector<HighscoreRow> result;
};

struct GetHighscore {
    static constexpr std::string_view kPath = "/api/tarkonVosk/getHighscore";
    using Answer = HighscoreAnswer;

    std::string userID;
    std::string scenario = "none";
};

void describe(json::Node& node, GetScenario& request);
void describe(json::Node& node, ShowConquestMaps& request);
void describe(json::Node& node, GetGameEventData& request);
void describe(json::Node& node, RewardAnswer& answer);
void describe(json::Node& node, SetGameRound& request);
void describe(json::Node& node, SetGameEventOffer& request);
void describe(json::Node& node, InsertHighscore& request);
void describe(json::Node& node, HighscoreRow& row);
void describe(json::Node& node, HighscoreAnswer& answer);
void describe(json::Node& node, GetHighscore& request);

}  // namespace tarkon::api
