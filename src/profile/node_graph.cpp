/*
 * Turns a player's stored results and taken offers into the state of a campaign's nodes, and
 * places those nodes on the screen. Settling goes through the table once, in order: offers are
 * marked first, then each node takes its map results and may be opened by the node that its
 * `oldNode` names. Layout is a separate pass that also builds on `oldNode`, so in both passes the
 * order of the table matters. The remaining functions answer questions about unlocking, dates and
 * conquest cards from the same list of results.
 */
#include "profile/node_graph.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace tarkon {
namespace {

constexpr double kFirstNodeDrop = 20;

/// A position word as steps from the predecessor: `right` counts `nodeSpace`, `down` the upward or downward space.
struct Placement {
    std::string_view word;
    double right;
    // Negative is upward, since y grows towards the bottom of the screen.
    double down;
};

// The words `twothirdTop` and `twothirdBottom` stand for a whole vertical step, `thirdtop` and
// `thirdbottom` for a third of one.
constexpr std::array<Placement, 11> kPlacements = {{{"next", 1, 0},
                                                    {"doubleNext", 2, 0},
                                                    {"oneHalfNext", 1.5, 0},
                                                    {"top", 0, -1},
                                                    {"bottom", 0, 1},
                                                    {"twothirdTop", 1, -1},
                                                    {"thirdtop", 1, -1.0 / 3},
                                                    {"thirdbottom", 1, 1.0 / 3},
                                                    {"halftop", 1, -0.5},
                                                    {"halfbottom", 1, 0.5},
                                                    {"twothirdBottom", 1, 1}}};

// An entry is enough, even with a count of 0: a restarted offer still counts as done and keeps its
// successors open. A disabled node stays disabled, and entries for unknown nodes are skipped.
void markTakenOffers(GameEventData& data) {
    for (const EventDoneEntry& entry : data.eventDone) {
        GameEventNode* node = data.eventTable.find(entry.event_node);
        if (node != nullptr && node->status != NodeStatus::disabled) node->status = NodeStatus::done;
    }
}

void countOffers(GameEventNode& node, const std::vector<EventDoneEntry>& eventDone) {
    // Start from 0, because a node without an entry would otherwise keep the count of an earlier
    // pass.
    node.event_amount = 0;
    for (const EventDoneEntry& entry : eventDone) {
        if (entry.event_node == node.id) node.event_amount = entry.event_amount;
    }
}

void applyResults(GameEventNode& node, const ProgressList& results) {
    node.stars.clear();
    node.badgeStars = 0;
    // The stars are cleared before this test, so a node that is no campaign map ends up with none.
    if (!node.isCampaignMap()) return;
    for (const ScenarioProgress& result : results) {
        const int stars = result.user_stars;
        // A result below the minimum leaves no trace on the node. Without a minimum the bar is 0,
        // so even a result of 0 stars completes it.
        if (stars < node.mapMinimumStars.value_or(0)) continue;
        node.status = NodeStatus::done;
        node.stars[result.user_nation] = stars;
        // The badge shows the weakest positive result: 5 stars for one nation and 3 for another
        // give 3. The value 0 means that none has been found yet.
        if (stars > 0 && (node.badgeStars == 0 || stars < node.badgeStars)) node.badgeStars = stars;
    }
}

bool isOpenedByPredecessor(const GameEventNode& node, const GameEventTable& table) {
    // A node without `oldNode` looks up id 0. If the table has no such node, nothing opens it from
    // here, and it depends on the status it already has.
    const GameEventNode* predecessor = table.find(node.oldNode.value_or(0));
    return predecessor != nullptr && predecessor->status == NodeStatus::done && predecessor->id != table.nodeDone;
}

void placeAfter(GameEventNode& node, const GameEventNode& predecessor, const GameEventConfig& config) {
    const double fromX = predecessor.x.value_or(0);
    const double fromY = predecessor.y.value_or(0);
    // A coordinate of 0 counts as not set and falls back to the predecessor's.
    if (node.x.value_or(0) == 0) node.x = fromX;
    if (node.y.value_or(0) == 0) node.y = fromY;

    const auto placement = std::ranges::find(kPlacements, node.position, &Placement::word);
    // An unknown position word is no error; the node keeps the coordinates settled above.
    if (placement == kPlacements.end()) return;
    node.x = fromX + placement->right * config.nodeSpace;
    // Up and down have their own spacing. From y 300 with `nodeSpaceBottom` 90, `thirdbottom`
    // gives 330; with `nodeSpaceTop` 60, `halftop` gives 270.
    node.y = fromY + placement->down * (placement->down < 0 ? config.nodeSpaceTop : config.nodeSpaceBottom);
}

}  // namespace

EventFilterResult filterEventData(std::string_view map, const std::vector<NationId>& choosenNation, GameEventData& data,
                                  EventFilterOption option) {
    if (!choosenNation.empty()) markTakenOffers(data);
    EventFilterResult found;
    for (const NationId nation : choosenNation) {
        for (const ScenarioProgress& result : data.result) {
            // The results come out in the order of the nations, then in that of the stored list,
            // and `oldStars` reads the first of them.
            if (result.user_map == map && result.user_nation == nation) found.map.push_back(result);
        }
        if (!option.filterNode) continue;
        for (const GameEventNode& node : data.eventTable.node) {
            // Copies the node, so later changes to the table do not reach the caller.
            if (node.map == map && std::ranges::count(node.choosenNation, nation) > 0) found.node = node;
        }
    }
    if (found.node) found.config = data.eventTable.config;
    return found;
}

void settleNodes(GameEventData& data) {
    // Has to precede the loop: an offer further down the table must already be done when an
    // earlier node asks for its predecessor.
    markTakenOffers(data);
    for (GameEventNode& node : data.eventTable.node) {
        if (node.status == NodeStatus::disabled) continue;
        countOffers(node, data.eventDone);
        // A map is marked as done only when the loop reaches it, so it opens in this pass only
        // those successors that stand behind it in the table.
        applyResults(node, filterEventData(node.map, node.choosenNation, data).map);
        if (node.status == NodeStatus::done) continue;
        if (isOpenedByPredecessor(node, data.eventTable)) node.status = NodeStatus::visible;
        // Only a missing status becomes locked; a node that is already visible stays so.
        if (!node.status) node.status = NodeStatus::locked;
    }
}

void layOutNodes(GameEventTable& table, double contentHeight) {
    for (GameEventNode& node : table.node) {
        if (node.status == NodeStatus::disabled) continue;
        // The predecessor's coordinates are read as they are now, so it should stand earlier in
        // the table. A disabled one is not placed itself but still serves as the starting point.
        if (const GameEventNode* predecessor = table.find(node.oldNode.value_or(0))) {
            placeAfter(node, *predecessor, table.config);
        } else {
            node.x = node.x.value_or(0);
            // A first node without a y goes just below the middle: a height of 600 gives 320.
            node.y = node.y.value_or(contentHeight / 2 + kFirstNodeDrop);
        }
    }
}

bool checkScenario(std::string_view scenarioMap, const ProgressList& results) {
    // Any result on the map counts, whatever its stars.
    return !scenarioMap.empty() && std::ranges::count(results, scenarioMap, &ScenarioProgress::user_map) == 0;
}

int countScenarioStars(std::string_view campaign, const ProgressList& results) {
    int stars = 0;
    for (const ScenarioProgress& result : results) {
        // Each result adds up, so one map won with 3 stars by one nation and 5 by another counts
        // 8.
        if (result.user_scenario == campaign) stars += result.user_stars;
    }
    return stars;
}

std::optional<ScenarioProgress> getTutorialStep(std::string_view campaign, const ProgressList& results) {
    std::optional<ScenarioProgress> last;
    for (const ScenarioProgress& result : results) {
        if (result.user_scenario == campaign) last = result;
    }
    return last;
}

bool reachYear(PlayerBasic& basic, double mapYear) {
    // An equal date is no progress and returns false.
    if (mapYear <= basic.year) return false;
    basic.year = mapYear;
    return true;
}

bool hasReachedYear(const PlayerBasic& basic, const GameEventNode& node) {
    return !(node.year > basic.year);
}

CardLock conquestCardLock(const GameEventTable& card, const ProgressList& results) {
    const GameEventConfig& config = card.config;
    const int minimum = card.node.empty() ? 0 : card.node.front().mapMinimumStars.value_or(0);
    // `checkScenario` returns false for an empty key, which would read as unlocked. The tests
    // before it keep a card without a node or an `unlockMap` locked.
    return {.needsMap = card.node.empty() || config.unlockMap.empty() || checkScenario(config.unlockMap, results),
            .needsStars = countScenarioStars(config.campaignName, results) < minimum,
            .minimumStars = minimum};
}

void recordCardStars(GameEventTable& card, std::string_view map, const ProgressList& results) {
    if (card.node.empty()) return;
    GameEventNode& node = card.node.front();
    // Unlike `applyResults`, this applies no minimum and leaves the status alone. If a nation has
    // several results, the last one stands.
    node.stars.clear();
    for (const ScenarioProgress& result : results) {
        if (result.user_map == map) node.stars[result.user_nation] = result.user_stars;
    }
}

}  // namespace tarkon
