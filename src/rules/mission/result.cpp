/*
 * Turns the state of a battle into its result: victory, stars and score. judgeMission evaluates
 * the objectives first, derives the stars from their records and the turn limits, and multiplies
 * the points for holdings, stock and units by those stars. highestScore estimates from the
 * scenario alone how much a nation could reach, choosing the generous value wherever play could go
 * either way. endMission closes the battle once, and the remaining functions settle the reward and
 * the kind of save at a turn's start.
 */
#include "rules/mission/result.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "rules/map/buildings.hpp"
#include "rules/map/territory.hpp"
#include "rules/mission/objectives.hpp"

namespace tarkon {
namespace {

// What earns one point of the score.
constexpr double kPointsPerCell = 0.1;
// In stock, 150 gold are worth 2 points; spent on units at full price, the rates further down
// apply.
constexpr double kGoldPerPoint = 75;
constexpr double kMaterialPerPoint = 35;
constexpr double kSupplyPerPoint = 20;
constexpr double kUnitGoldPerPoint = 100;
constexpr double kUnitGoodsPerPoint = 50;
constexpr double kPointsPerLostGeneral = 5;
// The stars multiply the whole score, so a lost mission with its 0 stars scores 0.
constexpr double kScorePerPointAndStar = 10;

// The income that a general's skills can add to his unit in a round: economist, industry, supporter.
constexpr Stock kMostIncomeOfAGeneral = {.gold = 15, .material = 8, .supply = 5};
constexpr Stock kMostOfAPickUp = {.material = 30, .supply = 25};
// A recruit at half price still counts with its full price, which doubles the points per coin
// spent.
constexpr double kLowestRebate = 0.5;

// A price of 200 gold and 50 material gives 2 + 1 = 3 points.
double unitPoints(const Stock& price) {
    return price.gold / kUnitGoldPerPoint + price.material / kUnitGoodsPerPoint + price.supply / kUnitGoodsPerPoint;
}

/// Points for a stock, counting each coin at the better of its rates in stock or in a recruit bought at a rebate.
double stockPoints(const Stock& stock) {
    // Gold is worth more spent, at 1/50 against 1/75, and so is material, at 1/25 against 1/35.
    // Supply is worth more kept, at 1/20 against 1/25.
    const auto rate = [](double kept, double spent) { return std::max(1 / kept, 1 / (spent * kLowestRebate)); };
    return stock.gold * rate(kGoldPerPoint, kUnitGoldPerPoint) +
           stock.material * rate(kMaterialPerPoint, kUnitGoodsPerPoint) +
           stock.supply * rate(kSupplyPerPoint, kUnitGoodsPerPoint);
}

/// The dearest model of the type's line.
double dearestOfLine(const UnitSpecs& specs, ArtId artId) {
    // A type that the catalogue does not know adds nothing.
    const auto own = specs.find(artId);
    if (own == specs.end()) return 0;
    double most = 0;
    for (const auto& [id, spec] : specs) {
        if (spec.origin == own->second.origin) most = std::max(most, unitPoints(spec.ressources));
    }
    return std::max(most, unitPoints(own->second.ressources));
}

/// The highest level and income of any building of the class that this one can rise through.
std::pair<int, Stock> bestOfClass(const Catalogue& catalogue, BuildingId id) {
    int level = 0;
    Stock prod;
    // Climbs one level at a time until there is no next one or the catalogue has no entry for it.
    for (std::optional<BuildingId> step = id; step; step = nextLevelOf(*step)) {
        const auto type = catalogue.ressources.find(*step);
        if (type == catalogue.ressources.end()) break;
        level = std::max(level, type->second.level);
        // Taken separately for each resource, so the maxima may stem from different levels; the
        // estimate must not fall below any of them.
        prod = {std::max(prod.gold, type->second.prod.gold), std::max(prod.material, type->second.prod.material),
                std::max(prod.supply, type->second.prod.supply)};
    }
    return {level, prod};
}

int starsOfPercentage(const MissionObjective& objective) {
    // Rounded up, so any percentage above 0 earns at least one star.
    return roundUp(kMaxStars * objective.missionPercentage / 100.0);
}

/// In `percentageMode` these earn no more than their speed does.
bool isRaced(ObjectiveTyp typ) {
    return typ == ObjectiveTyp::secure_convoy || typ == ObjectiveTyp::destroy_convoy ||
           typ == ObjectiveTyp::destroy_spot;
}

/// The last objective decides, except that a hold can only raise the count.
int starsByObjectives(const Battle& battle, int byTime, int byHold) {
    // The order of the objectives matters. A hold worth 3 stars followed by a percentage objective
    // worth 2 gives 2, while the reverse order gives 3.
    int stars = 0;
    for (const MissionObjective& objective : battle.data.targetObjective) {
        if (objective.typ == ObjectiveTyp::status) continue;
        if (objective.typ == ObjectiveTyp::hold_spot_time) {
            stars = std::max(stars, byHold);
        } else if (battle.data.config.missionMode == MissionMode::percentageMode) {
            stars = std::min(starsOfPercentage(objective), isRaced(objective.typ) ? byTime : kMaxStars);
        } else if (byTime > 0) {
            // Without stars for speed the count stays as it is, so an earlier hold keeps its
            // stars.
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
        // Here the first event objective decides, not the last.
        if (objective.typ == ObjectiveTyp::event_destroy_targets || objective.typ == ObjectiveTyp::event_destroy_unit) {
            return starsOfPercentage(objective);
        }
    }
    return std::nullopt;
}

}  // namespace

int starsInTime(const TurnLimits& limits, int turn) {
    // Counts the limits not yet passed: with limits 12, 9 and 6, turn 8 earns 2 stars and turn 13
    // none.
    return static_cast<int>(std::ranges::count_if(limits, [turn](int limit) { return turn <= limit; }));
}

int starsForHolding(const TurnLimits& limits, int turn) {
    // The mirror image, counting the limits already reached: with 12, 9 and 6, turn 8 earns 1 star
    // and turn 12 all 3.
    return static_cast<int>(std::ranges::count_if(limits, [turn](int limit) { return limit <= turn; }));
}

int calculateStars(const Battle& battle) {
    const TurnLimits& limits = battle.data.victoryCondition.at(battle.player());
    const int byTime = starsInTime(limits, battle.turn());
    const int byHold = starsForHolding(limits, battle.turn());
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
    // For example, 20 levels, 100 cells and 150 gold make 20 + 10 + 2 = 32 points, which 3 stars
    // turn into a score of 960.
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

int highestScore(const Catalogue& catalogue, const ScenarioRecord& record, NationId nation, int stars) {
    const ScenarioConfig& config = record.config;
    const auto limits = record.victoryCondition.find(nation);
    const auto state = record.nations.find(nation);
    // Without turn limits or a state for the nation there is nothing to estimate. These tests also
    // guard the dereferences below.
    if (limits == record.victoryCondition.end() || limits->second.empty() || state == record.nations.end()) return 0;
    // A highest limit of 12 gives 13 rounds of income.
    const double rounds = *std::ranges::max_element(limits->second) + 1.0;

    // Stocks count in points at once, as they come: a sum of amounts could leave the range of an int.
    double points = stockPoints(state->second.stock);
    // Points per round, multiplied by the number of rounds at the end.
    double incomePoints = 0;
    for (const FieldBuilding& building : config.buildingData) {
        // Each building on the map counts, whoever owns it at the start, because it could be
        // captured.
        if (!building) continue;
        const auto [level, prod] = bestOfClass(catalogue, building.id);
        points += level;
        incomePoints += stockPoints(prod);
    }
    for (const TerrainId id : config.terrainData) {
        const auto terrain = catalogue.geography.find(id);
        // Terrain missing from the catalogue is counted as land, which keeps the estimate on the
        // high side.
        if (terrain == catalogue.geography.end() || !terrain->second.isSea()) points += kPointsPerCell;
    }
    incomePoints += stockPoints(kMostIncomeOfAGeneral) *
                    (static_cast<double>(record.generalSpecs.size()) + config.mapMaxAmountGeneral);

    // A convoy's load joins the stock of whoever owns it on arrival.
    const auto bringIn = [&](ArtId artId, const std::optional<Load>& load) {
        // Applied to units of all nations, and at the price of the dearest model in the line
        // rather than the unit's own.
        points += dearestOfLine(catalogue.unitSpecs, artId);
        if (artId == unit_type::kMaterialPickUp || artId == unit_type::kSupplyPickUp) {
            points += stockPoints(kMostOfAPickUp);
        }
        if (load && load->amount > 0) {
            Stock delivered;
            delivered[load->typ] = load->amount;
            points += stockPoints(delivered);
        }
    };
    for (const auto& [id, unit] : record.unitData) bringIn(unit.artId, unit.load);
    const auto grant = [&](const ScenarioEvent& event) {
        for (const EventUnitSpawn& spawn : event.units) bringIn(spawn.artId, spawn.load);
        for (const EventUnitChange& change : event.changes) {
            if (change.create) bringIn(change.create->artId, change.create->load);
        }
        if (event.ressources && event.ressources->nation == nation) {
            // Negative amounts are raised to 0, so an event that takes 50 gold and gives 30
            // material counts only the 30 material.
            const Stock& amounts = event.ressources->amounts;
            points +=
                stockPoints({std::max(amounts.gold, 0), std::max(amounts.material, 0), std::max(amounts.supply, 0)});
        }
    };
    // All events are counted as if they took place, whatever their conditions.
    for (const auto& [turn, events] : record.eventTable.turns) std::ranges::for_each(events, grant);
    std::ranges::for_each(record.eventTable.special, grant);

    points += rounds * incomePoints;
    return roundUp(points * kScorePerPointAndStar * stars);
}

void endMission(Battle& battle) {
    // Keeps a repeated call from playing the final cue twice.
    if (battle.phase == Phase::over) return;
    setPhase(battle, Phase::over);
    // The cue waits until open panels and other unsettled work are done. The callback refers to
    // the battle, which must still exist by then.
    whenSettled(battle, [&battle] { battle.play(cue::EndRound{}); });
}

MissionResult judgeMission(Battle& battle) {
    // Has to run first, because calculateStars reads the percentages that the evaluation stores.
    const bool won = missionIsWon(checkMissionConditionAdvanced(battle));
    const int stars = won ? calculateStars(battle) : 0;
    // Refreshes the holdings before calculateHighscore reads them below. With a last turn of 12,
    // this happens from turn 13 on.
    if (battle.turn() > lastTurn(battle)) countHoldings(battle);  // The round after the last turn counts nothing.
    return {.won = won,
            .stars = stars,
            .turn = battle.turn(),
            .lastTurn = lastTurn(battle),
            .score = calculateHighscore(battle, battle.player(), stars),
            .matchStars = matchStars(battle, won)};
}

Payout missionReward(MissionMode mode, const RewardOption& option, std::optional<int> mapMinimumStars) {
    // Stars below the map's minimum earn an empty payout in this mode; a map without a minimum
    // asks for 0.
    const bool tooFew = mode == MissionMode::minimumStarMode && option.stars < mapMinimumStars.value_or(0);
    return tooFew ? Payout{} : getReward(option);
}

TurnStartSave turnStartSave(const ScenarioConfig& config) {
    // Has precedence, so a versus scenario with autoSave set gets the autosave.
    if (config.autoSave) return TurnStartSave::autosave;
    return config.scenarioTyp == ScenarioTyp::versus ? TurnStartSave::versus : TurnStartSave::none;
}

}  // namespace tarkon
