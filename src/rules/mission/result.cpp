#include "rules/mission/result.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "rules/map/territory.hpp"
#include "rules/mission/objectives.hpp"

namespace tarkon {
namespace {

// What earns one point of the score.
constexpr double kPointsPerCell = 0.1;
constexpr double kGoldPerPoint = 75;
constexpr double kMaterialPerPoint = 35;
constexpr double kSupplyPerPoint = 20;
constexpr double kUnitGoldPerPoint = 100;
constexpr double kUnitGoodsPerPoint = 50;
constexpr double kPointsPerLostGeneral = 5;
constexpr double kScorePerPointAndStar = 10;

int starsOfPercentage(const MissionObjective& objective) {
    return roundUp(kMaxStars * objective.missionPercentage / 100.0);
}

/// In `percentageMode` these earn no more than their speed does.
bool isRaced(ObjectiveTyp typ) {
    return typ == ObjectiveTyp::secure_convoy || typ == ObjectiveTyp::destroy_convoy ||
           typ == ObjectiveTyp::destroy_spot;
}

/// The last objective decides, except that a hold can only raise the count.
int starsByObjectives(const Battle& battle, int byTime, int byHold) {
    int stars = 0;
    for (const MissionObjective& objective : battle.data.targetObjective) {
        if (objective.typ == ObjectiveTyp::status) continue;
        if (objective.typ == ObjectiveTyp::hold_spot_time) {
            stars = std::max(stars, byHold);
        } else if (battle.data.config.missionMode == MissionMode::percentageMode) {
            stars = std::min(starsOfPercentage(objective), isRaced(objective.typ) ? byTime : kMaxStars);
        } else if (byTime > 0) {
            stars = byTime;
        }
    }
    return stars;
}

std::optional<int> matchStars(const Battle& battle, bool won) {
    const ScenarioConfig& config = battle.data.config;
    if (config.scenarioTyp != ScenarioTyp::versus) return std::nullopt;
    if (!won) return 0;
    if (config.missionMode != MissionMode::percentageMode) return std::nullopt;
    for (const MissionObjective& objective : battle.data.targetObjective) {
        if (objective.typ == ObjectiveTyp::event_destroy_targets || objective.typ == ObjectiveTyp::event_destroy_unit) {
            return starsOfPercentage(objective);
        }
    }
    return std::nullopt;
}

}  // namespace

int timeCount(const TurnLimits& limits, int turn) {
    return static_cast<int>(std::ranges::count_if(limits, [turn](int limit) { return turn <= limit; }));
}

int holdCount(const TurnLimits& limits, int turn) {
    return static_cast<int>(std::ranges::count_if(limits, [turn](int limit) { return limit <= turn; }));
}

int calculateStars(const Battle& battle) {
    const TurnLimits& limits = battle.data.victoryCondition.at(battle.player());
    const int byTime = timeCount(limits, battle.turn());
    const int byHold = holdCount(limits, battle.turn());
    switch (battle.data.config.missionMode) {
        case MissionMode::holdTheLineMode: return byHold;
        case MissionMode::minimumStarMode: return byTime;
        case MissionMode::timeMode:
        case MissionMode::percentageMode: return starsByObjectives(battle, byTime, byHold);
        case MissionMode::highscoreMode: break;
    }
    return 0;
}

int calculateHighscore(const Battle& battle, NationId id, int stars) {
    const Holdings& held = battle.nation(id).holdings;
    const Stock& stock = battle.nation(id).stock;
    const int levels =
        held.cityLevel + held.factoryLevel + held.airfieldLevel + held.harborLevel + held.depotLevel + held.otherLevel;
    double points = levels + held.land * kPointsPerCell + stock.gold / kGoldPerPoint +
                    stock.material / kMaterialPerPoint + stock.supply / kSupplyPerPoint;
    for (const auto& [unitId, unit] : battle.unitData) {
        if (unit.owner != id) continue;
        if (unit.alive()) {
            const Stock& price = battle.ownType(unit).ressources;
            points += price.gold / kUnitGoldPerPoint;
            points += price.material / kUnitGoodsPerPoint;
            points += price.supply / kUnitGoodsPerPoint;
        } else if (unit.status.state == UnitState::dead && unit.general > 0) {
            points -= kPointsPerLostGeneral;
        }
    }
    return roundUp(points * kScorePerPointAndStar * stars);
}

void endMission(Battle& battle) {
    if (battle.phase == Phase::over) return;
    setPhase(battle, Phase::over);
    whenSettled(battle, [&battle] { battle.play(cue::EndRound{}); });
}

MissionResult judgeMission(Battle& battle) {
    const bool won = missionIsWon(checkMissionConditionAdvanced(battle));
    const int stars = won ? calculateStars(battle) : 0;
    if (battle.turn() > lastTurn(battle)) countHoldings(battle);  // The round after the last turn counts nothing.
    return {.won = won,
            .stars = stars,
            .turn = battle.turn(),
            .lastTurn = lastTurn(battle),
            .score = calculateHighscore(battle, battle.player(), stars),
            .matchStars = matchStars(battle, won)};
}

Payout missionReward(MissionMode mode, const RewardOption& option, std::optional<int> mapMinimumStars) {
    const bool tooFew = mode == MissionMode::minimumStarMode && option.stars < mapMinimumStars.value_or(0);
    return tooFew ? Payout{} : getReward(option);
}

TurnStartSave turnStartSave(const ScenarioConfig& config) {
    if (config.autoSave) return TurnStartSave::autosave;
    return config.scenarioTyp == ScenarioTyp::versus ? TurnStartSave::versus : TurnStartSave::none;
}

}  // namespace tarkon
