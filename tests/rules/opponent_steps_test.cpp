/*
 * Plays single steps of the computer opponent on small maps and checks what each leaves behind:
 * the text and delay of its report, the unit's cell and order, the nation's stock. A test fills a
 * Skirmish, adjusts its record or catalogue, calls start() to get the Battle, and then drives one
 * rule. Unit tests go through step(), which runs KIBasicUnitMove on unit 1 and drains the clock;
 * the production tests call KIbuild, rankBuildings or the dominance functions. Unit ids follow the
 * order of the add calls from 1 on, so the unit under test has to be added first.
 */
#include <gtest/gtest.h>

#include "rules/ai/attack.hpp"
#include "rules/ai/production_plan.hpp"
#include "rules/ai/turn.hpp"
#include "rules/map/dijkstra.hpp"
#include "rules/units/placement.hpp"
#include "support/generated_battle.hpp"

namespace tarkon::test {
namespace {

using namespace KIHelper;

constexpr ArtId kHeavyHowitzer = 29;

// What one step told its callback; after is counted from the call, so steps late in a battle
// compare like the first one.
struct Report {
    std::string text;
    Millis after = 0;
};

/// Runs one step of unit 1, which has to report once and not inside the call.
Report step(Skirmish& skirmish, int counter = 0, bool showTransition = true) {
    Battle& battle = *skirmish.battle;
    std::vector<Report> reports;
    const Millis start = battle.clock.now();
    KIBasicUnitMove(battle, {1, counter, showTransition}, [&](const CallBackResult& result) {
        // The time is taken inside the callback, so whatever the clock still runs after the report
        // adds nothing to the delay.
        reports.push_back({result.errorString, battle.clock.now() - start});
    });
    EXPECT_TRUE(reports.empty());
    battle.clock.drain();
    EXPECT_EQ(reports.size(), 1);
    // With no report at all, at(0) throws and ends the test instead of reading from an empty
    // vector.
    return reports.at(0);
}

UnitOrder moveTo(Cell target) {
    return {.art = OrderArt::move, .target = target};
}

// Speed and visibility decide the delay and the cues. A hidden unit still gives one picture, but
// with unit 0 in place of its id and without a pan, so the player does not learn who acted.
TEST(ComputerSteps, AreShownAndTimedByWhatThePlayerMaySee) {
    struct Case {
        int speed;
        bool hidden;
        Millis delay;
        std::vector<UnitId> pictures;
    };
    const Case cases[] = {{0, false, 200, {1}}, {3, false, 25, {1}}, {0, true, 50, {0}}, {4, false, 50, {}}};
    for (const Case& test : cases) {
        // The pointer difference is the index of the row, which works only because test is a
        // reference into cases and not a copy.
        SCOPED_TRACE(&test - cases);
        Skirmish skirmish(3, 3);
        skirmish.setup.settings.globalSpeed = test.speed;
        skirmish.add(kInfantry, kEnemy, {2, 2});
        skirmish.start();
        skirmish.unit(1).isInvisible = test.hidden;
        // Drops the cues played up to here, so that the counts below belong to the step alone.
        skirmish.cues.clear();

        // Counter 2 leads to the attack. The unit is alone on the map and has nothing to hit, so
        // the text is the same in each row and only delay and cues differ.
        const Report report = step(skirmish, 2, test.speed != kInstantSpeed);
        EXPECT_EQ(report.text, "Attack troop not possible-helper");
        EXPECT_EQ(report.after, test.delay);
        std::vector<UnitId> pictures;
        for (const auto& picture : skirmish.played<cue::ActingUnit>()) pictures.push_back(picture.unit);
        EXPECT_EQ(pictures, test.pictures);
        EXPECT_EQ(skirmish.played<cue::Pan>().size(), test.pictures == std::vector<UnitId>{1} ? 1 : 0);
    }
}

// The steps share one battle and each starts from what the last one left, so their order matters:
// the blocked order is dropped, a new goal is found, the tank drives from column 1 to column 5,
// and then it has nothing left to do.
TEST(ComputerSteps, ReportOnceOnEveryPath) {
    Skirmish skirmish({". . . . . . ~ ."});
    skirmish.add(kLightTank, kEnemy, {1, 1}).order = moveTo({8, 1});
    skirmish.build(3, kPlayer, {6, 1});
    Battle& battle = skirmish.start();
    UnitRecord& tank = skirmish.unit(1);

    EXPECT_EQ(step(skirmish).text, "Unit could not move - KIchooseMoveOption-helper");
    EXPECT_TRUE(tank.order.empty()) << "there is no way";
    EXPECT_EQ(step(skirmish, 1).text, "Unit could not move - KIchooseMoveOption-helper");
    EXPECT_EQ(tank.order.art, OrderArt::conquer) << "it finds a goal in one step, and sets out in the next";
    EXPECT_EQ(step(skirmish, 3).text, "Move troop-helper");
    EXPECT_EQ(tank.cell, (Cell{5, 1}));

    const std::string idle = "Move or Attack troop no possible, move or attack is not true-helper";
    const Report spent = step(skirmish, 3);
    EXPECT_EQ(spent.text, idle);
    EXPECT_EQ(spent.after, 0);
    // Queued before the step is called, so the death is already waiting on the clock when the step
    // begins.
    battle.clock.after(1, [&] { markDead(battle, tank); });
    EXPECT_EQ(step(skirmish, 4).text, idle) << "it is destroyed while the camera is on its way";
}

// Fuel is bought only when the tank is down to two moves: at a cost of 4 per move, 8 buys and 9
// does not. The amount grows with the stock, and a supply of 9 is too small for even the smallest
// purchase of 10.
TEST(ComputerMoves, RefuelLateAndByTheStock) {
    struct Case {
        int fuel, supply, bought;
    };
    for (const Case test : {Case{8, 300, 10}, {8, 301, 15}, {8, 600, 20}, {8, 1001, 25}, {9, 600, 0}, {8, 9, 0}}) {
        Skirmish skirmish(9, 1);
        skirmish.type(kLightTank).fuel = {.store = 40, .current = test.fuel, .cost = 4};
        skirmish.record.nations[kEnemy].stock.supply = test.supply;
        skirmish.add(kLightTank, kEnemy, {1, 1}).order = moveTo({9, 1});
        Battle& battle = skirmish.start();
        step(skirmish);
        // The tank buys first and then pays 4 for its move. In the first row 8 + 10 - 4 leaves 14
        // fuel, and 300 - 10 leaves 290 supply, one supply for each unit of fuel.
        EXPECT_EQ(skirmish.unit(1).fuel.current, test.fuel + test.bought - 4);
        EXPECT_EQ(battle.nation(kEnemy).stock.supply, test.supply - test.bought);
    }
}

// Infantry gets 3 cells far on foot and 5 by lorry, a howitzer 2 and 5. The lorry needs supply and
// is given up when an enemy is too close: two cells off is too close for infantry, while the
// howitzer still rides then and stays off the lorry only beside the tank.
TEST(ComputerMoves, GoByLorryWhereThatIsSafe) {
    struct Case {
        const char* why;
        ArtId mover;
        std::optional<std::pair<ArtId, int>> enemy;  // with its column
        int supply;
        int cellsGone;
    };
    const Case cases[] = {
        {"no enemy", kInfantry, {}, 100, 5},
        {"no fuel", kInfantry, {}, 0, 3},
        {"an enemy two cells off", kInfantry, {{kInfantry, 1}}, 100, 3},
        {"a gun minds only neighbours", kHowitzer, {{kLightTank, 1}}, 100, 5},
        {"a gun beside a tank", kHowitzer, {{kLightTank, 2}}, 100, 2},
        {"a gun flees from soldiers", kHowitzer, {{kInfantry, 2}}, 100, 5},
    };
    for (const Case& test : cases) {
        Skirmish skirmish(12, 1);
        skirmish.record.nations[kEnemy].stock.supply = test.supply;
        skirmish.add(test.mover, kEnemy, {3, 1}).order = moveTo({12, 1});
        if (test.enemy) skirmish.add(test.enemy->first, kPlayer, {test.enemy->second, 1});
        skirmish.start();
        step(skirmish);
        EXPECT_EQ(skirmish.unit(1).cell->x - 3, test.cellsGone) << test.why;
        // The unit is back in its own form when the step ends, so the distance is the only sign
        // that it took the lorry.
        EXPECT_EQ(skirmish.unit(1).transport, test.mover) << test.why;
    }
}

// The attacker starts five cells from its quarry and has to stop exactly at its own range of 1, 2
// or 3, neither short of it nor closer than needed.
TEST(ComputerMoves, CloseInToFiringDistanceAndStayThere) {
    for (const auto& [artId, range] : {std::pair{kLightTank, 1}, {kHowitzer, 2}, {kHeavyHowitzer, 3}}) {
        Skirmish skirmish(9, 3);
        // The quarry is named as unit 2, which is the infantry added next; another unit added in
        // between would take that id.
        skirmish.add(artId, kEnemy, {6, 2}).order = {
            .art = OrderArt::chase, .target = Cell{1, 2}, .special = Quarry{2, kInfantry}};
        skirmish.add(kInfantry, kPlayer, {1, 2});
        skirmish.start();
        step(skirmish);
        EXPECT_EQ(distance(*skirmish.unit(1).cell, {1, 2}), range) << artId;

        // Gives the unit a move to spend again. Already at firing distance, it must stay, give the
        // move up and still be able to attack with counter 2.
        skirmish.unit(1).move = true;
        skirmish.unit(1).order.alternative.reset();
        EXPECT_EQ(step(skirmish).text, "Unit could not move - KIchooseMoveOption-helper");
        EXPECT_FALSE(skirmish.unit(1).move);
        EXPECT_EQ(step(skirmish, 2).text, "Attack troop-helper");
    }
}

// The paratroops land on the cell next to the building, are infantry again and take the landing
// cell for their nation. The pioneer stands on its building site already: it reports that it could
// not move, yet it is used up and the river cell turns into a pontoon bridge.
TEST(ComputerMoves, ParatroopsDropBesideTheirGoalAndPioneersBecomeBridges) {
    Skirmish drop({". . . . . . c"});
    UnitRecord& paratroops = drop.add(kInfantry, kEnemy, {1, 1});
    paratroops.transport = unit_type::kPlane;
    paratroops.order = {.art = OrderArt::conquer, .target = Cell{7, 1}};
    drop.build(3, kPlayer, {7, 1});
    drop.start();
    step(drop);
    EXPECT_EQ(drop.unit(1).cell, (Cell{6, 1}));
    EXPECT_EQ(drop.unit(1).transport, kInfantry);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((drop.battle->MapData[{6, 1}].owner), kEnemy);

    Skirmish river({". r ."});
    river.add(unit_type::kPioneer, kEnemy, {2, 1}).order = {.art = OrderArt::build, .target = Cell{2, 1}};
    river.start();
    EXPECT_EQ(step(river).text, "Unit could not move - KIchooseMoveOption-helper");
    EXPECT_FALSE(river.unit(1).alive());
    EXPECT_EQ((river.battle->MapData[{2, 1}].geography), terrain_id::kPontoonBridge);
}

// Compares pathEnds, which takes a list of targets at once, with one call of path per target. The
// cell reached and the points spent must agree, also where the alternative movement ends short of
// the target.
TEST(ComputerMoves, OneSearchForManyCellsEndsAsOneSearchForEach) {
    Skirmish war = generatedBattle({.mapSizeX = 24, .mapSizeY = 20, .nations = 6, .units = 70, .seed = 7});
    Battle& battle = war.start();
    int found = 0;
    for (int round = 0; round < 3; ++round) {
        war.playRound();
        for (auto& [id, unit] : battle.unitData) {
            if (!unit.cell || !unit.order.target) continue;
            // A copy, so that seating a unit in a plane for the search does not change the battle
            // that playRound carries on with. Ids divisible by 7 fly, which brings air movement
            // into the comparison.
            UnitRecord seeker = unit;
            if (id.value() % 7 == 0) seeker.transport = unit_type::kPlane;
            std::vector<Cell> targets;
            for (const RingEntry& entry : getNeighborHex(battle.MapData, *unit.order.target, 0, 2))
                targets.push_back(entry.cell);

            const auto ends = dijkstra::pathEnds(battle, seeker, *unit.cell, targets);
            for (std::size_t index = 0; index < targets.size(); ++index) {
                const auto way =
                    dijkstra::path(battle, seeker, *unit.cell, targets[index], {.alternativeMovement = true});
                // Results belong to targets by index. An empty optional has to mean the same as an
                // empty path.
                ASSERT_EQ(ends[index].has_value(), !way.empty()) << id;
                if (way.empty()) continue;
                ASSERT_EQ(ends[index]->cell, way.back().cell) << id;
                ASSERT_EQ(ends[index]->totalMovePoints, way.back().totalMovePoints) << id;
                ++found;
            }
        }
    }
    // Without this the test would also pass if hardly a way had been found and nothing compared.
    EXPECT_GT(found, 500);
}

// A target is worth the damage dealt less half the damage that comes back. With 10 against the
// tank and an answer of 8 that is 10 - 4 = 6, so the soldier at 7 wins; with 4 and 8 it is 0, and
// no attack follows. A quarry goes before a better target unless it cannot be hurt. The
// personality sets the share of hp below which the gun holds back: normal still fires with 4 of 40
// but not with 3.
TEST(ComputerAttacks, TakeTheBestExchangeOrNone) {
    struct Case {
        const char* why;
        int againstSoldier, againstTank, tankAnswer;
        UnitId quarry;
        Personality acting;
        int hp;  // of 40
        UnitId victim;
    };
    using enum Personality;
    const Case cases[] = {
        {"the better one", 7, 4, 0, 0, normal, 40, 2},
        {"the answer counts half", 7, 10, 8, 0, normal, 40, 2},
        {"the quarry", 7, 4, 0, 3, normal, 40, 3},
        {"a quarry it cannot hurt", 7, 0, 0, 3, normal, 40, 0},
        {"nothing to gain", 0, 4, 8, 0, normal, 40, 0},
        {"passive at an eighth", 7, 4, 0, 0, passive, 5, 0},
        {"normal at a tenth", 7, 4, 0, 0, normal, 4, 2},
        {"normal below", 7, 4, 0, 0, normal, 3, 0},
        {"aggressive below a twentieth", 7, 4, 0, 0, aggressive, 1, 0},
        {"all in", 7, 4, 0, 0, allIn, 1, 2},
    };
    Skirmish skirmish(5, 1);
    skirmish.add(kHowitzer, kEnemy, {3, 1});
    skirmish.add(kInfantry, kPlayer, {2, 1});
    skirmish.add(kLightTank, kPlayer, {5, 1});
    // Unit 4 stands right beside the gun and is never an expected victim, since neutrals are no
    // targets.
    skirmish.add(kInfantry, kNeutral, {4, 1});
    Battle& battle = skirmish.start();
    UnitSpec& gun = skirmish.type(kHowitzer);
    gun.hp = 40;
    // Soldiers do not hit back at the gun here, so their worth is simply againstSoldier.
    skirmish.type(kInfantry).damageTank = {};
    for (const Case& test : cases) {
        // Lower and upper bound are equal, which leaves one possible damage. Each pass sets again
        // whatever a row depends on, as the rows share one battle.
        gun.damageSoldier = {test.againstSoldier, test.againstSoldier};
        gun.damageTank = {test.againstTank, test.againstTank};
        skirmish.type(kLightTank).damageTank = {test.tankAnswer, test.tankAnswer};
        skirmish.unit(1).order = {.art = OrderArt::chase, .special = Quarry{test.quarry}};
        skirmish.unit(1).hp = test.hp;
        battle.data.config.KI = test.acting;
        // No choice becomes a default FightTarget, whose id 0 matches the rows that expect no
        // attack.
        EXPECT_EQ(KIchooseAttackTarget(battle, skirmish.unit(1)).value_or(FightTarget{}).id, test.victim) << test.why;
    }
}

TEST(ComputerAttacks, EveryArmedTypeOfTheCatalogueSaysHowItFights) {
    for (const auto& [artId, type] : gameCatalogue().unitSpecs) {
        const bool armed = type.damageSoldier.max + type.damageTank.max + type.damageAir.max + type.damageNaval.max > 0;
        // Compares two truth values, so it fails for an armed type without a range as well as for
        // an unarmed type with one.
        EXPECT_EQ(type.attackRange != AttackRange::none, armed) << artId;
    }
}

// Need is 5 between small equal sides and rises to 15 when only the enemy has such units. The
// numbers count too, not just the share: 11 against 11 needs 2, while 2 against 2 needs 5.
TEST(Production, NeedGrowsAsTheOwnShareShrinks) {
    struct Case {
        int own, enemy, need;
    };
    for (const Case test :
         {Case{0, 0, 5}, {2, 2, 5}, {11, 11, 2}, {3, 1, 1}, {4, 0, 0}, {1, 3, 8}, {1, 9, 10}, {0, 1, 15}}) {
        EXPECT_EQ(getDominance(test.own, test.enemy), test.need) << test.own << " against " << test.enemy;
    }

    Skirmish skirmish(5, 1);
    skirmish.add(kInfantry, kPlayer, {1, 1}).status.state = UnitState::dead;
    skirmish.add(unit_type::kPlane, kAlly, {2, 1});
    skirmish.add(kLightTank, kNeutral, {3, 1});
    // The results can be read from the table above: 15 is the row 0 against 1, so the dead
    // infantry was counted, and 5 is the row 0 against 0, so the neutral tank was not.
    const ClassTally need = measureDominance(skirmish.start(), kEnemy);
    EXPECT_EQ(need.soldier, 15) << "the fallen count";
    EXPECT_EQ(need.tank, 5) << "neutrals do not";
    EXPECT_EQ(need.airFighter, 6);
}

TEST(Production, WeighsEachBuilding) {
    struct Case {
        FieldBuilding building;
        bool threatened;  // by a soldier and a tank
        bool occupied;    // by infantry, which takes 1 off
        std::optional<double> prio;
        PrioTyp prioTyp = PrioTyp::none;
        int supply = 100;
    };
    using enum PrioTyp;
    // Priorities are written as sums to show their parts. Building 4 starts from 18: empty and
    // unthreatened it gains 10 and gets 28, held by infantry it comes to 18 - 1 - 10 = 7. Building
    // 25 depends on the supply and drops out at 50, but counts 32 at 49 and 52 at 24.
    const Case cases[] = {
        {{.id = 2}, false, false, 14, upgrade},
        {{.id = 3}, true, false, 16 + 1, upgrade},
        {{.id = 3}, true, true, 16 - 1 + 3, unit},
        {{.id = 4}, false, false, 18 + 10, unit},
        {{.id = 4}, false, true, 18 - 1 - 10, unit},
        {{.id = 4, .target = BuildingTarget::marked, .important = true}, true, false, 18 + 45 + 4.5, unit},
        {{.id = 4, .recruit = false}, true, false, 18 + 20, none},
        {{.id = 4, .hp = 0}, false, false, {}},
        {{.id = 10}, true, false, 13 + 6, unit},
        {{.id = 18}, true, false, 11, unit},
        {{.id = 25}, false, false, {}, none, 50},
        {{.id = 25}, false, false, 32, upgrade, 49},
        {{.id = 25}, false, false, 52, upgrade, 24},
        {{.id = 33}, false, false, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Skirmish skirmish(6, 2);
        // The assignment replaces the whole building, including the id 1 passed to build; only
        // owner and cell come from the call.
        skirmish.build(1, kEnemy, {1, 1}) = test.building;
        skirmish.record.nations[kEnemy].stock.supply = test.supply;
        if (test.occupied) skirmish.add(kInfantry, kEnemy, {1, 1});
        if (test.threatened) {
            skirmish.add(kInfantry, kPlayer, {6, 1});
            skirmish.add(kLightTank, kPlayer, {6, 2});
        }
        const auto sites = rankBuildings(skirmish.start(), kEnemy, {});
        // This asks whether a priority is given, not whether it is above zero. A row without one
        // expects the building to be left out of the ranking altogether.
        ASSERT_EQ(sites.size(), test.prio ? 1 : 0);
        if (sites.empty()) continue;
        EXPECT_EQ(sites[0].prio, test.prio);
        EXPECT_EQ(sites[0].prioTyp, test.prioTyp);
    }
}

TEST(Production, UpgradesAndRecruitsByWeightAndKeepsTheBooks) {
    Skirmish skirmish(9, 1);
    skirmish.build(1, kEnemy, {1, 1});
    skirmish.build(4, kEnemy, {5, 1});
    skirmish.catalogue.nation.at(kEnemy).soldier = {5, kInfantry};  // the first needs a larger city
    skirmish.record.nations[kEnemy].stock = {500, 100, 100};
    skirmish.record.nations[kEnemy].soldier = {.upgrade = 1, .honor = 2};
    Battle& battle = skirmish.start();
    KIbuild(battle, kEnemy, true);

    // Each entry of lastBuild holds the stock left after it. The recruit is paid for first and the
    // upgrade from the rest, so the two stocks have to be worked out in that order.
    Stock afterRecruit{500, 100, 100};
    afterRecruit -= battle.spec(kInfantry).ressources;
    Stock afterUpgrade = afterRecruit;
    afterUpgrade -= battle.catalogue.ressources.at(1).cost;
    EXPECT_EQ(battle.nation(kEnemy).lastBuild,
              (std::vector<BuildEntry>{{1, BuildTyp::unit, *battle.spec(kInfantry).replace, 0, afterRecruit},
                                       {1, BuildTyp::city, 0, 1, afterUpgrade}}));
    const UnitRecord& recruit = skirmish.unit(1);
    // A recruit guards the cell where it was raised and can neither move nor attack yet.
    EXPECT_EQ(recruit.order, (UnitOrder{.art = OrderArt::guard, .target = Cell{5, 1}, .prio = 1}));
    EXPECT_EQ(recruit.honor, 3);
    EXPECT_FALSE(recruit.move || recruit.attack);
}

// The supply decides at a fixed limit: 300 lays down nothing and leaves the gold untouched, 301
// gives one ship.
TEST(Production, LaysDownOnlyShipsThatItCanFuel) {
    for (const auto& [supply, ships] : {std::pair{300, 0}, {301, 1}}) {
        Skirmish skirmish({"p ~"});
        skirmish.build(21, kEnemy, {1, 1});
        // Both types get the same fuel cost, so the limit does not hang on which of them is
        // chosen.
        for (const ArtId artId : {39, 40}) skirmish.type(artId).fuel.cost = 5;
        skirmish.record.nations[kEnemy].stock = {900, 900, supply};
        Battle& battle = skirmish.start();
        KIbuild(battle, kEnemy, false);
        EXPECT_EQ(std::ssize(battle.unitData), ships);
        EXPECT_EQ(battle.nation(kEnemy).stock.gold == 900, ships == 0);
    }
}

// The howitzer stands on the ally's building site. One of the ally's own that can move goes one
// cell aside and a second unit appears; if it cannot move, or belongs to the player, it stays and
// nothing is built.
TEST(Production, ClearsASiteOfNobodysUnitButItsOwn) {
    struct Case {
        NationId holder;
        bool canMove;
        bool makesWay;
    };
    for (const Case test : {Case{kAlly, true, true}, {kAlly, false, false}, {kPlayer, true, false}}) {
        Skirmish skirmish(5, 3);
        const UnitOrder post{.art = OrderArt::guard, .target = Cell{3, 2}};
        skirmish.build(9, kAlly, {3, 2});
        skirmish.record.nations[kAlly].stock = {500, 500, 500};
        skirmish.add(kHowitzer, test.holder, {3, 2}).order = post;
        Battle& battle = skirmish.start();
        skirmish.unit(1).move = test.canMove;
        KIbuild(battle, kAlly, true);
        // Lets the step aside run to its end before cells and units are counted.
        battle.clock.drain();

        EXPECT_EQ(distance(*skirmish.unit(1).cell, {3, 2}), test.makesWay ? 1 : 0);
        EXPECT_EQ(battle.unitData.size(), test.makesWay ? 2 : 1);
        // Only the player's unit keeps its guard order. The ally's own unit loses it even in the
        // row where it cannot move.
        EXPECT_EQ(skirmish.unit(1).order == post, test.holder == kPlayer);
        EXPECT_EQ(skirmish.unit(1).transport, kHowitzer);
    }
}

}  // namespace
}  // namespace tarkon::test
