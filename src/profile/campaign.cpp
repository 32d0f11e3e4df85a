/*
 * Translates the campaign records to JSON and back. One `describe` per record serves both
 * directions, and the code asks `node.reading()` just where the two differ. Calls nest from the
 * server's answers through the table to its nodes and their rewards, while helpers hold the range
 * of amounts and the fields that have two spellings. Reading a table ends in `checkInvariants`,
 * and `GameEventTable::find` builds on its rule that a node's id is its place in the list.
 */
#include "profile/campaign.hpp"

#include <utility>

#include "base/json.hpp"
#include "profile/campaign_check.hpp"

namespace tarkon {
namespace {

constexpr int kLargestAmount = 1'000'000;

// Both ends are allowed: 0 and 1'000'000 pass, -1 and 1'000'001 fail. The test runs when writing
// as well as when reading.
void expectAmount(json::Node& node, std::string_view name, int amount) {
    if (amount < 0 || amount > kLargestAmount) node.fail(fmt::format("{} must lie from 0 to {}", name, kLargestAmount));
}

void describeAmount(json::Node& node, std::string_view name, int& amount) {
    node.sparse(name, amount);
    expectAmount(node, name, amount);
}

// An empty amount is tested as 0 and so passes, but the record keeps it empty: "no price" stays
// distinct from "costs 0".
void describeAmount(json::Node& node, std::string_view name, std::optional<int>& amount) {
    node.field(name, amount);
    expectAmount(node, name, amount.value_or(0));
}

// Empty is valid and leaves the dialog its own colour; the fourth part, alpha, may be missing.
void describeColour(json::Node& node, std::string_view name, std::vector<double>& colour) {
    node.sparse(name, colour);
    node.expect(colour.empty() || colour.size() == 3 || colour.size() == 4, "a colour has three or four parts");
}

// One key carries either a text or a list of lines. When reading, the JSON kind picks the field to
// fill; when writing, the list wins as soon as it has a line, and `contentText` is then not
// written.
void describeContent(json::Node& node, GameEventNode& eventNode) {
    // Without this return, a node with no content would write an empty text.
    if (!node.reading() && eventNode.contentText.empty() && eventNode.contentLines.empty()) return;
    node.member("contentText", [&eventNode](json::Node& at) {
        if (at.reading() ? at.kind() == json::Kind::text : eventNode.contentLines.empty()) {
            at.value(eventNode.contentText);
        } else {
            at.value(eventNode.contentLines);
        }
    });
}

// The limit travels as a number, or as the word "unlimited" for `kUnlimitedOffers`. A limit of 1
// is the default and is not written; 5 is written as 5.
void describeOfferMax(json::Node& node, int& offerMax) {
    if (!node.reading() && offerMax == 1) return;
    node.member("offerMax", [&offerMax](json::Node& at) {
        // Preset for writing; reading replaces it with the text that was sent.
        std::string word = "unlimited";
        if (at.reading() ? at.kind() == json::Kind::text : offerMax == kUnlimitedOffers) {
            at.value(word);
            // Holds whenever the word is being written. When reading, a different text falls
            // through to the number below.
            if (word == "unlimited") {
                if (at.reading()) offerMax = kUnlimitedOffers;
                return;
            }
        }
        at.value(offerMax);
    });
}

}  // namespace

// Looks up by place and never compares `id` fields. In a list of three, id 1 gives the first node,
// while 0 and 4 give null. The pointer leads into the vector, so adding or removing nodes can
// invalidate it.
const GameEventNode* GameEventTable::find(int id) const {
    return id >= 1 && std::cmp_less_equal(id, node.size()) ? &node[id - 1] : nullptr;
}

GameEventNode* GameEventTable::find(int id) {
    // Casting const away is sound because this overload is called on a table that is not const.
    return const_cast<GameEventNode*>(std::as_const(*this).find(id));
}

void describe(json::Node& node, ScenarioProgress& progress) {
    node.required("user_scenario", progress.user_scenario);
    node.required("user_map", progress.user_map);
    node.required("user_nation", progress.user_nation);
    node.field("user_stars", progress.user_stars);
    // The message spells out the upper bound, so a change of `kMaxStars` needs a change here too.
    node.expect(progress.user_stars >= 0 && progress.user_stars <= kMaxStars, "stars lie from 0 to 6");
}

void describe(json::Node& node, NodeReward& reward) {
    // In the order of the files: the coins of the campaign itself follow the currencies that buy things.
    for (const PlayerCurrency currency : kRewardCurrencies) {
        describeAmount(node, wordOf(currency), reward[currency]);
        // `eventCoins` is no `PlayerCurrency`, so it hangs on this one. Were `kLastPriceCurrency`
        // missing from `kRewardCurrencies`, campaign coins would be neither read nor written.
        if (currency == kLastPriceCurrency) describeAmount(node, "eventCoins", reward.eventCoins);
    }
    node.field("resetCommercialNode", reward.resetCommercialNode);
    node.sparse("campaign", reward.campaign);
    node.sparse("campaignText", reward.campaignText);
    node.field("general", reward.general);
    node.field("unitElite", reward.unitElite);
    node.sparse("position", reward.position);
}

void describe(json::Node& node, NodeTextLine& line) {
    node.field("text", line.text);
    node.sparse("font", line.font);
    node.field("size", line.size);
    node.sparse("mail", line.mail);
}

// Handles a node on its own; rules that involve its predecessor or the campaign's currency wait
// until the whole table is there. A new field that must travel needs its line here.
void describe(json::Node& node, GameEventNode& eventNode) {
    node.required("id", eventNode.id);
    node.field("status", eventNode.status);
    node.field("image", eventNode.image);
    node.field("x", eventNode.x);
    node.field("y", eventNode.y);
    node.field("oldNode", eventNode.oldNode);
    node.sparse("position", eventNode.position);
    node.sparse("map", eventNode.map);
    node.sparse("mapTyp", eventNode.mapTyp);
    node.sparse("choosenNation", eventNode.choosenNation);
    node.field("mapMinimumStars", eventNode.mapMinimumStars);
    node.field("year", eventNode.year);
    describeAmount(node, "mapCost", eventNode.mapCost);
    node.sparse("headlineText", eventNode.headlineText);
    describeContent(node, eventNode);
    node.sparse("showTwitter", eventNode.showTwitter);
    node.sparse("showInstagram", eventNode.showInstagram);
    node.field("rewardModi", eventNode.rewardModi);
    describeAmount(node, "offerCost", eventNode.offerCost);
    describeAmount(node, "premiumCost", eventNode.premiumCost);
    describeAmount(node, "offerHave", eventNode.offerHave);
    describeOfferMax(node, eventNode.offerMax);
    node.field("reward", eventNode.reward);
    node.field("extraReward", eventNode.extraReward);
}

void describe(json::Node& node, GameEventConfig& config) {
    node.required("eventName", config.eventName);
    node.sparse("eventTitle", config.eventTitle);
    node.sparse("background", config.background);
    node.field("eventCoins", config.eventCoins);
    node.sparse("eventPremiumBar", config.eventPremiumBar);
    node.field("returnScreen", config.returnScreen);
    describeColour(node, "fillColor", config.fillColor);
    describeColour(node, "innerFillColor", config.innerFillColor);
    describeColour(node, "innerStrokeColor", config.innerStrokeColor);
    node.field("nodeWidth", config.nodeWidth);
    node.field("nodeHeight", config.nodeHeight);
    node.field("nodeSpace", config.nodeSpace);
    node.field("nodeSpaceTop", config.nodeSpaceTop);
    node.field("nodeSpaceBottom", config.nodeSpaceBottom);
    node.sparse("unlockMap", config.unlockMap);
    node.sparse("showUnlock", config.showUnlock);
    node.sparse("unlockCampaign", config.unlockCampaign);
    node.sparse("campaignName", config.campaignName);
    node.sparse("eventMap", config.eventMap);
    node.sparse("eventReturn", config.eventReturn);
}

void describe(json::Node& node, GameEventTable& table) {
    node.required("config", table.config);
    node.field("node", table.node);
    // The check comes after both members because it compares nodes with earlier ones and with
    // `config.eventCoins`. It is skipped when writing.
    if (!node.reading()) return;
    if (const Result<> sound = checkInvariants(table); !sound) node.fail(sound.error());
}

void describe(json::Node& node, EventDoneEntry& entry) {
    node.required("event_node", entry.event_node);
    node.field("event_amount", entry.event_amount);
}

void describe(json::Node& node, GameEventHighlight& highlight) {
    node.field("reward", highlight.reward);
    node.field("extraReward", highlight.extraReward);
    node.sparse("rewardShow", highlight.rewardShow);
}

// `highlight` is left out on purpose, since it belongs to the client alone.
void describe(json::Node& node, GameEventData& data) {
    node.field("result", data.result);
    node.required("eventTable", data.eventTable);
    node.field("eventDone", data.eventDone);
}

// Each graph in the map passes through the table's own `describe` and is therefore checked when
// read.
void describe(json::Node& node, CampaignOverview& overview) {
    node.field("result", overview.result);
    node.field("eventTable", overview.eventTable);
}

}  // namespace tarkon
