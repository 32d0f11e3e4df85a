/*
 * Plays small prepared battles and checks what the rules make of them: whether an objective is
 * open, met, broken or idle, how many stars a battle earns, and what the final result scores and
 * pays. Most tests run a table of cases over one battlefield, start a battle from its record,
 * change turn, units and town owners directly, and then ask for the judgement. Entry 0 of the
 * objective list holds the status of the mission, so the objective under test sits at index 1.
 * Unit numbers follow the order in which units are added, and the cases name units by these
 * numbers.
 */
#include "rules/mission/objectives.hpp"

#include <gtest/gtest.h>

#include "rules/mission/result.hpp"
#include "rules/units/placement.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {
namespace {

using enum ObjectiveTyp;

// Must agree with the last turn of the fixture's battles, because the cases set only the current
// turn. Objectives with a time limit can still be met in turn 20 and break in turn 21.
constexpr int kLastTurn = 20;
constexpr int kLate = kLastTurn + 1;
// The order matters: a situation takes or bombs towns from the front of this list, so two towns
// taken means {1, 3} and {2, 3}.
const std::vector<Cell> kTowns = {{1, 3}, {2, 3}, {3, 3}, {4, 3}};

/// Units 1 to 4 are the player's and 5 to 8 the enemy's, the last a destroyer. The four towns are the enemy's.
Skirmish fourAgainstFour() {
    // The one water cell is {4, 2}, which is why the fourth enemy unit is the destroyer.
    Skirmish skirmish({". . . .", ". . . ~", ". . . ."});
    for (int x = 1; x <= 4; ++x) skirmish.add(kInfantry, kPlayer, {x, 1});
    for (int x = 1; x <= 4; ++x) skirmish.add(x == 4 ? kDestroyer : kInfantry, kEnemy, {x, 2});
    for (const Cell town : kTowns) skirmish.build(2, kEnemy, town);
    return skirmish;
}

// Folds the two result fields of an objective into one value, so that a table row can state the
// expected outcome in a single word.
enum class Verdict { open, met, broken, idle };

Verdict verdictOf(const MissionObjective& objective) {
    // Broken is asked first and wins over whatever the state says.
    if (objective.missionBroken) return Verdict::broken;
    // The state has three values: unset means that the objective is not being judged yet, true
    // that it is met, and false that it is still open.
    return !objective.missionState ? Verdict::idle : *objective.missionState ? Verdict::met : Verdict::open;
}

struct Situation {
    // Used by each case that names no turn. It lies before kLastTurn and before the line
    // objective's minTurn of 8, but after the maxTurn of 4 in "own last turn".
    int turn = 5;
    std::vector<UnitId> dead;
    std::vector<UnitId> arrived;
    int townsTaken = 0;  ///< By the ally.
    int townsBombed = 0;
};

// Overwrites the turn even if the situation names none, so a turn set in the record does not
// survive this call. Taking and bombing both count from the first town, so a town can be the
// ally's and in ruins at once.
void bringAbout(Battle& battle, const Situation& situation) {
    battle.data.config.turn = situation.turn;
    for (const UnitId id : situation.dead) markDead(battle, battle.unitData.at(id));
    for (const UnitId id : situation.arrived) battle.unitData.at(id).status.state = UnitState::target_reached;
    for (int town = 0; town < situation.townsTaken; ++town) battle.MapData[kTowns[town]].owner = kAlly;
    for (int town = 0; town < situation.townsBombed; ++town) battle.MapData[kTowns[town]].building.hp = 0;
}

TEST(Objectives, AreJudgedByTheRuleOfTheirType) {
    // Deliberately empty, yet given to the objectives as a nation list. The cases show that the
    // enemy's units and towns are still the ones counted.
    const std::vector<NationId> enemies;
    // Two of three must arrive. With unit 3 still on its way the objective stays open at 0
    // percent. Once unit 3 is dead, or the last turn is past, two arrivals meet it with 2 of 3,
    // rounded to 67 percent. With two dead, only one could still arrive, so it breaks at once.
    const MissionObjective convoy{.typ = secure_convoy, .id = {1, 2, 3}, .saveAmount = 2};
    // Differs from the targets below only in type. With one destroyed and two arrived, a convoy
    // can no longer lose two units and the objective breaks, while destroy_targets stays open
    // until the last turn is past.
    const MissionObjective enemyConvoy{.typ = destroy_convoy, .id = {5, 6, 7}, .destroyAmount = 2};
    const MissionObjective targets{.typ = destroy_targets, .id = {5, 6, 7}, .destroyAmount = 2};
    const MissionObjective spots{.typ = secure_spot, .coords = kTowns};
    // Three of four towns are enough, but only once the last turn is past: until then the
    // objective waits for all four and shows 75 percent. With two towns it breaks in turn 21.
    const MissionObjective mostSpots{.typ = secure_spot, .coords = kTowns, .secureAmount = 3};
    // Needs two towns. Falling below that breaks it in turn 7, but from minTurn 8 on the line has
    // been held long enough and its loss ends the objective as met. Turn 12 meets it with the line
    // intact.
    const MissionObjective line{.typ = hold_spot_time, .coords = kTowns, .saveAmount = 2, .minTurn = 8, .maxTurn = 12};
    const MissionObjective conquest{.typ = conquer_nation, .owner = kPlayer, .nation = enemies};
    const struct {
        const char* what;
        MissionObjective objective;
        Situation situation;
        // Being late does not break every type: in turn 21 the unmet stock objective is still
        // open, and conquest and holding can still be met.
        Verdict verdict;
        // A whole percentage, back at 0 when the objective breaks. Only the destroyer brings
        // tonnage here: units 5 and 8 together give 2200 of 8800, which is 25. An objective that
        // counts by nation shows 100 even while it is open, so the verdict cannot be read from
        // this number.
        int percentage;
    } cases[] = {
        {"some tonnage", {.typ = collect_tonnage, .tonnageNeed = 8800}, {.dead = {5, 8}}, Verdict::open, 25},
        {"all tonnage", {.typ = collect_tonnage, .tonnageNeed = 2200}, {.dead = {8}}, Verdict::met, 100},
        {"late tonnage", {.typ = collect_tonnage, .tonnageNeed = 2200}, {kLate, {8}}, Verdict::broken, 0},
        {"stock equalled", {.typ = collect_ressource, .amounts = {{Currency::gold, 100}}}, {kLate}, Verdict::open, 0},
        {"stock exceeded",
         {.typ = collect_ressource, .amounts = {{Currency::gold, 500}, {Currency::supply, 99}}},
         {},
         Verdict::met,
         100},
        {"convoy under way", convoy, {.arrived = {1, 2}}, Verdict::open, 0},
        {"convoy in", convoy, {.dead = {3}, .arrived = {1, 2}}, Verdict::met, 67},
        {"convoy late", convoy, {.turn = kLate, .arrived = {1, 2}}, Verdict::met, 67},
        {"convoy too small", convoy, {.dead = {1, 2}}, Verdict::broken, 0},
        {"convoy of nobody", {.typ = secure_convoy, .id = {99}, .saveAmount = 0}, {}, Verdict::met, 0},
        {"convoy sunk", enemyConvoy, {.dead = {5, 6}, .arrived = {7}}, Verdict::met, 67},
        {"convoy through", enemyConvoy, {.dead = {5}, .arrived = {6, 7}}, Verdict::broken, 0},
        {"targets through", targets, {.dead = {5}, .arrived = {6, 7}}, Verdict::open, 0},
        {"targets late", targets, {kLate, {5}}, Verdict::broken, 0},
        {"enough targets", targets, {kLate, {5, 6}}, Verdict::met, 67},
        {"wards alive", {.typ = secure_unit, .id = {1, 99}}, {}, Verdict::met, 100},
        {"ward dead", {.typ = secure_unit, .id = {1, 2}}, {.dead = {2}}, Verdict::broken, 0},
        {"half destroyed", {.typ = destroy_unit, .id = {5, 6}}, {.dead = {5}}, Verdict::open, 50},
        {"nobody to destroy", {.typ = destroy_unit, .id = {99}}, {}, Verdict::met, 100},
        {"three left", {.typ = destroy_unit, .nation = enemies}, {.dead = {5}}, Verdict::open, 100},
        {"two left", {.typ = destroy_unit, .nation = enemies}, {.dead = {5, 6}}, Verdict::met, 100},
        {"one left", {.typ = event_destroy_unit, .nation = enemies}, {.dead = {5, 6, 7}}, Verdict::open, 100},
        {"all spots", spots, {.turn = kLastTurn, .townsTaken = 4}, Verdict::met, 100},
        {"all spots late", spots, {.turn = kLate, .townsTaken = 4}, Verdict::broken, 0},
        {"own last turn", {.typ = secure_spot, .coords = kTowns, .maxTurn = 4}, {}, Verdict::broken, 0},
        {"not yet", {.typ = secure_spot, .coords = kTowns, .startTurn = 6}, {}, Verdict::idle, 0},
        {"most spots", mostSpots, {.townsTaken = 3}, Verdict::open, 75},
        {"most spots late", mostSpots, {.turn = kLate, .townsTaken = 3}, Verdict::met, 75},
        {"few spots late", mostSpots, {.turn = kLate, .townsTaken = 2}, Verdict::broken, 0},
        {"bombed", {.typ = destroy_spot, .coords = {kTowns[0], {1, 1}}}, {.townsBombed = 4}, Verdict::open, 50},
        {"held", {.typ = hold_spot, .coords = kTowns}, {.turn = kLate, .townsTaken = 4}, Verdict::met, 100},
        {"one lost", {.typ = hold_spot, .coords = kTowns}, {.townsTaken = 3}, Verdict::broken, 0},
        {"line holds", line, {.turn = 11, .townsTaken = 2}, Verdict::open, 100},
        {"line breaks early", line, {.turn = 7, .townsTaken = 1}, Verdict::broken, 0},
        {"line breaks late", line, {.turn = 8, .townsTaken = 1}, Verdict::met, 100},
        {"line held", line, {.turn = 12, .townsTaken = 2}, Verdict::met, 100},
        {"hold beyond the end",
         {.typ = hold_spot_time, .coords = kTowns, .saveAmount = 2, .maxTurn = 35},
         {.turn = kLate, .townsTaken = 2},
         Verdict::met,
         100},
        {"one town left", conquest, {.townsTaken = 3}, Verdict::open, 100},
        {"conquered", conquest, {.turn = kLate, .townsTaken = 4}, Verdict::met, 100},
    };
    Skirmish skirmish = fourAgainstFour();
    for (const auto& test : cases) {
        // The status entry goes first and the tested objective second. It starts out as lost, so a
        // favourable verdict cannot stem from it.
        skirmish.record.targetObjective = {lostStatus(kPlayer), test.objective};
        // Starting from the record again removes the dead units and taken towns of the case
        // before. The situation has to be applied after this, since it changes the battle and not
        // the record.
        Battle& battle = skirmish.start();
        bringAbout(battle, test.situation);
        const MissionObjective& judged = checkMissionConditionAdvanced(battle).at(1);
        EXPECT_EQ(verdictOf(judged), test.verdict) << test.what;
        EXPECT_EQ(judged.missionPercentage, test.percentage) << test.what;
    }
}

TEST(Objectives, EachTargetTellsItsFateAsItsObjectiveCountsIt) {
    Skirmish skirmish = fourAgainstFour();
    Battle& battle = skirmish.start();
    // One unit of each kind for the table below: 5 dead, 6 arrived and 7 neither. The first town
    // is both taken and bombed, the second only bombed.
    bringAbout(battle, {.dead = {5}, .arrived = {6}, .townsTaken = 1, .townsBombed = 2});
    const UnitRecord& alive = battle.unitData.at(7);
    const UnitRecord& dead = battle.unitData.at(5);
    const UnitRecord& arrived = battle.unitData.at(6);
    using enum TargetFate;
    const struct {
        ObjectiveTyp typ;
        TargetFate alive, dead, arrived;
    } units[] = {{destroy_unit, open, success, fail},
                 {destroy_convoy, open, success, fail},
                 {secure_convoy, open, fail, success},
                 {secure_unit, open, fail, open},
                 {destroy_targets, open, gone, gone}};
    // The same event reads differently by type: an arrival is a success for the convoy's own side,
    // a failure for those hunting it, and makes no difference for secure_unit.
    for (const auto& test : units) {
        EXPECT_EQ(fateOf(alive, test.typ), test.alive) << wordOf(test.typ);
        EXPECT_EQ(fateOf(dead, test.typ), test.dead) << wordOf(test.typ);
        EXPECT_EQ(fateOf(arrived, test.typ), test.arrived) << wordOf(test.typ);
    }

    // Ownership and ruin are judged apart: this town counts as secured and as holding although its
    // building has no hit points left.
    const HexField& taken = battle.MapData[kTowns[0]];  // the ally's and bombed
    const HexField& bombed = battle.MapData[kTowns[1]];
    const HexField& intact = battle.MapData[kTowns[2]];
    EXPECT_EQ(fateOf(battle, bombed, destroy_spot), success);
    EXPECT_EQ(fateOf(battle, intact, destroy_spot), open);
    EXPECT_EQ(fateOf(battle, taken, secure_spot), success);
    EXPECT_EQ(fateOf(battle, taken, hold_spot_time), holding);
    EXPECT_EQ(fateOf(battle, bombed, secure_spot), open) << "still the enemy's";
}

TEST(Objectives, OfOtherNationsGoAndTheFirstBecomesTheStatus) {
    Skirmish skirmish = fourAgainstFour();
    // The first entry would fail if it were judged as an objective, because the enemy owns all
    // four towns. It ends up as the status instead, and the player's secure_unit alone decides.
    skirmish.record.targetObjective = {{.typ = hold_spot, .coords = kTowns},
                                       {.typ = secure_unit, .owner = kEnemy, .id = {5}},
                                       {.typ = secure_unit, .id = {1}}};
    const auto& objectives = checkMissionConditionAdvanced(skirmish.start());
    // The enemy's entry in the middle is gone, so the player's objective moves up from index 2 to
    // 1.
    ASSERT_EQ(objectives.size(), 2U);
    EXPECT_EQ(objectives[0].status, MissionStatus::ok);
    EXPECT_EQ(objectives[1].id, std::vector<UnitId>{1});
    EXPECT_TRUE(missionHasEnded(objectives) && missionIsWon(objectives));
}

TEST(Objectives, ANationWithNothingLeftLosesUnlessItsLineHeldLongEnough) {
    // The situation below plays in turn 5. With minTurn 3 the line has then been held long enough,
    // and losing everything still wins. With minTurn 9 the loss of all units and the town loses,
    // while one kept town prevents that.
    for (const auto& [minTurn, keepsATown, won] : {std::tuple{3, false, true}, {9, false, false}, {9, true, true}}) {
        Skirmish skirmish = fourAgainstFour();
        skirmish.record.targetObjective[1] = {
            .typ = hold_spot_time, .coords = {kTowns[0]}, .saveAmount = 1, .minTurn = minTurn, .maxTurn = 12};
        skirmish.own(kPlayer, kTowns[0]);
        Battle& battle = skirmish.start();
        // Judges once with the line intact, so the second call meets a mission that has already
        // been judged, as it would in a running battle.
        checkMissionConditionAdvanced(battle);
        bringAbout(battle, {.dead = {1, 2, 3, 4}});
        if (!keepsATown) battle.MapData[kTowns[0]].owner = kEnemy;
        const auto& objectives = checkMissionConditionAdvanced(battle);
        EXPECT_EQ(objectives[0].status == MissionStatus::ok, won) << minTurn << keepsATown;
        EXPECT_EQ(missionIsWon(objectives), won);
    }
}

TEST(Stars, FollowTheMissionMode) {
    using enum MissionMode;
    // Percentage mode reads the share stored in the objective, so these cases set it directly
    // without any units or towns behind it.
    const auto share = [](ObjectiveTyp typ, int percent) {
        return MissionObjective{.typ = typ, .missionPercentage = percent};
    };
    const MissionObjective hold{.typ = hold_spot_time};
    const MissionObjective spot{.typ = secure_spot};
    const struct {
        MissionMode mode;
        std::vector<MissionObjective> objectives;
        int turn;
        int stars;
    } cases[] = {
        {timeMode, {spot}, 14, 6},
        {timeMode, {spot}, 15, 5},
        {timeMode, {spot}, 33, 1},
        {timeMode, {spot}, 34, 0},
        {timeMode, {hold}, 13, 0},
        {timeMode, {hold}, 27, 4},
        {timeMode, {hold, spot}, 31, 2},
        {timeMode, {spot, hold}, 31, 5},
        {holdTheLineMode, {spot}, 33, 6},
        {minimumStarMode, {hold}, 17, 5},
        {percentageMode, {share(secure_spot, 50)}, 34, 3},
        {percentageMode, {share(secure_spot, 100), share(destroy_unit, 17)}, 1, 2},
        {percentageMode, {share(secure_convoy, 100)}, 27, 3},
    };
    Skirmish skirmish(1, 1);
    // Six turn limits in falling order, one star each. For most objectives a limit counts if the
    // turn is not beyond it: turn 15 passes all but 14 and gives 5 stars. For holding, a limit
    // counts once it is reached: turn 27 has reached 27, 22, 17 and 14 and gives 4. With both
    // kinds in the list, the last objective chooses the rule. In percentage mode, 50 percent gives
    // 3 stars in any turn, but a convoy is still rated by the turn.
    skirmish.record.victoryCondition[kPlayer] = {33, 31, 27, 22, 17, 14};
    Battle& battle = skirmish.start();
    for (const auto& test : cases) {
        battle.data.config.missionMode = test.mode;
        battle.data.config.turn = test.turn;
        battle.data.targetObjective = test.objectives;
        // The cases list only real objectives, so the status entry has to be put in front before
        // the stars are counted.
        battle.data.targetObjective.insert(battle.data.targetObjective.begin(), MissionObjective{});
        EXPECT_EQ(calculateStars(battle), test.stars) << wordOf(test.mode) << " in turn " << test.turn;
    }
}

TEST(Result, AWinAfterTheLastTurnIsScoredWithTheLandAndTheBuildings) {
    Skirmish skirmish(5, 2);
    skirmish.freezeComputer();
    skirmish.build(3, kPlayer, {1, 1});
    skirmish.lead(skirmish.add(kInfantry, kPlayer, {2, 1}));
    skirmish.add(kInfantry, kPlayer, {3, 1});
    skirmish.record.nations[kPlayer].stock = {150, 70, 40};
    skirmish.record.config.turn = kLastTurn;
    skirmish.record.config.missionMode = MissionMode::percentageMode;
    // Cell {0, 0} lies outside the map, whose cells start at 1, so one of two spots is the most
    // that can be secured. That meets secureAmount once the last turn is past, and its 50 percent
    // gives the 3 stars expected below.
    skirmish.record.targetObjective[1] = {.typ = secure_spot, .coords = {{1, 1}, {0, 0}}, .secureAmount = 1};
    skirmish.type(kInfantry).ressources = {.gold = 50};
    Battle& battle = skirmish.start();
    // Unit 1 is the general, so its death costs the deduction in the score. Unit 2 survives and
    // earns the half point.
    markDead(battle, skirmish.unit(1));
    skirmish.playRound();

    ASSERT_EQ(skirmish.played<cue::EndRound>().size(), 1U);
    const MissionResult result = judgeMission(battle);
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.stars, 3);
    // The parts add up to 3 + 1 + 6 + 0.5 - 5 = 5.5, and the score is 30 times that.
    EXPECT_EQ(result.score, 165);  // 3 levels, 1 for land, 6 for stocks and 0.5 for a unit, less 5 for the general
    EXPECT_EQ(result.matchStars, std::nullopt);
}

TEST(Result, AVersusBattleIsReportedWonOrLost) {
    // First all enemy units are dead, then all of the player's. In the second case the player owns
    // no town either, so nothing is left and the battle is lost.
    for (const auto& [dead, stars] : {std::pair<std::vector<UnitId>, int>{{5, 6, 7, 8}, 6}, {{1, 2, 3, 4}, 0}}) {
        Skirmish skirmish = fourAgainstFour();
        skirmish.record.config.scenarioTyp = ScenarioTyp::versus;
        skirmish.record.config.missionMode = MissionMode::percentageMode;
        skirmish.record.targetObjective[1] = {.typ = event_destroy_unit, .nation = std::vector<NationId>{}};
        bringAbout(skirmish.start(), {.dead = dead});
        EXPECT_EQ(judgeMission(*skirmish.battle).matchStars, stars);
    }
}

TEST(Result, PaysTheIncreaseAndInMinimumStarModeOnlyFromTheMinimumOn) {
    // A replay that improves from 2 stars to 5. It pays 108 of the 300 coins, not the full amount.
    // The last argument below is the minimum: time mode ignores it, while minimum star mode pays
    // at 5 and refuses at 6.
    const RewardOption replay{.stars = 5, .oldStars = 2, .reward = {.coins = 300}};
    EXPECT_EQ(missionReward(MissionMode::timeMode, replay, 6).coins, 108);
    EXPECT_EQ(missionReward(MissionMode::minimumStarMode, replay, 5).coins, 108);
    EXPECT_FALSE(missionReward(MissionMode::minimumStarMode, replay, 6).any());
}

}  // namespace
}  // namespace tarkon::test
