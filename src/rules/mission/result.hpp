#pragma once

#include <optional>

#include "rules/mission/rewards.hpp"
#include "rules/state/battle.hpp"

/// How a mission ends, and what it was worth.
namespace tarkon {

/// The stars for being done in `turn`: as many as there are limits not yet passed.
int starsInTime(const TurnLimits& limits, int turn);

/// The stars for holding out until `turn`: as many as there are limits reached.
int starsForHolding(const TurnLimits& limits, int turn);

/// The stars of a won mission, whose objectives have been evaluated.
int calculateStars(const Battle& battle);

/// The score of a nation, from its holdings as last counted, its stocks and its units.
int calculateHighscore(const Battle& battle, NationId id, int stars);

/// The most that `calculateHighscore` can give the nation on this start state with these stars, whatever happens in
/// the battle: every cell and building its own, each building at the highest level of its class and yielding that
/// level's income in every round, every general of the map and of the player on a unit with the three skills of
/// income, every grant of the script, every pick-up taken and every convoy's load delivered, every unit that the map
/// places or brings in alive as the dearest model of its line, and no general lost. A recruit can bring more points
/// than its price would in stock only by a rebate, so each coin counts at the better of the two rates, at half the
/// price.
int highestScore(const Catalogue& catalogue, const ScenarioRecord& record, NationId nation, int stars);

/// No more commands are taken, and `EndRound` follows when everything has settled.
void endMission(Battle& battle);

struct MissionResult {
    bool won = false;
    int stars = 0;
    int turn = 0;
    int lastTurn = 0;
    int score = 0;
    /// What the versus match is to be reported with, if it is: with any star a "win", without one a "loose".
    std::optional<int> matchStars;
};

/// Evaluates the objectives a last time. Asking again gives the same result.
MissionResult judgeMission(Battle& battle);

/// What a won mission pays. In `minimumStarMode` that is nothing below the node's `mapMinimumStars`.
Payout missionReward(MissionMode mode, const RewardOption& option, std::optional<int> mapMinimumStars);

enum class TurnStartSave { none, autosave, versus };

/// The slot that the turn-start overlay writes.
TurnStartSave turnStartSave(const ScenarioConfig& config);

}  // namespace tarkon
