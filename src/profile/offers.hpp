#pragma once

#include <optional>

#include "base/result.hpp"
#include "profile/campaign.hpp"
#include "profile/player_data.hpp"

/// What a campaign's nodes cost and pay.
namespace tarkon {

/// The action button of a node's dialog.
enum class NodeAction { none, eventCoinOffer, videoOffer, resetOffer, versusOffer, premiumOffer, startMap };

struct NodeTerms {
    NodeAction action = NodeAction::none;
    int eventCoins = 0;  ///< Paid for an offer; only held for a map.
    int premium = 0;
    int versusPoints = 0;  ///< Only held, never paid.

    [[nodiscard]] bool isOffer() const { return action != NodeAction::none && action != NodeAction::startMap; }
};

NodeTerms termsOf(const GameEventNode& node);

bool canAfford(const PlayerData& player, const GameEventConfig& config, const NodeTerms& terms);

// The nodes below have been through `settleNodes`.

/// Whether an offer that is done can be taken once more.
bool isRetakeable(const GameEventNode& node);

/// Whether the node's offer is open, whatever the player's funds; else why not.
Result<> checkOffer(const GameEventNode& node);

/// Checks, pays, grants and counts the offer in `data.eventDone`; or fails and changes nothing.
Result<GameEventHighlight> takeOffer(PlayerData& player, const GeneralSpecs& npcGeneral, GameEventData& data,
                                     int nodeId);

/// Pays what improving the best result on a map node from `oldStars` to `stars` earns: every amount by its share, and a
/// general or an elite unit as soon as the result completes the node.
void payMapReward(PlayerData& player, const GeneralSpecs& npcGeneral, const GameEventConfig& config,
                  const GameEventNode& node, int stars, int oldStars);

/// The part of that which the mission result shows.
Payout mapPayout(const GameEventNode& node, int stars, int oldStars);

}  // namespace tarkon
