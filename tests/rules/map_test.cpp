/*
 * Checks the geometry of the hex map and what rests on it: rings round a cell, cost estimates,
 * paths, floods, fog and buildings. The path tests draw a tiny map, put unit 1 on it and go
 * through pathOf(), which starts the battle anew on each call; the fog and building tests keep a
 * battle and change it between checks. Ring results are addressed by index: 0 is the centre, 1 to
 * 6 the first ring, 7 to 18 the second.
 */
#include <gmock/gmock.h>

#include "rules/battle/commands.hpp"
#include "rules/map/buildings.hpp"
#include "rules/map/dijkstra.hpp"
#include "rules/map/fog.hpp"
#include "rules/map/ring_costs.hpp"
#include "rules/map/rings.hpp"
#include "rules/units/placement.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;

template <class Entries>
std::vector<Cell> cellsOf(const Entries& entries) {
    std::vector<Cell> cells;
    for (const auto& entry : entries) cells.push_back(entry.cell);
    return cells;
}

// Starting anew lets units added or types changed since the last call take effect. Unit 1 must
// exist and stand on the map, because its cell is dereferenced.
dijkstra::Path pathOf(Skirmish& skirmish, Cell target, const dijkstra::PathOptions& options = {}) {
    const Battle& battle = skirmish.start();
    return dijkstra::path(battle, skirmish.unit(1), *skirmish.unit(1).cell, target, options);
}

int clearCells(const Battle& battle) {
    return static_cast<int>(std::ranges::count(battle.MapData, Fog::clear, &HexField::fog));
}

TEST(Rings, RunClockwiseFromTheWestOnEvenAndOddRows) {
    const Grid grid(20, 20);
    const std::vector<Cell> even = {{8, 10},  {8, 9},   {9, 8},   {10, 8},  {11, 8}, {11, 9},
                                    {12, 10}, {11, 11}, {11, 12}, {10, 12}, {9, 12}, {8, 11}};
    EXPECT_EQ(cellsOf(getNeighborHex(grid, {10, 10}, 2, 2)), even);
    // Odd rows lie half a cell to the right: the upper left neighbour of {10, 5} is {10, 4}, while
    // from an even row x would drop by one.
    const std::vector<Cell> odd = {{9, 5}, {10, 4}, {11, 4}, {11, 5}, {11, 6}, {10, 6}};
    EXPECT_EQ(cellsOf(getNeighborHex(grid, {10, 5}, 1, 1)), odd);

    // 127 is 1 + 6 * (1 + 2 + ... + 6), so the rings stop at 6 though 8 are asked for; the grid is
    // large enough not to cut them short.
    const HexRow all = getNeighborHex(grid, {10, 9}, 0, 8);
    EXPECT_EQ(all.size(), 127u);
    for (const RingEntry& entry : all) EXPECT_EQ(distance({10, 9}, entry.cell), entry.range);
    // Index 7 opens the second ring, two cells west at x = -1. It is moved to column 0 rather than
    // dropped, which keeps later indices in place.
    EXPECT_EQ(getNeighborHex(grid, {1, 4}, 0, 2)[7].cell, (Cell{0, 4})) << "clamped onto the frame";
}

TEST(RingCosts, AreEstimatedOutward) {
    Skirmish skirmish({". . . . . . .", ". . . . . . .", ". . ~ . B . .", ". . . . . . .", ". . . . . . ."});
    skirmish.add(kLightTank, kPlayer, {4, 3});
    skirmish.add(kInfantry, kEnemy, {4, 2});
    const Battle& battle = skirmish.start();
    const auto row = getMovementCost(battle, skirmish.unit(1), {4, 3}, 2, 100);
    // Around {4, 3}, index 1 is {3, 3}, 13 is {6, 3}, 9 is {3, 1} and 10 is {4, 1}. mp is what is
    // left of the 100, so the way over the bridge costs 9; the path names just the cell between.
    EXPECT_EQ(row[1].mp, -1) << "water";
    EXPECT_EQ(row[13].mp, 91) << "over the bridge";
    EXPECT_THAT(row[13].path, ElementsAre(Cell{5, 3}));
    EXPECT_EQ(row[9].mp, -5) << "behind the enemy";
    EXPECT_TRUE(row[9].path.empty());
    EXPECT_THAT(row[10].path, ElementsAre(Cell{5, 2})) << "round him";
}

TEST(Paths, CostWhatTheCarrierPays) {
    struct Case {
        const char* row;
        ArtId artId;
        std::optional<int> cost;
    };
    // With a single row there is no way round, so the cells up to the target decide. An empty cost
    // stands for no path: the row with "r" costs the infantry 20 in all and stops the tank.
    const Case cases[] = {
        {". = f .", kInfantry, 16},  {". r . .", kInfantry, 20},      {". r . .", kLightTank, {}},
        {". B . .", kLightTank, 14}, {". ~ . .", kInfantry, {}},      {". p ~ .", kInfantry, 13},
        {". M ~ .", kFighter, 9},    {". c . .", kFighter, {}},       {"~ ~ p ~", kDestroyer, 12},
        {"~ . ~ ~", kDestroyer, {}}, {"# # # #", kArmouredTrain, 12}, {"# = # #", kArmouredTrain, {}},
    };
    for (const Case& test : cases) {
        Skirmish skirmish({test.row});
        skirmish.add(test.artId, kPlayer, {1, 1});
        const auto path = pathOf(skirmish, {4, 1});
        EXPECT_EQ(path.empty() ? std::nullopt : std::optional(path.back().totalMovePoints), test.cost)
            << test.artId << " over " << test.row;
    }
}

TEST(Paths, ATypeThatCannotBoardShipsStaysOutOfHarbours) {
    Skirmish skirmish({". p ."});
    skirmish.add(kInfantry, kPlayer, {1, 1});
    const auto boarding = pathOf(skirmish, {2, 1});
    ASSERT_EQ(boarding.size(), 2u);
    EXPECT_TRUE(boarding.back().embark && boarding.back().transportShip);

    skirmish.type(kInfantry).transportOptions.ship = false;
    EXPECT_TRUE(pathOf(skirmish, {2, 1}).empty());
}

TEST(Paths, AreBarredOnlyByVisibleStrangersOnTheSameLevel) {
    struct Case {
        ArtId mover;
        ArtId blocker;
        NationId owner;
        bool passes;
    };
    // The ally, the fighter above infantry and the submarine let the mover pass. On a single row a
    // barred {2, 1} leaves {3, 1} out of reach, so an empty path means blocked.
    const Case cases[] = {{kInfantry, kInfantry, kEnemy, false}, {kInfantry, kInfantry, kNeutral, false},
                          {kInfantry, kInfantry, kAlly, true},   {kInfantry, kFighter, kEnemy, true},
                          {kFighter, kFighter, kEnemy, false},   {kDestroyer, unit_type::kSubmarine, kEnemy, true}};
    for (const Case& test : cases) {
        Skirmish skirmish({test.mover == kDestroyer ? "~~~" : "..."});
        skirmish.add(test.mover, kPlayer, {1, 1});
        skirmish.add(test.blocker, test.owner, {2, 1});
        EXPECT_EQ(!pathOf(skirmish, {3, 1}).empty(), test.passes) << test.mover << " past " << test.blocker;
        EXPECT_EQ(pathOf(skirmish, {2, 1}).size(), 2u) << "a unit on the target bars nothing";
    }
}

TEST(Paths, EndShortForChasersParatroopsAndLandings) {
    Skirmish chase(7, 1);
    chase.add(kInfantry, kPlayer, {1, 1}).order = {.art = OrderArt::chase, .target = Cell{7, 1}};
    // A chaser stops as soon as the target is in range: 7 - 2 = 5. {3, 1} is in range from the
    // start, so just the chaser's own cell is left.
    EXPECT_EQ(pathOf(chase, {7, 1}, {.maxRange = 2}).back().cell, (Cell{5, 1}));
    EXPECT_EQ(pathOf(chase, {3, 1}, {.maxRange = 2}).size(), 1u);

    Skirmish drop(5, 1);
    drop.add(kInfantry, kPlayer, {1, 1}).transport = unit_type::kPlane;
    drop.build(3, kEnemy, {5, 1});
    // The enemy's building at {5, 1} ends the drop one cell before it.
    EXPECT_EQ(pathOf(drop, {5, 1}).back().cell, (Cell{4, 1}));

    Skirmish landing({"~ ~ ~ .", "~ ~ ~ ."});
    UnitRecord& troops = landing.add(kInfantry, kPlayer, {1, 1});
    troops.transport = unit_type::kShip;
    const auto path = pathOf(landing, {4, 2});
    EXPECT_TRUE(path.back().embark);
    landing.add(kInfantry, kEnemy, {4, 2});
    EXPECT_NE(cellsOf(pathOf(landing, {4, 2})), cellsOf(path)) << "an occupied beach is not landed on";
}

TEST(Floods, SpendTheBudgetAndLetAbilitiesMakeStepsFree) {
    Skirmish skirmish({". . . . . h ."});
    skirmish.add(kInfantry, kPlayer, {1, 1});
    const Battle& battle = skirmish.start();
    UnitRecord& unit = skirmish.unit(1);
    // 14.9 pays for two steps beyond the start but not for a third. With movePoints at 1 the same
    // budget reaches one cell further.
    unit.availableMovementPoints = 14.9;
    EXPECT_THAT(cellsOf(dijkstra::flood(battle, unit, {1, 1})), ElementsAre(Cell{1, 1}, Cell{2, 1}, Cell{3, 1}));
    unit.movePoints = 1;
    EXPECT_EQ(dijkstra::flood(battle, unit, {1, 1}).size(), 4u);

    unit.geography = unit.crossMountain = true;
    // A budget of 0 shuts out a step that costs anything. With both abilities the last step comes
    // out at -1, so it is entered all the same.
    skirmish.battle->MapData[{6, 1}].moveCost = 2;
    EXPECT_EQ(dijkstra::flood(battle, unit, {5, 1}, {.maxMovement = 0}).back().moveCost, -1);
}

TEST(Fog, FollowsAWalkAndHidesWhomItCovers) {
    Skirmish skirmish(15, 9);
    skirmish.setup.settings.FOW = true;
    skirmish.type(kInfantry).visibilityRange = 2;
    skirmish.add(kInfantry, kPlayer, {5, 5});
    skirmish.add(kInfantry, kEnemy, {3, 5});
    skirmish.add(kInfantry, kEnemy, {10, 5});
    Battle& battle = skirmish.start();
    // Sight of 2 clears 1 + 6 + 12 = 19 cells. The enemy at {3, 5} is 2 away and seen, the one at
    // {10, 5} is 5 away and hidden. The walk to {8, 5} swaps the two.
    EXPECT_EQ(clearCells(battle), 19);
    EXPECT_FALSE(skirmish.unit(2).isInvisible);
    EXPECT_TRUE(skirmish.unit(3).isInvisible);

    ASSERT_TRUE(checkedMoveUnit(battle, 1, {8, 5}));
    EXPECT_TRUE(skirmish.unit(3).isInvisible) << "not before the walk gets there";
    battle.clock.drain();
    EXPECT_EQ(clearCells(battle), 19);
    EXPECT_TRUE(skirmish.unit(2).isInvisible);
    EXPECT_FALSE(skirmish.unit(3).isInvisible);

    useUp(battle, skirmish.unit(1));
    EXPECT_EQ(clearCells(battle), 0);
}

TEST(Fog, KeepsItsSourcesApartAndSavesWhatEventsLifted) {
    Skirmish skirmish(18, 14);
    skirmish.setup.settings.FOW = true;
    const Cell town{18, 9};
    skirmish.build(1, kPlayer, town);
    Battle& battle = skirmish.start();
    const int byTheTown = clearCells(battle);
    ASSERT_GT(byTheTown, 0);

    // The event lifts fog where the town already gives sight. Taking it back must leave the town's
    // own sight in place.
    setFieldVisible(battle, town, 3, true);
    setFieldVisible(battle, town, 3, false);
    EXPECT_EQ(clearCells(battle), byTheTown);
    setFieldVisible(battle, {6, 6}, 3, true);
    // 1 + 6 + 12 + 18 = 37 cells lie within 3, far enough from the town not to overlap.
    EXPECT_EQ(clearCells(skirmish.reload()), byTheTown + 37);
}

TEST(Fog, ARevealedEnemySharesItsSightUntilItsTurn) {
    Skirmish skirmish(9, 9);
    skirmish.setup.settings.FOW = true;
    skirmish.freezeComputer();
    // The player has no unit here, so the sight comes from the enemy's showFOW.
    skirmish.add(kInfantry, kEnemy, {5, 5}).showFOW = 2;
    const Battle& battle = skirmish.start();
    EXPECT_FALSE(skirmish.unit(1).isInvisible);
    skirmish.playRound();
    EXPECT_TRUE(skirmish.unit(1).isInvisible);
    EXPECT_EQ(clearCells(battle), 0);
}

TEST(Buildings, RiseOnceATurnAndKeepTheirDamage) {
    Skirmish skirmish(3, 1);
    skirmish.build(5, kPlayer, {1, 1}).hp = 20;
    skirmish.build(21, kPlayer, {2, 1});
    // The price is that of the building as it stands: id 5 is charged. If id 6 were charged
    // instead, its empty cost would leave the stock unchanged.
    skirmish.catalogue.ressources.at(5).cost = {100, 40, 1};
    skirmish.catalogue.ressources.at(6).cost = {};
    Battle& battle = skirmish.start();
    battle.nation(kPlayer).stock.supply = 0;
    EXPECT_FALSE(doUpgradeBuilding(battle, {1, 1}));
    battle.nation(kPlayer).stock.supply = 1;
    ASSERT_TRUE(doUpgradeBuilding(battle, {1, 1}));
    EXPECT_EQ(battle.nation(kPlayer).stock, (Stock{0, 60, 0}));
    // hp rises by 7, not to the new maximum: 52 - 27 = 25 points are still missing.
    EXPECT_EQ((battle.MapData[{1, 1}].building), (FieldBuilding{.id = 6, .hp = 27, .maxHp = 52}));
    EXPECT_FALSE(doUpgradeBuilding(battle, {2, 1})) << "harbours never rise";
    EXPECT_FALSE(doUpgradeBuilding(skirmish.reload(), {1, 1})) << "not twice in a turn, even after a load";

    const std::pair<BuildingId, std::optional<int>> hitPoints[] = {{1, 17},  {8, 66},  {9, 13},  {16, 55}, {17, 12},
                                                                   {23, 40}, {24, {}}, {28, 25}, {29, {}}};
    for (const auto& [id, hp] : hitPoints) EXPECT_EQ(maxHpOf(id), hp) << id;
}

}  // namespace
}  // namespace tarkon::test
