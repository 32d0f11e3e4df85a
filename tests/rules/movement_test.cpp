/*
 * Sends units across small maps and checks what a walk costs, what land it takes, where it stops
 * and which moves and attacks are offered. order() previews a path, hands it to moveTroops() and
 * gathers the callbacks; other tests go through checkedMoveUnit() with a unit id. A walk runs on
 * the clock: some effects are there as soon as it is ordered, others on arrival, so it matters
 * where a test drains the clock. The later tests read the lists from moveOptions() and
 * attackOptions().
 */
#include "rules/units/movement.hpp"

#include <gmock/gmock.h>

#include "rules/battle/commands.hpp"
#include "rules/units/options.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

/// Orders unit 1 to the cell and returns every report that comes of it.
std::vector<CallBackResult> order(Skirmish& skirmish, Cell target) {
    std::vector<CallBackResult> reports;
    Battle& battle = *skirmish.battle;
    moveTroops(battle, skirmish.unit(1), target, previewPath(battle, skirmish.unit(1), target),
               {.callBack = [&](const CallBackResult& result) { reports.push_back(result); }});
    // The drain has to come before the return, since the callback holds a reference to the local
    // list.
    battle.clock.drain();
    return reports;
}

std::string owners(const Battle& battle, int row) {
    std::string marks;
    // Column 0 is left out, and mapSizeX() is one past the last column: a map of 6 columns yields
    // 6 marks.
    for (int x = 1; x < battle.MapData.mapSizeX(); ++x) {
        const NationId owner = battle.MapData[{x, row}].owner;
        marks += owner == kPlayer ? 'p' : owner == kEnemy ? 'e' : owner == kAlly ? 'a' : 'n';
    }
    return marks;
}

TEST(Moves, ReportOnceWhenTheWalkIsOver) {
    // Three steps take 402.67 + 1208 = 1610.67 at speed 0 and 10.67 at speed 4. The delay is a
    // floating-point sum, hence the tolerance.
    for (const auto& [speed, delay] : {std::pair{0, 402.67 + 4 * 302}, {4, 10.67}}) {
        Skirmish skirmish(5, 1);
        skirmish.setup.settings.playerSpeed = speed;
        skirmish.add(kInfantry, kPlayer, {1, 1});
        skirmish.start();
        const auto reports = order(skirmish, {4, 1});
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_THAT(reports[0].delay, DoubleNear(delay, 1e-9));
        EXPECT_EQ(skirmish.unit(1).cell, (Cell{4, 1}));
        EXPECT_EQ(skirmish.unit(1).availableMovementPoints, 0);

        // The first walk left no points, so this order is refused. The refusal too comes as
        // exactly one report, so a caller waiting for the callback still gets its answer.
        const auto refusal = order(skirmish, {5, 1});
        ASSERT_EQ(refusal.size(), 1u);
        EXPECT_EQ(refusal[0].errorString, "Move troop no possible-helper");
    }
}

TEST(Moves, ArePaidFromOneStoreAndTheRestFromTheOther) {
    struct Case {
        NationId owner;
        bool carried;
        int tank, stock;
        int tankAfter, stockAfter;
        bool moves;
    };
    // A move costs 4. A player's unit on its own pays from its tank alone: 3 stops it in spite of
    // 99 in stock. Carried, it draws on the stock first: with 1 there, the tank gives the other 3
    // and drops to 6. The tank must still hold the full 4, so 3 stops it even with 4 in stock. The
    // enemy's tank pays first: 1 from it, then 3 from the stock, 9 - 3 = 6.
    const Case cases[] = {
        {kPlayer, false, 9, 9, 5, 9, true}, {kPlayer, false, 3, 99, 3, 99, false}, {kPlayer, true, 9, 9, 9, 5, true},
        {kPlayer, true, 9, 1, 6, 0, true},  {kPlayer, true, 3, 4, 3, 4, false},    {kEnemy, true, 9, 9, 5, 9, true},
        {kEnemy, true, 1, 9, 0, 6, true},
    };
    for (const Case& test : cases) {
        Skirmish skirmish(4, 1);
        skirmish.type(kLightTank).fuel.cost = skirmish.type(unit_type::kLorry).fuel.cost = 4;
        // A transport equal to the unit's own type means that nothing carries it.
        skirmish.add(kLightTank, test.owner, {1, 1}).transport = test.carried ? unit_type::kLorry : kLightTank;
        Battle& battle = skirmish.start();
        skirmish.unit(1).fuel.current = test.tank;
        battle.nation(test.owner).stock.supply = test.stock;
        order(skirmish, {4, 1});
        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(skirmish.unit(1).cell == (Cell{4, 1}), test.moves);
        EXPECT_EQ(skirmish.unit(1).fuel.current, test.tankAfter);
        EXPECT_EQ(battle.nation(test.owner).stock.supply, test.stockAfter);
    }
}

TEST(Moves, TakeOpenEnemyLandInPassingAndBuildingsOnlyWhereTheyEnd) {
    for (const bool doNotConquer : {false, true}) {
        Skirmish skirmish({". . . . . .", "= = = = = =", ". . . . . ."});
        skirmish.ownFrom(kEnemy, 2);
        skirmish.record.nations.at(kPlayer).conquer = kAlly;
        skirmish.add(kLightTank, kPlayer, {1, 2}).doNotConquer = doNotConquer;
        skirmish.type(kLightTank).movePoints = 30;
        skirmish.build(2, kEnemy, {3, 2});
        skirmish.build(2, kEnemy, {5, 2});
        skirmish.own(kNeutral, {3, 1});
        skirmish.add(kInfantry, kEnemy, {2, 3});
        skirmish.add(kFighter, kEnemy, {4, 3});
        Battle& battle = skirmish.start();
        ASSERT_TRUE(checkedMoveUnit(battle, 1, {5, 2}));
        // The clock is not run first, so land changes hands with the order. In "paeapa" the open
        // cells 2 and 4 go to the ally named in conquer, the building passed at 3 stays the
        // enemy's, and the one at 5, where the walk ends, becomes the player's own. Neutral land
        // and the cell under enemy infantry are kept, but the fighter does not protect {4, 3}.
        EXPECT_EQ(owners(battle, 1), doNotConquer ? "peneee" : "panaae");
        EXPECT_EQ(owners(battle, 2), doNotConquer ? "peeeee" : "paeapa");
        EXPECT_EQ(owners(battle, 3), doNotConquer ? "peeeee" : "peaaae");
    }
}

TEST(Moves, StopBeforeAHiddenUnitWhichStrikesIfItLayInWait) {
    struct Case {
        bool stealth;
        bool radar;
        Cell target;
        Cell end;
        const char* label;
    };
    // The enemy at {4, 1} is unseen at the start, so three paths run through it or onto it and
    // break off at {3, 1}. With stealth and no radar it strikes. In the last case radar uncovers
    // it, and the walk ends at {3, 1} as planned.
    const Case cases[] = {{true, false, {5, 1}, {3, 1}, "SURPRISE"},
                          {false, false, {5, 1}, {3, 1}, "UNCOVERED"},
                          {true, false, {4, 1}, {3, 1}, "SURPRISE"},
                          {true, true, {3, 1}, {3, 1}, "UNCOVERED"}};
    for (const Case& test : cases) {
        Skirmish skirmish(5, 1);
        skirmish.setup.settings.FOW = true;
        UnitSpec& tank = skirmish.type(kLightTank);
        tank.visibilityRange = tank.radarRange = 1;
        tank.radar = test.radar;
        tank.movePoints = 30;
        skirmish.type(kInfantry).invisible = test.stealth;
        skirmish.type(kInfantry).damageTank = {9, 9};
        skirmish.add(kLightTank, kPlayer, {1, 1});
        skirmish.add(kInfantry, kEnemy, {4, 1});
        skirmish.start();
        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(order(skirmish, test.target).size(), 1u);
        EXPECT_EQ(skirmish.unit(1).cell, test.end);
        EXPECT_FALSE(skirmish.unit(2).isInvisible);
        ASSERT_EQ(skirmish.played<cue::Label>().size(), 1u);
        EXPECT_EQ(skirmish.played<cue::Label>()[0].text, test.label);
        // std::string makes this a comparison of texts; two const char* would be compared as
        // pointers.
        EXPECT_EQ(skirmish.played<cue::Hit>().size(), test.label == std::string("SURPRISE") ? 2u : 0u);
    }
}

TEST(Moves, AUnitThatFallsInAnAmbushLeavesNeitherItsCellTakenNorItsSight) {
    Skirmish skirmish(12, 1);
    skirmish.setup.settings.FOW = true;
    skirmish.type(kInfantry).invisible = true;
    skirmish.type(kInfantry).damageTank = {99, 99};
    skirmish.type(kLightTank).movePoints = 99;
    skirmish.add(kLightTank, kPlayer, {1, 1});
    skirmish.add(kInfantry, kEnemy, {11, 1});
    const Battle& battle = skirmish.start();
    // The loss of the unit must not swallow the report. The loop then looks for what it may have
    // left behind: its id in a cell or a bit of sight.
    EXPECT_EQ(order(skirmish, {12, 1}).size(), 1u);
    EXPECT_FALSE(skirmish.unit(1).alive());
    for (const HexField& field : battle.MapData) {
        EXPECT_NE(field.unit, 1);
        EXPECT_FALSE(field.visible.any());
    }
}

TEST(Moves, BoardAndLeaveShipsOnArrivalEvenIfSavedOnTheWay) {
    Skirmish skirmish({". p ~ ~ ."});
    skirmish.freezeComputer();
    skirmish.own(kEnemy, {5, 1});
    skirmish.add(kInfantry, kPlayer, {1, 1});
    // The clock is not run, so the unit is still on foot when it is saved. The loaded battle must
    // have put it aboard without finishing a walk on the clock here.
    ASSERT_TRUE(checkedMoveUnit(skirmish.start(), 1, {2, 1}));
    EXPECT_EQ(skirmish.unit(1).transport, kInfantry);
    Battle& battle = skirmish.reload();
    EXPECT_EQ(skirmish.unit(1).transport, unit_type::kShip);

    // The first walk used up the move, so it is given back by hand for the crossing.
    skirmish.unit(1).move = true;
    ASSERT_TRUE(checkedMoveUnit(battle, 1, {5, 1}));
    EXPECT_EQ(commandedUnit(battle, 1), nullptr) << "while it is on its way";
    battle.clock.drain();
    EXPECT_EQ(skirmish.unit(1).transport, kInfantry);
    EXPECT_EQ((battle.MapData[{5, 1}].owner), kPlayer);
}

TEST(Moves, AScoutMovesTwiceAndAConvoyDelivers) {
    Skirmish skirmish(9, 1);
    skirmish.type(kArmouredCar).movePoints = 10;
    skirmish.type(kArmouredCar).scoutMove = 5;
    UnitRecord& car = skirmish.add(kArmouredCar, kPlayer, {1, 1});
    car.special = "convoy";
    car.load = Load{Currency::material, 75};
    skirmish.build(27, kPlayer, {4, 1}).convoy = true;
    Battle& battle = skirmish.start();
    // The first walk leaves the scout a second move, with the 5 points of scoutMove. On reaching
    // the convoy building it leaves the map and its load is paid in: 100 + 75 = 175.
    order(skirmish, {3, 1});
    EXPECT_TRUE(skirmish.unit(1).move);
    EXPECT_EQ(skirmish.unit(1).availableMovementPoints, 5);
    order(skirmish, {4, 1});
    EXPECT_EQ(skirmish.unit(1).status.state, UnitState::target_reached);
    EXPECT_EQ(battle.unitAt({4, 1}), nullptr);
    EXPECT_EQ(battle.nation(kPlayer).stock.material, 175);
}

TEST(MoveOptions, AreTheCellsWhereTheCarrierCanStop) {
    const auto columns = [](const char* row, ArtId artId, ArtId transport = 0) {
        Skirmish skirmish({row});
        skirmish.add(artId, kPlayer, {1, 1}).transport = transport;
        const Battle& battle = skirmish.start();
        skirmish.unit(1).availableMovementPoints = 60;
        std::vector<int> found;
        for (const auto& step : moveOptions(battle, skirmish.unit(1))) found.push_back(step.cell.x);
        return found;
    };
    // Cells that can be crossed but not stopped on are left out: the infantry passes 2 and may
    // halt at 3, 4 and 5. Troops aboard a ship may land at 3 but go no further inland, and the
    // ship alone keeps to the water.
    EXPECT_THAT(columns(". M . r p ~", kInfantry), ElementsAre(3, 4, 5));
    EXPECT_THAT(columns(". B . r .", kLightTank), ElementsAre(2, 3));
    EXPECT_THAT(columns("~ ~ . .", kInfantry, unit_type::kShip), ElementsAre(2, 3));
    EXPECT_THAT(columns("~ ~ . .", unit_type::kShip), ElementsAre(2));
    EXPECT_THAT(columns(". M ~", kFighter), ElementsAre(2, 3));
}

TEST(MoveOptions, LeadOntoAHiddenEnemyButNotOntoAHiddenFriend) {
    Skirmish skirmish(4, 1);
    skirmish.add(kInfantry, kPlayer, {1, 1});
    skirmish.add(kInfantry, kAlly, {2, 1});
    skirmish.add(kInfantry, kEnemy, {3, 1});
    const Battle& battle = skirmish.start();
    // Both units are hidden from the player. The enemy's cell is offered as if it were empty, so
    // the list does not give the unit away; the friend's cell is left out but passed through.
    skirmish.unit(2).isInvisible = skirmish.unit(3).isInvisible = true;
    skirmish.unit(1).availableMovementPoints = 60;
    std::vector<int> found;
    for (const auto& step : moveOptions(battle, skirmish.unit(1))) found.push_back(step.cell.x);
    EXPECT_THAT(found, ElementsAre(3, 4));
}

TEST(AttackOptions, SpareHiddenUnitsThePlayersOwnAndBuildingsUnderAUnit) {
    const auto targets = [](NationId attacker) {
        Skirmish skirmish(3, 3);
        skirmish.add(kLightTank, attacker, {2, 2});
        skirmish.add(kInfantry, kEnemy, {1, 2});
        skirmish.add(kInfantry, kEnemy, {3, 2});
        skirmish.add(kInfantry, kPlayer, {1, 1});
        skirmish.add(kInfantry, kAlly, {1, 3});
        skirmish.build(3, kEnemy, {2, 3});
        skirmish.add(kInfantry, kEnemy, {2, 3});
        skirmish.build(3, kEnemy, {2, 1});
        const Battle& battle = skirmish.start();
        skirmish.unit(1).bombBuilding = true;
        skirmish.unit(3).isInvisible = true;
        std::vector<std::string> found;
        // The candidates stand on the six neighbours of {2, 2}. Unit 3 is hidden, and at {2, 3}
        // the unit is the target and not the building under it, so just {2, 1} is bombed. A
        // neutral attacker is offered the ally too, but neither the player's unit nor the
        // building.
        for (const AttackOption& option : attackOptions(battle, skirmish.unit(1))) {
            found.push_back(fmt::format("{},{}{}", option.cell.x, option.cell.y, option.bombs ? " bomb" : ""));
        }
        std::ranges::sort(found);
        return found;
    };
    EXPECT_THAT(targets(kPlayer), ElementsAre("1,2", "2,1 bomb", "2,3"));
    EXPECT_THAT(targets(kNeutral), ElementsAre("1,2", "1,3", "2,3"));
}

TEST(AttackOptions, TakeInAnEnemyThatAnotherUnitUncoversWithinTheRadiusOnly) {
    Skirmish skirmish(9, 3);
    skirmish.setup.settings.FOW = true;
    skirmish.type(kInfantry).visibilityRange = 2;
    skirmish.type(kHowitzer).visibilityRange = 1;
    skirmish.add(kHowitzer, kPlayer, {2, 2});
    skirmish.add(kInfantry, kPlayer, {1, 2});
    skirmish.add(kInfantry, kEnemy, {4, 2});
    skirmish.add(kInfantry, kEnemy, {5, 2});
    Battle& battle = skirmish.start();
    const auto cellsOf = [&](UnitId id) {
        std::vector<Cell> cells;
        for (const AttackOption& option : attackOptions(battle, skirmish.unit(id))) cells.push_back(option.cell);
        return cells;
    };
    EXPECT_TRUE(skirmish.unit(3).isInvisible);
    EXPECT_THAT(cellsOf(1), ElementsAre()) << "the fog hides it";

    // From {3, 2} the infantry uncovers both enemies, at 1 and 2 cells. The howitzer sees 1 cell
    // by itself, yet may now fire at {4, 2}, which is 2 away; uncovering {5, 2} does not bring
    // that one within reach.
    ASSERT_TRUE(checkedMoveUnit(battle, 2, {3, 2}));
    battle.clock.drain();
    EXPECT_TRUE(skirmish.unit(1).attack) << "it has not moved";
    EXPECT_THAT(cellsOf(1), ElementsAre(Cell{4, 2})) << "the second enemy stands three cells off";
    EXPECT_THAT(cellsOf(2), ElementsAre(Cell{4, 2}));
}

}  // namespace
}  // namespace tarkon::test
