#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.hpp"
#include "base/words.hpp"
#include "profile/player_basic.hpp"
#include "rules/mission/rewards.hpp"

/// A campaign as the server sends it: a graph of maps and offers, with the player's results.
namespace tarkon {

/// The player's best result on one map with one nation.
struct ScenarioProgress {
    std::string user_scenario;  ///< campaign key
    std::string user_map;
    NationId user_nation = 0;
    int user_stars = 0;

    bool operator==(const ScenarioProgress&) const = default;
};

using ProgressList = std::vector<ScenarioProgress>;

/// Where the pictures of an extra reward stand beside their node.
enum class RewardPosition { left, top, bottom, middle, none };
constexpr auto wordsOf(RewardPosition) {
    return words("left", "top", "bottom", "middle", "none");
}

/// The currencies in which a map or an offer pays, besides the coins of its own campaign.
inline constexpr std::array kRewardCurrencies = {
    PlayerCurrency::coins,       PlayerCurrency::exp,          PlayerCurrency::science,     PlayerCurrency::premium,
    PlayerCurrency::medals,      PlayerCurrency::prestige,     PlayerCurrency::polandCoins, PlayerCurrency::norwayCoins,
    PlayerCurrency::franceCoins, PlayerCurrency::englandCoins, PlayerCurrency::freeTrain};

/// What a map pays for six stars, or what an offer grants, in `kRewardCurrencies` and `eventCoins`. An amount of 0 is
/// absent.
struct NodeReward : Wallet {
    int eventCoins = 0;  ///< in the currency of the node's own campaign

    /// The id of a video offer of the same campaign whose count starts again.
    std::optional<int> resetCommercialNode;

    /// A campaign's starter picture and the key of its caption. It grants nothing.
    std::string campaign;
    std::string campaignText;

    // Only in an extra reward.
    std::optional<GeneralId> general;  ///< catalogue id
    std::optional<ArtId> unitElite;
    RewardPosition position = RewardPosition::left;

    [[nodiscard]] Payout payout() const { return {coins, exp, science, eventCoins}; }

    bool operator==(const NodeReward&) const = default;
};

/// A node without a state is closed; `settleNodes` gives every node one.
enum class NodeStatus { visible, done, disabled, locked };
constexpr auto wordsOf(NodeStatus) {
    return words("visible", "done", "disabled", "locked");
}

enum class RewardModi { info, offer, shopOffer, commercialOffer, resetCommercialOffer, versusOffer };
constexpr auto wordsOf(RewardModi) {
    return words("info", "offer", "shopOffer", "commercialOffer", "resetCommercialOffer", "versusOffer");
}

/// One paragraph of a node's dialog.
struct NodeTextLine {
    std::string text;  ///< key in the section `event`
    std::string font;  ///< "HEADLINEFONT", or the main font
    int size = 10;
    bool mail = false;  ///< a touch writes a support mail

    bool operator==(const NodeTextLine&) const = default;
};

/// The `offerMax` that is written "unlimited".
inline constexpr int kUnlimitedOffers = std::numeric_limits<int>::max();

struct GameEventNode {
    int id = 0;  ///< the node's place in the list, from 1
    std::optional<NodeStatus> status;
    std::string image;

    std::optional<double> x;
    std::optional<double> y;
    std::optional<int> oldNode;  ///< the predecessor, whose completion opens this node
    std::string position;        ///< a word that places the node relative to its predecessor

    std::string map;     ///< empty unless this is a map node
    std::string mapTyp;  ///< "campaign" when results on the map complete the node
    std::vector<NationId> choosenNation;
    std::optional<int> mapMinimumStars;
    std::optional<double> year;
    int mapCost = 0;  ///< campaign coins that the player must hold to start the map

    std::string headlineText;
    std::string contentText;
    std::vector<NodeTextLine> contentLines;  ///< `contentText` in its list form
    bool showTwitter = false;
    bool showInstagram = false;

    std::optional<RewardModi> rewardModi;
    std::optional<int> offerCost;
    std::optional<int> premiumCost;
    std::optional<int> offerHave;
    int offerMax = 1;

    std::optional<NodeReward> reward;
    std::optional<NodeReward> extraReward;

    // Written by `settleNodes`, never sent.
    int event_amount = 0;
    std::map<NationId, int> stars;  ///< by nation
    int badgeStars = 0;             ///< the weakest of `stars` above 0

    [[nodiscard]] bool isCampaignMap() const { return mapTyp == "campaign"; }

    bool operator==(const GameEventNode&) const = default;
};

struct GameEventConfig {
    std::string eventName;  ///< the campaign key
    std::string eventTitle;
    std::string background;
    std::optional<PlayerCurrency> eventCoins;
    std::string eventPremiumBar;
    std::string returnScreen = "viewWelcome";

    /// RGBA; empty for the dialog's own colour.
    std::vector<double> fillColor;
    std::vector<double> innerFillColor;
    std::vector<double> innerStrokeColor;

    double nodeWidth = 50;
    double nodeHeight = 50;
    double nodeSpace = 75;
    double nodeSpaceTop = 50;
    double nodeSpaceBottom = 50;

    // Each is empty when absent.
    std::string unlockMap;
    std::string showUnlock;
    std::string unlockCampaign;
    std::string campaignName;
    std::string eventMap;  ///< set on a conquest card
    std::string eventReturn;

    bool operator==(const GameEventConfig&) const = default;
};

/// Reading one fails unless it keeps the invariants of `checkInvariants`.
struct GameEventTable {
    GameEventConfig config;
    std::vector<GameEventNode> node;

    /// The node that was just played or taken. The client sets it; it is never sent.
    std::optional<int> nodeDone;

    /// Null for an id that names no node.
    [[nodiscard]] const GameEventNode* find(int id) const;
    [[nodiscard]] GameEventNode* find(int id);

    bool operator==(const GameEventTable&) const = default;
};

/// How often the player has taken one node's offer.
struct EventDoneEntry {
    int event_node = 0;
    int event_amount = 0;

    bool operator==(const EventDoneEntry&) const = default;
};

/// What an offer has just granted.
struct GameEventHighlight {
    std::optional<NodeReward> reward;
    std::optional<NodeReward> extraReward;
    bool rewardShow = false;
};

struct GameEventData {
    ProgressList result;
    GameEventTable eventTable;
    std::vector<EventDoneEntry> eventDone;

    /// Added by the client; never sent.
    std::optional<GameEventHighlight> highlight;
};

/// All of the player's results, with campaigns by their key or conquest cards by their map.
struct CampaignOverview {
    ProgressList result;
    std::map<std::string, GameEventTable> eventTable;
};

using ConquestData = CampaignOverview;

void describe(json::Node& node, ScenarioProgress& progress);
void describe(json::Node& node, NodeReward& reward);
void describe(json::Node& node, NodeTextLine& line);
void describe(json::Node& node, GameEventNode& eventNode);
void describe(json::Node& node, GameEventConfig& config);
void describe(json::Node& node, GameEventTable& table);
void describe(json::Node& node, EventDoneEntry& entry);
void describe(json::Node& node, GameEventHighlight& highlight);
void describe(json::Node& node, GameEventData& data);
void describe(json::Node& node, CampaignOverview& overview);

}  // namespace tarkon
