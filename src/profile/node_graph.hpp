#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/campaign.hpp"

/// What the player's results make of a campaign's nodes. The screens draw from this and the server judges by it.
namespace tarkon {

struct EventFilterResult {
    ProgressList map;
    /// Both are absent unless a node was searched and found.
    std::optional<GameEventNode> node;
    std::optional<GameEventConfig> config;

    /// The stars of the first result; 0 without one.
    [[nodiscard]] int oldStars() const { return map.empty() ? 0 : map.front().user_stars; }
};

struct EventFilterOption {
    bool filterNode = false;
};

/// The results on `map`, nation by nation, and with `filterNode` the last node that offers it to one of these nations.
/// Unless the list of nations is empty, every node named in `eventDone` is marked as done on the way.
EventFilterResult filterEventData(std::string_view map, const std::vector<NationId>& choosenNation, GameEventData& data,
                                  EventFilterOption option = {});

/// Writes every node's `status`, `event_amount`, `stars` and `badgeStars`. The successors of `nodeDone` stay locked, so
/// that the screen can show them opening.
void settleNodes(GameEventData& data);

/// Gives every node that is not disabled its `x` and `y`.
void layOutNodes(GameEventTable& table, double contentHeight);

// The maps after which the modes beyond the campaigns open, as `checkScenario` judges.
inline constexpr std::string_view kConquestOpener = "spain_3";
inline constexpr std::string_view kVersusOpener = "polen_4";

/// Whether a result on `scenarioMap` is still missing, which keeps locked what it unlocks. False for an empty key.
bool checkScenario(std::string_view scenarioMap, const ProgressList& results);

int countScenarioStars(std::string_view campaign, const ProgressList& results);

/// The last result of the campaign, which is the furthest along its graph.
std::optional<ScenarioProgress> getTutorialStep(std::string_view campaign, const ProgressList& results);

/// A won map brings the player to its date. True if that was later than his year.
bool reachYear(PlayerBasic& basic, double mapYear);

/// Whether the player's year has come to the node's; until then its map stays closed.
[[nodiscard]] bool hasReachedYear(const PlayerBasic& basic, const GameEventNode& node);

/// Why a conquest card is locked.
struct CardLock {
    bool needsMap = false;
    bool needsStars = false;
    int minimumStars = 0;  ///< That the campaign's results must add up to.

    [[nodiscard]] bool open() const { return !needsMap && !needsStars; }
};

CardLock conquestCardLock(const GameEventTable& card, const ProgressList& results);

/// Gives the card's node the stars of each nation's result on `map`, for its dialog.
void recordCardStars(GameEventTable& card, std::string_view map, const ProgressList& results);

}  // namespace tarkon
