/*
 * Tests the computer's decisions one step at a time: counting the units around a cell, estimating
 * an exchange of fire, scoring goals, choosing among them and keeping an order up to date. Most
 * tests build on one prepared battlefield where unit 1 is the computer's and all exchanges are
 * worth the same, so that a score depends only on the rule under test. The search proposes an
 * order, the cascade calls for one and writes it to the unit, and the upkeep later confirms,
 * changes or drops it. What the computer has chosen before is counted in the battle and lowers
 * later scores.
 */
#include <gtest/gtest.h>

#include "rules/ai/census.hpp"
#include "rules/ai/goal_cascade.hpp"
#include "rules/ai/goal_search.hpp"
#include "rules/ai/orders.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {
namespace {

using namespace KIHelper;
using enum OrderArt;

constexpr ArtId kBunker = 55;
constexpr BuildingId kTown = 3;
constexpr BuildingId kHarbor = 21;

TEST(Census, CountsTheLivingByTheirOwnType) {
    Skirmish skirmish({". . . . . . . . . .", ". . . . . . . . . .", "~ ~ ~ ~ ~ ~ ~ ~ ~ ~"});
    skirmish.add(kDestroyer, kEnemy, {1, 3});
    skirmish.add(unit_type::kSubmarine, kPlayer, {3, 3});
    // Carried by a lorry but still counted as a soldier below, because the census goes by the
    // unit's own type.
    skirmish.add(kInfantry, kPlayer, {2, 1}).transport = unit_type::kLorry;
    skirmish.add(kLightTank, kNeutral, {1, 1});
    skirmish.add(kFighter, kAlly, {3, 2});
    skirmish.add(kBunker, kPlayer, {10, 1});
    Battle& battle = skirmish.start();
    // Unit 5 is the ally's fighter. It stands within range of {1, 3}, so only its death keeps it
    // out of the counts.
    skirmish.unit(5).status.state = UnitState::dead;

    // The window is cut off one cell outside the map, not at its edge. On this map of 10 by 3 the
    // columns 6 to 12 become 6 to 11, and the rows -2 to 4 become 0 to 4.
    EXPECT_EQ(checkHexAround(battle.MapData, {9, 1}, 3), (Window{6, 11, 0, 4}));
    // Finds the submarine although it is hiding, unlike the advanced count further down.
    EXPECT_EQ(KIgetEnemy(battle, kEnemy, {1, 3}, 2), (Census{.soldier = 1, .naval = 1}));
    EXPECT_EQ(KIgetEnemy(battle, kEnemy, {1, 3}, 1), std::nullopt);
    // An empty census and no census differ: the first means that somebody was found who belongs to
    // none of the classes, the second that nobody was found.
    EXPECT_EQ(KIgetEnemy(battle, kEnemy, {9, 1}, 1), Census{}) << "a bunker is found, though of no class";
    EXPECT_EQ(KIgetFriendly(battle, kEnemy, {1, 3}, 2), (Census{.tank = 2, .naval = 1}));

    EXPECT_EQ(KIgetEnemyAdvanced(battle, skirmish.unit(1), 20), std::nullopt) << "the submarine is hiding";
    skirmish.unit(2).invisible = false;
    // The range is not a number of cells. The submarine is two columns away, yet it is found with
    // 8 and missed with 7. The infantry on land is not counted even with 20.
    EXPECT_EQ(KIgetEnemyAdvanced(battle, skirmish.unit(1), 8), Census{.naval = 1});
    EXPECT_EQ(KIgetEnemyAdvanced(battle, skirmish.unit(1), 7), std::nullopt);
}

TEST(DamageEstimates, TakeTheMeanAndHalfTheAnswer) {
    UnitSpec tank{.unit = UnitKind::tank, .damageTank = {3, 6}, .damageAir = {2, 4}};
    UnitSpec plane{.unit = UnitKind::air, .damageTank = {0, 9}};
    // Dealt is the mean of 3 and 6. The answer is half of that, 2.25, and loses its fraction.
    EXPECT_EQ(getDamageAmount(tank, tank), (DamageEstimate{4.5, 2}));
    // Until the tank has the two air abilities set below, neither side deals or takes anything,
    // although damage against aircraft is given.
    EXPECT_EQ(getDamageAmount(tank, plane), DamageEstimate{});
    EXPECT_EQ(getDamageAmount(plane, tank), DamageEstimate{});
    tank.airAttack = tank.airDefence = true;
    EXPECT_EQ(getDamageAmount(tank, plane), (DamageEstimate{3, 0}));
    // The tank's mean of 3 against aircraft, halved to 1.5 and cut to 1. The plane's range of 0 to
    // 9 counts as no damage, both here and as the answer in the line above.
    EXPECT_EQ(getDamageAmount(plane, tank), (DamageEstimate{0, 1}));
}

/// Unit 1 is the computer's. Every exchange is estimated at 6 dealt against 3 taken, so a chase gains 3.
struct Lookout : Skirmish {
    // The starting cell of land units, in the second row. Columns further along this row serve as
    // distances in the tests.
    static constexpr Cell kPost{5, 2};

    explicit Lookout(ArtId artId, Personality personality = Personality::normal)
        : Skirmish({". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
                    ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
                    "# # # # # # # # . . . . . . . . . . . . . . . . . . . . . . . .",
                    "~ ~ ~ ~ ~ ~ p ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~"}) {
        // Has to cover the whole catalogue, because any type may appear as searcher or target.
        // Equal damage and full air abilities leave the gain of a chase at 6 - 3 = 3 for each
        // pairing.
        for (auto& [id, spec] : catalogue.unitSpecs) {
            spec.damageSoldier = spec.damageTank = spec.damageAir = spec.damageNaval = {6, 6};
            spec.airAttack = spec.airDefence = true;
        }
        const UnitKind kind = type(artId).unit;
        // Ships start in the water row and trains on the row of '#' cells. As this unit is added
        // in the constructor, units added by a test are numbered from 2.
        add(artId, kEnemy, {kPost.x, kind == UnitKind::naval ? 4 : kind == UnitKind::train ? 3 : kPost.y});
        record.nations[kEnemy].KI = personality;
    }

    std::optional<UnitOrder> search(int range, const GoalSearchOptions& options = {}) {
        // Starts the battle anew from the record on each call, so a test can search several times
        // without one search affecting the next.
        start();
        return GoalSearch(*battle, unit(1)).KIgetNearMoveTarget(range, options);
    }
};

TEST(GoalScores, FollowTheUnitsClassAndThePersonality) {
    static constexpr Cell kLand{7, 2};
    static constexpr Cell kPort{7, 4};
    const auto town = [](Lookout& at) { at.build(kTown, kPlayer, kLand); };
    const auto ownTown = [](Lookout& at) { at.build(kTown, kEnemy, kLand); };
    const auto harbor = [](Lookout& at) { at.build(kHarbor, kPlayer, kPort); };
    const auto soldier = [](Lookout& at) { at.add(kInfantry, kPlayer, kLand); };
    const auto bomber = [](Lookout& at) { at.add(kBomber, kPlayer, kLand); };
    const auto keyTown = [](Lookout& at) { at.build(kTown, kPlayer, kLand).important = true; };
    // The only setup that sets a building's target mark. It brings a static_ unit to secure the
    // town, for 20 + 3 + 10 points.
    const auto markedTown = [](Lookout& at) { at.build(kTown, kEnemy, kLand).target = BuildingTarget::marked; };
    // Column 12 is outside the search range of 3, so this soldier is no goal itself. It still
    // matters: with it on the map, securing the own town no longer loses 15 points.
    const auto farSoldier = [](Lookout& at) { at.add(kInfantry, kPlayer, {12, 2}); };
    const auto keySoldier = [](Lookout& at) { at.add(kInfantry, kPlayer, kLand).important = true; };
    const auto troopship = [](Lookout& at) { at.add(kInfantry, kPlayer, kPort).transport = unit_type::kShip; };
    const auto submarine = [](Lookout& at) { at.add(unit_type::kSubmarine, kPlayer, kPort); };
    // Says that unit 2 and the building at column 7, row 2 have each been chosen twice already.
    // Each earlier choice takes off 3 points, hence the 6 subtracted in the cases that use it.
    const auto chosenTwice = [](Lookout& at) { at.record.countChoosenTarget[kEnemy] = {{{2, 2}}, {{7, {{2, 2}}}}}; };
    using Setup = std::function<void(Lookout&)>;
    struct Case {
        ArtId searcher;
        Personality personality;
        std::vector<Setup> setups;
        OrderArt art;
        // Written as a sum so that each part can be traced by comparing rows. An important
        // building adds 30, and an important unit 20. The 3 that comes with an enemy unit is the
        // gain from the exchange.
        double points;  // before the radius is taken off
    };
    using enum Personality;
    // Pairs of rows differ in one respect. A soldier in the town turns conquer into conquer_enemy
    // for a normal unit, while a hunter goes after the soldier itself. Goals that a class cannot
    // reach or fight, such as an inland town for a destroyer, yield no order at all.
    const Case cases[] = {
        {kInfantry, normal, {town}, conquer, 12 + 6},
        {kInfantry, aggressive, {keyTown}, conquer, 20 + 6 + 30},
        {kInfantry, normal, {town, chosenTwice}, conquer, 12 + 6 - 6},
        {kInfantry, normal, {harbor}, conquer, 12 + 2 - 10},
        {kInfantry, normal, {town, soldier}, conquer_enemy, 7 + 6 + 3},
        {kInfantry, hunter, {town, soldier}, chase, 35 + 3},
        {kLightTank, allIn, {keySoldier, chosenTwice}, chase, 30 + 3 + 20 - 6},
        {kInfantry, passive, {ownTown}, secure, 10 + 6 - 15},
        {kInfantry, passive, {ownTown, farSoldier}, secure, 10 + 6},
        {kInfantry, static_, {markedTown}, secure, 20 + 3 + 10},
        {kInfantry, normal, {harbor, troopship}, none, 0},
        {kBomber, normal, {town, soldier}, chase, 7 + 3 + 10},
        {kFighter, normal, {bomber}, chase, 7 + 3 + 10 + 25},
        {kFighter, normal, {soldier}, chase, 7 + 3 + 10 - 10},
        {kFighter, normal, {keyTown, soldier}, chase, 7 + 3 + 10 + 25 - 30},
        {kDestroyer, normal, {town}, none, 0},
        {kDestroyer, normal, {harbor}, conquer, 12 + 2},
        {kDestroyer, normal, {harbor, troopship}, conquer_enemy, 7 + 2 + 3 + 1},
        {kDestroyer, normal, {troopship}, chase, 7 + 3 + 12 + 20},
        {kDestroyer, normal, {submarine}, none, 0},
        {unit_type::kShip, normal, {town}, conquer, 12 + 6},
        {unit_type::kShip, normal, {town, soldier}, none, 0},
        {kArmouredTrain,
         normal,
         {[](Lookout& at) {
             at.add(kInfantry, kPlayer, {7, 3});
         }},
         chase,
         7 + 3 + 10},
        {kArmouredTrain, normal, {soldier}, none, 0},
        {kBunker, normal, {soldier}, none, 0},
    };
    for (const Case& test : cases) {
        // The cases have no names, so a failure reports the position in the table, counted from 0.
        SCOPED_TRACE(&test - cases);
        Lookout lookout(test.searcher, test.personality);
        for (const Setup& setup : test.setups) setup(lookout);
        // A search without a result becomes an empty order with -3 points. With 0 expected points
        // and the radius of 3 taken off, such rows pass the same checks as the others.
        const UnitOrder goal = lookout.search(3).value_or(UnitOrder{.prioPoints = -3});
        EXPECT_EQ(goal.art, test.art);
        EXPECT_EQ(goal.prioPoints, test.points - 3);
        // Only fighters are asked about unit 2, and each fighter case has one. The condition must
        // stay in this order, because other cases have no second unit.
        EXPECT_EQ(goal.swapTarget, test.searcher == kFighter && lookout.unit(2).artId == kInfantry);
    }
}

TEST(GoalSearches, SkipTheInsideOfTheInnerWindowAndKeepTheFirstOfEquals) {
    Lookout lookout(kInfantry);
    lookout.build(8, kPlayer, {6, 2});
    lookout.build(kTown, kPlayer, {7, 2});
    lookout.build(kTown, kPlayer, {3, 3});
    // The rim of the inner window is still searched. With 1 the building one column away is found,
    // with 2 it is skipped, and with 3 all three buildings fall inside and nothing is left.
    EXPECT_EQ(lookout.search(3, {.distractRange = 1})->target, (Cell{6, 2}));
    // The town at {3, 3} is as near and of the same kind, so it scores the same. The goal found
    // first stays.
    EXPECT_EQ(lookout.search(3, {.distractRange = 2})->target, (Cell{7, 2}));
    EXPECT_EQ(lookout.search(3, {.distractRange = 3}), std::nullopt);
}

TEST(GoalSearches, SendAWreckToTheLastFreeBuilding) {
    Lookout lookout(kInfantry);
    // Almost no strength left, which makes the unit look for repair and ignore the important enemy
    // right beside it.
    lookout.record.unitData.at(1).startHp = 0.01;
    lookout.add(kInfantry, kPlayer, {4, 1}).important = true;
    lookout.build(kTown, kAlly, {7, 2});
    // Compared with a fixed order, so the goal comes from the unit's condition and not from a
    // contest of points. An ally's building serves as well as an own one.
    EXPECT_EQ(lookout.search(3), fixedOrder(heal, {7, 2}));
}

TEST(GoalCascade, PrefersTheNearUnlessSomethingImportantIsInSight) {
    struct Case {
        std::vector<std::pair<BuildingId, int>> towns;  // with their columns
        OrderArt art;
        int column;
    };
    // The unit starts in column 5. A weak town 8 columns away is taken, but one 12 away is not
    // worth the march. A strong one still draws the unit from 20 columns and no longer from 21.
    // Nearby, the stronger town at column 9 beats the adjacent one only if it is good enough.
    const Case cases[] = {
        {{{1, 6}, {3, 9}}, conquer, 6},  // the better one is worth 13, too little to distract
        {{{1, 6}, {8, 9}}, conquer, 9}, {{{1, 13}, {8, 17}}, conquer, 13},
        {{{1, 17}}, idle, 5},           {{{8, 25}}, conquer, 25},
        {{{8, 26}}, idle, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Lookout lookout(kInfantry);
        for (const auto& [id, column] : test.towns) lookout.build(id, kPlayer, {column, 2});
        Battle& battle = lookout.start();
        runGoalCascade(battle, lookout.unit(1));
        EXPECT_EQ(lookout.unit(1).order.art, test.art);
        // An idle unit has its own cell as target, which is why column 5 is expected there.
        EXPECT_EQ(lookout.unit(1).order.target, (Cell{test.column, 2}));
        // Only a chosen building is counted, by column and then row. An idle result must leave the
        // count at 0.
        EXPECT_EQ(battle.data.countChoosenTarget[kEnemy].building[test.column][2], test.art == conquer ? 1 : 0);
    }
}

TEST(GoalCascade, SpreadsAircraftOverTheirTargetsAndLetsThemWaitWithoutOne) {
    Lookout lookout(kBomber);
    lookout.add(kInfantry, kPlayer, {9, 1});
    lookout.add(kInfantry, kPlayer, {9, 2});
    Battle& battle = lookout.start();
    UnitRecord& bomber = lookout.unit(1);
    // Each choice is counted against its target. After unit 2 is chosen, unit 3 scores better.
    // After both have been chosen once they are level again, and unit 2 is taken as the first.
    for (const UnitId quarry : {2, 3, 2}) {
        runGoalCascade(battle, bomber);
        EXPECT_EQ(bomber.order.special->enemyId, quarry);
    }
    battle.nation(kEnemy).enemies.clear();
    runGoalCascade(battle, bomber);
    // Aircraft without a goal get no order, where infantry would get an idle one.
    EXPECT_TRUE(bomber.order.empty());
}

TEST(GoalCascade, AGuardLeftInPeaceSalliesOutAndReturns) {
    Lookout lookout(kInfantry);
    const UnitOrder post{.art = guard, .target = Lookout::kPost, .prioPoints = 10};
    // Written to the record before the battle starts, so the unit is already on guard when the
    // first round begins.
    lookout.record.unitData.at(1).order = post;
    lookout.build(1, kPlayer, {7, 2});
    // Far out of reach at the other end of the map, so it does not disturb the guard's peace.
    lookout.add(kInfantry, kPlayer, {32, 1});
    Battle& battle = lookout.start();
    lookout.playRound();
    EXPECT_EQ((battle.MapData[{7, 2}].owner), kEnemy);
    lookout.playRound();
    EXPECT_EQ(lookout.unit(1).cell, Lookout::kPost);
    // The whole order must come back, including its 10 points, and not just the cell.
    EXPECT_EQ(lookout.unit(1).order, post);
}

TEST(Orders, AreKeptChangedOrDroppedByTheirKind) {
    constexpr Cell kHere = Lookout::kPost;
    constexpr Cell kOwn{20, 1};
    constexpr Cell kOwnHeld{21, 1};
    constexpr Cell kOwnHarbor{7, 4};
    constexpr Cell kFoe{22, 1};
    constexpr Cell kFoeHeld{14, 2};  // 45 points away: beyond two rounds' march, within four
    const UnitOrder next{.art = move, .target = kFoe};
    // Builds an order with a second one waiting behind it, which should take over when the first
    // is finished.
    const auto then = [&next](OrderArt art, Cell target) {
        UnitOrder order{.art = art, .target = target};
        order.oldTarget = next;
        return order;
    };
    // Names unit 2 together with its type. The chase is dropped if the type no longer matches, if
    // the unit does not exist, or if swapTarget is set. Otherwise its target moves to the cell
    // where the quarry stands now.
    const Quarry quarry{2, kInfantry};
    struct Case {
        UnitOrder order;
        // Given without points, since the test clears them before comparing.
        UnitOrder after;
        Personality acting = Personality::normal;
    };
    // Reaching the target ends a move but not a guard or a convoy, and a patrol turns round by
    // swapping target and origin. A conquest follows the facts: it becomes conquer_enemy when a
    // unit stands there, turns back into conquer when the unit has gone, and ends once the place
    // is owned. Under allIn, guarding at the post, patrolling and most securing are given up, but
    // a guard still on its way goes on.
    const Case cases[] = {
        {{.art = move, .target = kFoe}, next},
        {{.art = move, .target = kHere}, {}},
        {then(move, kHere), next},
        {then(harbor, kHere), next},
        {{.art = idle, .target = kHere}, {}},
        {{.art = convoy, .target = kHere}, {.art = convoy, .target = kHere}},
        {{.art = guard, .target = kHere}, {.art = guard, .target = kHere}},
        {{.art = guard, .target = kHere}, {}, Personality::allIn},
        {{.art = guard, .target = kOwn}, {.art = guard, .target = kOwn}, Personality::allIn},
        {{.art = patrol, .target = kHere, .origin = kOwn}, {.art = patrol, .target = kOwn, .origin = kHere}},
        {{.art = patrol, .target = kOwn, .origin = kHere}, {}, Personality::allIn},
        {{.art = heal, .target = kOwn}, {}},
        {{.art = conquer, .target = kFoeHeld}, {.art = conquer_enemy, .target = kFoeHeld}},
        {{.art = conquer_enemy, .target = kFoe, .alternative = kOwn}, {.art = conquer, .target = kFoe}},
        {{.art = conquer, .target = kOwn}, {}},
        {then(conquer_enemy, kOwn), next},
        {{.art = chase, .target = kFoe, .alternative = kOwn, .special = quarry},
         {.art = chase, .target = kFoeHeld, .special = quarry}},
        {{.art = chase, .target = kFoeHeld, .special = quarry, .swapTarget = true}, {}},
        {{.art = chase, .target = kFoeHeld, .special = Quarry{2, unit_type::kLorry}}, {}},
        {{.art = chase, .target = kFoeHeld, .special = Quarry{99, kInfantry}}, {}},
        {{.art = secure, .target = kOwn}, {.art = secure, .target = kOwn}},
        {{.art = secure, .target = kOwn}, {}, Personality::allIn},
        {{.art = secure, .target = kOwnHeld}, {}},
        {{.art = secure, .target = kOwnHarbor}, {}},
        {{.art = secure, .target = kFoe}, {}},
        {{.art = secure, .target = kHere, .prioPoints = 3}, {}},
        {{.art = secure, .target = kHere, .prioPoints = 5}, {.art = secure, .target = kHere}, Personality::allIn},
    };
    Lookout lookout(kInfantry);
    // Must be the first unit added, because the quarry above refers to unit 2.
    lookout.add(kInfantry, kPlayer, kFoeHeld);
    lookout.add(kInfantry, kEnemy, kOwnHeld);
    lookout.build(kHarbor, kEnemy, kOwnHarbor);
    // kFoe is left out on purpose: the cases need a cell that the computer does not own.
    for (const Cell cell : {kHere, kOwn, kOwnHeld}) lookout.own(kEnemy, cell);
    Battle& battle = lookout.start();
    UnitRecord& unit = lookout.unit(1);

    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        unit.order = test.order;
        battle.data.config.KI = test.acting;
        const auto finished = keepUpOrder(battle, unit);
        // The upkeep may leave points in the order, and only its kind and targets are compared
        // here.
        unit.order.prioPoints.reset();
        EXPECT_EQ(unit.order, test.after);
        // An order is reported as finished exactly when another one was waiting behind it. Orders
        // that simply end or are dropped return nothing.
        EXPECT_EQ(finished.has_value(), static_cast<bool>(test.order.oldTarget));
    }

    // Reaching an airfield under this order puts the unit aboard a plane. The next block relies on
    // that, so the two must stay in this sequence.
    unit.order = then(airfield, kHere);
    keepUpOrder(battle, unit);
    EXPECT_EQ(unit.transport, unit_type::kPlane);

    unit.order = {.art = move, .target = kFoe};
    // The conquest waiting here is already achieved, because the computer owns kOwn.
    unit.order.oldTarget = UnitOrder{.art = conquer, .target = kOwn};
    keepUpOrder(battle, unit);
    EXPECT_TRUE(unit.order.empty()) << "the waiting order is judged too, and takes the other with it";
    // The unit was still set to the plane from the step above, so losing its order also returns it
    // to travelling on foot.
    EXPECT_EQ(unit.transport, kInfantry);
}

}  // namespace
}  // namespace tarkon::test
