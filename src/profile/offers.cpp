/*
 * Decides what a node's button does, what it costs, and what taking an offer or winning a map
 * pays. `termsOf` reads the price from the node, and the checks and the payment in `takeOffer`
 * both work from those terms. Taking an offer is recorded in `eventDone` only; the node's own
 * status and count follow when `settleNodes` runs again, which must happen before the next offer
 * is judged. Map rewards take a path of their own, which pays by stars and charges nothing.
 */
#include "profile/offers.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace tarkon {
namespace {

/// An offer pays its amounts in full, like a first result of six stars.
void grantAmounts(PlayerBasic& basic, const GameEventConfig& config, const NodeReward& reward, int stars = kMaxStars,
                  int oldStars = 0) {
    for (const PlayerCurrency currency : kRewardCurrencies) {
        basic.earn(currency, pointsGained(stars, oldStars, reward[currency]));
    }
    // Event coins are paid into whichever currency the campaign names; without one they are
    // dropped.
    if (config.eventCoins) basic.earn(*config.eventCoins, pointsGained(stars, oldStars, reward.eventCoins));
}

/// A general or an elite unit that the player has already stays as it is.
void grantPrizes(PlayerData& player, const GeneralSpecs& npcGeneral, const NodeReward& reward) {
    const auto general = npcGeneral.find(reward.general.value_or(0));
    if (general != npcGeneral.end() && !player.ownsGeneral(general->second.id)) {
        player.userGeneral.push_back(general->second);
    }
    // `try_emplace` leaves an existing entry alone, so a type already at level 4 is not set back
    // to 1.
    if (reward.unitElite) player.basic.research.try_emplace(*reward.unitElite, 1);
}

void countTaken(std::vector<EventDoneEntry>& eventDone, const GameEventNode& node) {
    auto entry = std::ranges::find(eventDone, node.id, &EventDoneEntry::event_node);
    if (entry == eventDone.end()) entry = eventDone.insert(entry, {.event_node = node.id});
    // Counts on from the node, not from the entry, so `event_amount` must be settled: 2 there
    // writes 3 here.
    entry->event_amount = node.event_amount + 1;
}

/// The entry stays, so that the nodes behind the video offer stay open.
void restartCount(std::vector<EventDoneEntry>& eventDone, std::optional<int> nodeId) {
    for (EventDoneEntry& entry : eventDone) {
        // An empty `nodeId` equals no entry, so rewards that reset nothing pass through without
        // effect.
        if (entry.event_node == nodeId) entry.event_amount = 0;
    }
}

}  // namespace

NodeTerms termsOf(const GameEventNode& node) {
    const int premium = node.premiumCost.value_or(0);
    // The first match decides, so the order of these tests is a rule: a node with both an
    // `offerCost` and a `premiumCost` is sold for event coins alone.
    if (node.offerCost) return {.action = NodeAction::eventCoinOffer, .eventCoins = *node.offerCost};
    if (node.rewardModi == RewardModi::commercialOffer) return {.action = NodeAction::videoOffer};
    if (node.rewardModi == RewardModi::resetCommercialOffer) {
        return {.action = NodeAction::resetOffer, .premium = premium};
    }
    if (node.offerHave) return {.action = NodeAction::versusOffer, .versusPoints = *node.offerHave};
    if (node.premiumCost) return {.action = NodeAction::premiumOffer, .premium = premium};
    // Reached only when no offer matched, so a map node with a price in one of the fields above is
    // treated as an offer.
    if (!node.map.empty()) return {.action = NodeAction::startMap, .eventCoins = node.mapCost};
    return {};
}

bool canAfford(const PlayerData& player, const GameEventConfig& config, const NodeTerms& terms) {
    // The event coins of the terms matter only if the campaign names a currency for them.
    return player.basic.premium >= terms.premium && player.versusScore >= terms.versusPoints &&
           (!config.eventCoins || player.basic[*config.eventCoins] >= terms.eventCoins);
}

bool isRetakeable(const GameEventNode& node) {
    const bool repeats =
        node.rewardModi && node.rewardModi != RewardModi::info && node.rewardModi != RewardModi::versusOffer;
    // The count includes the first purchase. With an `offerMax` of 3, a count of 2 allows one more
    // and a count of 3 none; a maximum of 1 never allows a second.
    return repeats && node.offerMax > 1 && node.event_amount < node.offerMax;
}

Result<> checkOffer(const GameEventNode& node) {
    if (!termsOf(node).isOffer()) return failure("The node holds no offer");
    // Done is tested before visible, because a repeatable offer keeps the status done between
    // purchases.
    if (node.status == NodeStatus::done) return isRetakeable(node) ? Result<>() : failure("The offer is used up");
    if (node.status != NodeStatus::visible) return failure("The offer is locked");
    return {};
}

Result<GameEventHighlight> takeOffer(PlayerData& player, const GeneralSpecs& npcGeneral, GameEventData& data,
                                     int nodeId) {
    const GameEventNode* node = data.eventTable.find(nodeId);
    if (node == nullptr) return failure("There is no such node");
    if (const auto open = checkOffer(*node); !open) return failure(open);

    const GameEventConfig& config = data.eventTable.config;
    const NodeTerms terms = termsOf(*node);
    // The last check. Everything that can refuse the offer stands above the first change to the
    // player, which is what keeps a failure free of effects.
    if (!canAfford(player, config, terms)) return failure("{}", kNotEnoughFunds);
    // Versus points are not deducted; they are only a threshold.
    player.basic.premium -= terms.premium;
    if (config.eventCoins) player.basic[*config.eventCoins] -= terms.eventCoins;

    // `node` points into the event table, while this changes only `eventDone`, so the pointer
    // stays valid for the rewards below.
    countTaken(data.eventDone, *node);
    for (const auto& reward : {node->reward, node->extraReward}) {
        if (!reward) continue;
        grantAmounts(player.basic, config, *reward);
        grantPrizes(player, npcGeneral, *reward);
        restartCount(data.eventDone, reward->resetCommercialNode);
    }
    return GameEventHighlight{
        .reward = node->reward, .extraReward = node->extraReward, .rewardShow = node->reward.has_value()};
}

void payMapReward(PlayerData& player, const GeneralSpecs& npcGeneral, const GameEventConfig& config,
                  const GameEventNode& node, int stars, int oldStars) {
    // A conquest card's minimum counts the stars of another campaign.
    const bool completes = stars > 0 && (!config.eventMap.empty() || stars >= node.mapMinimumStars.value_or(0));
    for (const auto& reward : {node.reward, node.extraReward}) {
        if (!reward) continue;
        // Amounts are paid even if the result does not complete the node; only the prizes wait for
        // that.
        grantAmounts(player.basic, config, *reward, stars, oldStars);
        if (completes) grantPrizes(player, npcGeneral, *reward);
    }
}

Payout mapPayout(const GameEventNode& node, int stars, int oldStars) {
    // An absent reward is passed on as a default `NodeReward`.
    return getReward({.stars = stars,
                      .oldStars = oldStars,
                      .reward = node.reward.value_or(NodeReward{}).payout(),
                      .extraReward = node.extraReward.value_or(NodeReward{}).payout()});
}

}  // namespace tarkon
