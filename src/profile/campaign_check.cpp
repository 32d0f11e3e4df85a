/*
 * Checks campaign graphs at two depths. `checkInvariants` stops at the first broken rule and
 * guards the reading of a table; `checkCampaign` runs it first and then gathers all it can find
 * with `CampaignCheck`. That order is needed: the deeper check follows predecessors by recursion
 * and dereferences lookups, which relies on ids that match places and predecessors that stand
 * earlier.
 */
#include "profile/campaign_check.hpp"

#include <algorithm>
#include <set>

#include "profile/node_graph.hpp"
#include "profile/offers.hpp"

namespace tarkon {
namespace {

// Positions serve here just to tell whether two nodes share a point, so one fixed height is
// enough.
constexpr double kNominalContentHeight = 320;

/// Empty when the node keeps every invariant.
std::string_view brokenInvariant(const GameEventTable& table, const GameEventNode& node, int place) {
    // Tests that both coordinates are present, not their values: x = 0 counts, x without y does
    // not.
    const auto standsAlone = [](const GameEventNode& which) { return which.x && which.y; };
    // Comes first because `find` looks up by place, and the rules below use it.
    if (node.id != place) return "its id must be its place in the list";
    if (node.image.empty()) return "it needs an image";
    if (node.oldNode) {
        // Node 3 may follow 1 or 2, but not itself or 4. This rules out cycles and also keeps the
        // lookup below from giving null.
        if (node.oldNode < 1 || node.oldNode >= place) return "its predecessor must stand earlier in the list";
        const GameEventNode& predecessor = *table.find(*node.oldNode);
        if (predecessor.status == NodeStatus::disabled && !standsAlone(predecessor)) {
            return "its disabled predecessor needs its own x and y";
        }
    } else if (place > 1 && !standsAlone(node)) {
        return "it needs a predecessor or its own x and y";
    }
    if (node.isCampaignMap() && !node.mapMinimumStars) return "a campaign node needs mapMinimumStars";
    if (node.offerMax < 1) return "offerMax must be at least 1";
    // An empty optional compares less than any number, so a node without `offerCost` passes.
    if (node.offerCost > 0 && !table.config.eventCoins) return "offerCost needs the campaign's eventCoins";
    return {};
}

// Good for one run over its own copy of the table, which the layout changes. The catalogue and the
// maps are held by reference and must outlive it.
class CampaignCheck {
public:
    CampaignCheck(GameEventTable table, const Catalogue& catalogue, const std::map<std::string, MapFacts>& maps)
        : table_(std::move(table)), catalogue_(catalogue), maps_(maps) {}

    std::vector<std::string> run() && {
        checkConfig();
        // Must precede the loop, which dereferences `x` and `y` even for nodes that were sent
        // without them.
        layOutNodes(table_, kNominalContentHeight);
        for (const GameEventNode& node : table_.node) {
            // A disabled node is exempt from all that follows, and its point does not count as
            // taken.
            if (node.status == NodeStatus::disabled) continue;
            if (!isCard() && !canOpen(node)) report(node, "it can never be reached");
            // Compares with the nodes already visited, so of two at the same point the later is
            // reported. Only exactly equal coordinates clash.
            if (!places_.emplace(*node.x, *node.y).second) report(node, "it stands on another node");
            if (!node.map.empty()) checkMap(node);
            if (node.map.empty() && !node.rewardModi) report(node, "it needs a map or a rewardModi");
            if (node.reward) checkReward(node, *node.reward);
            if (node.extraReward) checkReward(node, *node.extraReward);
        }
        return std::move(faults_);
    }

private:
    [[nodiscard]] bool isCard() const { return !table_.config.eventMap.empty(); }

    void report(const GameEventNode& node, std::string_view fault) {
        faults_.push_back(fmt::format("node {}: {}", node.id, fault));
    }

    void checkConfig() {
        const GameEventConfig& config = table_.config;
        for (const std::string& map : {config.unlockMap, config.showUnlock}) {
            if (!map.empty() && !maps_.contains(map)) faults_.push_back(fmt::format("config: no map \"{}\"", map));
        }
        // The test for an empty list must come before `front()`, which is undefined without nodes.
        if (isCard() && (table_.node.empty() || table_.node.front().map != config.eventMap)) {
            faults_.emplace_back("config: the first node must play the eventMap");
        }
        if (isCard() && config.unlockMap.empty())
            faults_.emplace_back("config: a card without an unlockMap never opens");
    }

    // Walks back through the predecessors until one is open or the chain ends. Say node 1 is a
    // visible campaign map and node 2 a stateless one behind it: if node 1 asks for 3 stars, node
    // 2 can open; if it asks for more than `kMaxStars` and is no offer, node 2 cannot. A `locked`
    // node is treated like one without a state.
    [[nodiscard]] bool canOpen(const GameEventNode& node) const {
        if (node.status == NodeStatus::visible || node.status == NodeStatus::done) return true;
        if (node.status == NodeStatus::disabled || !node.oldNode) return false;
        const GameEventNode& before = *table_.find(*node.oldNode);
        const bool playable = before.isCampaignMap() && before.mapMinimumStars <= kMaxStars;
        return before.status == NodeStatus::done || (canOpen(before) && (playable || termsOf(before).isOffer()));
    }

    // An unknown map counts as `kFirstYear`, so the search for a year needs no failure of its own.
    [[nodiscard]] double yearOfMap(const std::string& map) const {
        const auto facts = maps_.find(map);
        return facts == maps_.end() ? kFirstYear : std::max(kFirstYear, facts->second.scenarioYear);
    }

    /// The year that a player has at the least on reaching the node.
    [[nodiscard]] double yearBefore(const GameEventNode& node) const {
        // Id 0 names no node, so a node without a predecessor ends the recursion at the
        // `unlockMap`. If that map brings 1940 and the maps before the node 1941 and 1943, the
        // answer is 1943, unless `kFirstYear` is later.
        const GameEventNode* before = table_.find(node.oldNode.value_or(0));
        if (before == nullptr) return yearOfMap(table_.config.unlockMap);
        return std::max(yearOfMap(before->map), yearBefore(*before));
    }

    void checkMap(const GameEventNode& node) {
        const auto facts = maps_.find(node.map);
        if (facts == maps_.end()) return report(node, fmt::format("no map \"{}\"", node.map));
        if (node.choosenNation.empty()) report(node, "it needs a nation to play");
        for (const NationId nation : node.choosenNation) {
            if (!contains(facts->second.nations, nation))
                report(node, fmt::format("nation {} is not playable", nation));
        }
        if (node.year > yearBefore(node)) report(node, "no map before it brings its year");
        // The game reports a result only when it pays something.
        for (int stars = 1; stars <= kMaxStars; ++stars) {
            // Asks what each star adds to a result one star lower. If going from 3 to 4 adds
            // nothing, star 4 is reported and the higher ones are not tried.
            if (!mapPayout(node, stars, stars - 1).any())
                return report(node, fmt::format("star {} pays nothing", stars));
        }
    }

    void checkReward(const GameEventNode& node, const NodeReward& reward) {
        if (reward.general && !catalogue_.npcGeneral.contains(*reward.general)) report(node, "no such general");
        if (reward.unitElite && !catalogue_.unitSpecs.contains(*reward.unitElite)) report(node, "no such unit type");
        if (reward.eventCoins > 0 && !table_.config.eventCoins) report(node, "the campaign has no eventCoins");
        if (!reward.resetCommercialNode) return;
        const GameEventNode* video = table_.find(*reward.resetCommercialNode);
        // Null is tested first, as the id may lie outside the list. An `offerMax` of 1 is refused,
        // 2 or unlimited passes.
        if (video == nullptr || video->rewardModi != RewardModi::commercialOffer || video->offerMax < 2) {
            report(node, "resetCommercialNode must name a video offer that can be taken more than once");
        }
    }

    GameEventTable table_;
    const Catalogue& catalogue_;
    const std::map<std::string, MapFacts>& maps_;
    std::set<std::pair<double, double>> places_;
    std::vector<std::string> faults_;
};

}  // namespace

Result<> checkInvariants(const GameEventTable& table) {
    int place = 0;
    for (const GameEventNode& node : table.node) {
        // Counts from 1, as ids do. Earlier nodes have already passed when a later one looks back
        // at them.
        const std::string_view broken = brokenInvariant(table, node, ++place);
        if (!broken.empty()) return failure("node {}: {}", place, broken);
    }
    return {};
}

std::vector<std::string> checkCampaign(const GameEventTable& table, const Catalogue& catalogue,
                                       const std::map<std::string, MapFacts>& maps) {
    if (const auto sound = checkInvariants(table); !sound) return {sound.error()};
    // The constructor copies the table, so the caller's graph keeps its own coordinates.
    return CampaignCheck(table, catalogue, maps).run();
}

}  // namespace tarkon
