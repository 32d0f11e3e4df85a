/*
 * Plays small battles to check the rules for rounds, healing, field actions, recruiting and
 * loading. A Skirmish first collects map, units, buildings and settings; start() turns them into a
 * running Battle, so catalogue and record changes come before it and changes to the live state
 * after it. Units are looked up by id, and ids follow the order of the add() calls, beginning at
 * 1. Timed steps wait on the battle's clock until a test drains or advances it, and the cues
 * played meanwhile serve as a log to count.
 */
#include <gmock/gmock.h>

#include "rules/battle/commands.hpp"
#include "rules/battle/field_actions.hpp"
#include "rules/battle/recruiting.hpp"
#include "rules/battle/rest.hpp"
#include "rules/battle/unit_cycle.hpp"
#include "rules/units/hiding.hpp"
#include "rules/units/placement.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using enum FieldAction;

/// Keeps a battle going round after round: the last cell of the first row is to be taken, and the computer stands
/// still.
Skirmish endlessBattle(std::vector<std::string> rows) {
    Skirmish skirmish(std::move(rows));
    skirmish.freezeComputer();
    // rows has been moved into the Skirmish by now, so the width has to come from its record.
    // Cells count from 1 and mapSizeX is one more than the last x: a row of eight cells puts the
    // corner at {8, 1} and the player's own site at {7, 1}.
    const Cell corner{skirmish.record.config.mapSizeX - 1, 1};
    skirmish.build(building_id::kBuildSite, kEnemy, corner);
    skirmish.record.targetObjective = {lostStatus(kPlayer), {.typ = ObjectiveTyp::secure_spot, .coords = {corner}}};
    skirmish.build(building_id::kBuildSite, kPlayer, {corner.x - 1, 1});
    return skirmish;
}

// Each row gets a battle of its own, so honor, flags and building of one case can't colour the
// next.
TEST(Healing, DependsOnRestAndOnTheBuilding) {
    struct Case {
        ArtId artId;
        int honor;
        // Actions the unit still has. With building 0, one of the two is enough for the healing of
        // rest.
        bool move, attack;
        BuildingId building;
        int healed;
    };
    // The first three rows show rest alone: infantry heals 1 while a move or an attack is left and
    // 0 once both are spent, even at honor 5. The others depend on the pairing of type and
    // building: with both actions spent, building 12 heals the light tank by 4 and the infantry by
    // nothing, while building 7 heals that infantry by 3.
    const Case cases[] = {
        {kInfantry, 1, true, true, 0, 1},     {kInfantry, 5, false, true, 0, 1},    {kInfantry, 5, false, false, 0, 0},
        {kLightTank, 1, false, false, 12, 4}, {kInfantry, 1, false, false, 12, 0},  {kInfantry, 1, false, false, 7, 3},
        {kDestroyer, 1, false, false, 22, 2}, {kDestroyer, 1, false, false, 23, 0}, {kFighter, 4, true, true, 18, 5},
    };
    for (const Case& test : cases) {
        Skirmish skirmish(1, 1);
        UnitRecord& unit = skirmish.add(test.artId, kEnemy, {1, 1});
        unit.honor = test.honor;
        unit.move = test.move;
        unit.attack = test.attack;
        skirmish.build(test.building, kEnemy, {1, 1});
        const Battle& battle = skirmish.start();
        // The pointer difference is the row's index, printed on failure. It needs the loop to bind
        // test by reference; a copy would not lie inside the array.
        EXPECT_EQ(healing(battle, skirmish.unit(1)), test.healed) << &test - cases;
    }
}

TEST(GameSpeed, ScalesTheTimesOfTheSideThatActs) {
    Skirmish skirmish(1, 1);
    Battle& battle = skirmish.start();
    // Steps 0 to 3 halve the time again and again, so step 3 makes 1200 / 8 = 150. Step 4 cuts it
    // to 0, and values outside the range, here 5 and -1, fall back to the full 1200.
    const std::pair<int, Millis> steps[] = {{0, 1200}, {1, 600}, {2, 300}, {3, 150}, {4, 0}, {5, 1200}, {-1, 1200}};
    for (const auto& [step, time] : steps) {
        battle.settings.playerSpeed = step;
        // With globalSpeed held at 0, the enemy's unchanged 1200 shows that playerSpeed stays with
        // the player's side.
        battle.settings.globalSpeed = 0;
        EXPECT_EQ(battle.getGameSpeed(1200, kPlayer), time) << step;
        EXPECT_EQ(battle.getGameSpeed(1200, kEnemy), 1200) << step;
    }
}

TEST(Rounds, PayBuildingsPickUpsAndEvenFallenGenerals) {
    Skirmish skirmish = endlessBattle({". . . . . ~ . ."});
    // Setting the yield of building 3 here keeps the sums below independent of that entry in the
    // game's tables.
    skirmish.catalogue.ressources.at(3).prod = {10, 2, 1};
    skirmish.build(3, kPlayer, {1, 1});
    skirmish.build(building_id::kFirstDeploySite, kPlayer, {2, 1});
    skirmish.add(unit_type::kMaterialPickUp, kPlayer, {3, 1});
    skirmish.lead(skirmish.add(kInfantry, kPlayer, {4, 1})).skills.add(Skill::economist);
    skirmish.add(kInfantry, kPlayer, {5, 1}).immobile = true;
    Battle& battle = skirmish.start();
    // Unit 2 is the one led by the economist. Using it up before the round is played lets the
    // income below cover a general who has lost his unit.
    useUp(battle, skirmish.unit(2));
    skirmish.playRound();

    const NationState& player = battle.nation(kPlayer);
    EXPECT_EQ(battle.turn(), 2);
    EXPECT_EQ(battle.phase, Phase::player);
    // prod is the income of one round, and stock adds it to the 100 of each kind the side began
    // with: 125, 132 and 101. The outer parentheses are needed because the preprocessor would
    // otherwise split the macro's argument at the commas inside the braces.
    EXPECT_EQ(player.prod, (Stock{25, 32, 1}));
    EXPECT_EQ(player.stock, (Stock{125, 132, 101}));
    EXPECT_EQ(player.holdings, (Holdings{.land = 6, .cityLevel = 3}));
    // The deploy site and the pick-up last for one round only: afterwards cell 2 has no building
    // and cell 3 no unit.
    EXPECT_FALSE((battle.MapData[{2, 1}].building));
    EXPECT_EQ(battle.unitAt({3, 1}), nullptr);
    // Unit 3 was added as immobile, so the new round must not hand it a move.
    EXPECT_FALSE(skirmish.unit(3).move);
}

TEST(Rounds, TheComputerTriesTheFirstMoveOfAUnitWithoutOrdersTwice) {
    Skirmish skirmish(9, 1);
    skirmish.add(kInfantry, kPlayer, {1, 1});
    for (const Cell cell : {Cell{6, 1}, Cell{8, 1}}) skirmish.add(kInfantry, kEnemy, cell).immobile = true;
    // Id 3 is the second enemy, at {8, 1}, and its order is to guard the cell it already stands
    // on. Unit 2 keeps no order, which is the one difference between them that the counts are
    // meant to show.
    skirmish.record.unitData.at(3).order = {.art = OrderArt::guard, .target = Cell{8, 1}};
    skirmish.start();
    // Cues from start() would spoil the count, so they are dropped before the turn is passed on.
    skirmish.cues.clear();
    nextTurn(*skirmish.battle);
    skirmish.battle->clock.drain();

    std::map<UnitId, int> steps;
    for (const auto& acting : skirmish.played<cue::ActingUnit>()) ++steps[acting.unit];
    // Neither enemy can leave its cell, so the counts are of attempts. The sixth cue of unit 2
    // against the five of unit 3 is the repeated first move.
    EXPECT_EQ(steps, (std::map<UnitId, int>{{2, 6}, {3, 5}}));
}

TEST(Rounds, PastTheLastTurnNobodyPlaysOrIsPaid) {
    Skirmish skirmish = endlessBattle({". . . ."});
    skirmish.record.config.turn = 20;
    // endlessBattle() has frozen the computer. A normal personality is set afterwards so that the
    // missing EnemyTurn cue can be put down to the turn limit and not to a side that would have
    // stood still anyway.
    skirmish.record.nations.at(kEnemy).KI = Personality::normal;
    skirmish.build(3, kPlayer, {1, 1});
    skirmish.add(kInfantry, kEnemy, {4, 1});
    Battle& battle = skirmish.start();
    ASSERT_TRUE(nextTurn(battle));
    // A second call is refused while the first change of turn is still waiting on the clock.
    EXPECT_FALSE(nextTurn(battle));
    // Tests the delay at its edge: after 499 the computer's phase still stands, and one more unit
    // of time brings the end of the round.
    battle.clock.advance(499);
    EXPECT_EQ(battle.phase, Phase::computer);
    battle.clock.advance(1);
    EXPECT_EQ(skirmish.played<cue::EndRound>().size(), 1u);
    EXPECT_TRUE(skirmish.played<cue::EnemyTurn>().empty());
    // The player owns building 3, yet the stocks remain at their starting 100, so no income was
    // paid.
    EXPECT_EQ(battle.nation(kPlayer).stock, (Stock{100, 100, 100}));
}

TEST(Rounds, BurnIdleFuelOnceAndCrashWhatHasNone) {
    Skirmish skirmish(3, 1);
    skirmish.type(kFighter).fuel.idle = 5;
    skirmish.type(unit_type::kPlane).fuel.idle = 10;
    skirmish.add(kFighter, kPlayer, {1, 1});
    skirmish.add(kInfantry, kPlayer, {2, 1}).transport = unit_type::kPlane;
    skirmish.add(kFighter, kEnemy, {3, 1});
    Battle& battle = skirmish.start();
    // Fuel is lowered on the running battle, to 3, which is below both idle rates of 5 and 10.
    for (auto& [id, unit] : battle.unitData) unit.fuel.current = 3;
    EXPECT_THAT(healUnits(battle).crashed, ElementsAre(1));
    // One charge of 10, the plane's idle rate, leaves the stock of 100. The enemy fighter is just
    // as short of fuel but survives, since this call deals with the player's side.
    EXPECT_EQ(battle.nation(kPlayer).stock.supply, 90);
    EXPECT_TRUE(skirmish.unit(3).alive());
}

TEST(NextUnit, VisitsThoseThatCanActAndStartsOver) {
    Skirmish skirmish(9, 1);
    for (int x = 1; x <= 3; ++x) skirmish.add(kInfantry, kPlayer, {x, 1});
    skirmish.add(kInfantry, kPlayer, {4, 1}).alpha = Alpha::hidden;
    skirmish.add(kInfantry, kPlayer, {5, 1}).move = false;
    skirmish.add(kBomber, kPlayer, {6, 1}).move = false;
    Battle& battle = skirmish.start();
    // The list holds units that can still move. Unit 4 is hidden, and 5 and 6 have lost their
    // move; the bomber is left out even though its attack is still open.
    EXPECT_THAT(battle.movable.all, ElementsAre(1, 2, 3));
    EXPECT_FALSE(skirmish.unit(5).attack) << "nothing in reach";
    EXPECT_TRUE(skirmish.unit(6).attack) << "it may still bomb";

    for (int press = 0; press < 3; ++press) nextUnit(battle);
    std::vector<UnitId> selected;
    for (const cue::Select& select : skirmish.played<cue::Select>()) selected.push_back(select.unit);
    // The first press already goes on from unit 1 to 2, and the third wraps round from 3 to 1.
    EXPECT_THAT(selected, ElementsAre(2, 3, 1));
}

TEST(FieldOffers, ListWhatTheCellAllows) {
    Skirmish skirmish({". . . . . . r ."});
    BuildingType& site = skirmish.catalogue.ressources.at(18);
    site.transportPlane = false;
    site.deploy = true;
    skirmish.build(18, kPlayer, {8, 1});
    skirmish.build(3, kPlayer, {1, 1});
    // The same building as on cell 1 with recruiting turned off. The empty list expected for it
    // shows that upgrade disappears along with recruitSoldier.
    skirmish.build(3, kPlayer, {2, 1}).recruit = false;
    skirmish.build(17, kPlayer, {3, 1});
    skirmish.add(kInfantry, kPlayer, {3, 1});
    skirmish.build(8, kPlayer, {4, 1}).hp = 60;
    skirmish.add(unit_type::kPioneer, kPlayer, {4, 1}).upgrade = 1;
    skirmish.build(3, kEnemy, {5, 1});
    skirmish.add(kInfantry, kEnemy, {5, 1});
    skirmish.add(kLightTank, kPlayer, {6, 1});
    skirmish.add(unit_type::kPioneer, kPlayer, {7, 1});
    Battle& battle = skirmish.start();
    EXPECT_THAT(fieldOffer(battle, {1, 1}).actions, ElementsAre(upgrade, recruitSoldier));
    EXPECT_THAT(fieldOffer(battle, {2, 1}).actions, ElementsAre());
    EXPECT_THAT(fieldOffer(battle, {3, 1}).actions, ElementsAre(info, upgrade, airlift, lorry));
    // Repair needs both halves of this cell: a building at 60 hit points and a pioneer standing on
    // it. The pioneer on the river at {7, 1} is offered construct instead.
    EXPECT_THAT(fieldOffer(battle, {4, 1}).actions, ElementsAre(info, lorry, repair));
    EXPECT_THAT(fieldOffer(battle, {5, 1}).actions, ElementsAre(info));
    EXPECT_THAT(fieldOffer(battle, {7, 1}).actions, ElementsAre(info, lorry, construct));
    EXPECT_THAT(fieldOffer(battle, {8, 1}).actions, ElementsAre(upgrade));  // a site without a runway
    EXPECT_EQ(fieldOffer(battle, {8, 1}).deploy, BuildList::deployAirfield);

    skirmish.unit(4).fuel.current = battle.spec(kLightTank).fuel.store - 7;
    battle.nation(kPlayer).stock.supply = 5;
    // The tank lacks 7 and the side has only 5, so the offer names the full need first and then
    // what the stock can pay. Asking for the 7 fails; taking the 5 leaves a stock of 0.
    EXPECT_THAT(fieldOffer(battle, {6, 1}).refuelAmounts, ElementsAre(7, 5));
    EXPECT_FALSE(doRefuelUnit(battle, 4, 7));
    EXPECT_TRUE(doRefuelUnit(battle, 4, 5));
    EXPECT_EQ(battle.nation(kPlayer).stock.supply, 0);

    // The argument is the id of the pioneer, not of the building. The repair adds 6 hit points,
    // from 60 to 66, and uses the pioneer up.
    ASSERT_TRUE(doRepairBuilding(battle, 2));
    EXPECT_EQ((battle.MapData[{4, 1}].building.hp), 66);
    EXPECT_FALSE(skirmish.unit(2).alive());
}

TEST(Airlifts, EndWithTheLandingWhichTakesTheCell) {
    Skirmish skirmish(6, 1);
    skirmish.build(17, kPlayer, {1, 1});
    skirmish.own(kEnemy, {6, 1});
    skirmish.add(kInfantry, kPlayer, {1, 1});
    Battle& battle = skirmish.start();
    // The same call serves for boarding and for landing, depending on whether the unit is already
    // in the air. Arriving over the enemy's cell does not change its owner; the landing does, and
    // it costs the unit its move and attack.
    ASSERT_TRUE(barkUnit(battle, 1, BarkLocation::airport));
    ASSERT_TRUE(checkedMoveUnit(battle, 1, {6, 1}));
    battle.clock.drain();
    EXPECT_EQ((battle.MapData[{6, 1}].owner), kEnemy);
    EXPECT_FALSE(barkUnit(battle, 1, BarkLocation::airport)) << "not in the round of the take-off";
    // Gives the unit its new round directly, without playing the enemy's turn in between.
    healUnits(battle);
    ASSERT_TRUE(barkUnit(battle, 1, BarkLocation::airport));
    EXPECT_EQ((battle.MapData[{6, 1}].owner), kPlayer);
    EXPECT_FALSE(skirmish.unit(1).move || skirmish.unit(1).attack || skirmish.unit(1).carried());
}

TEST(Recruiting, NeedsResearchABuildingAndTheStocks) {
    Skirmish skirmish(4, 1);
    constexpr ArtId kElite = 5001;
    constexpr ArtId kArmouredInfantry = 5;
    skirmish.setup.settings.research = {{kInfantry, 4}, {kArmouredInfantry, 1}, {kElite, 1}};
    skirmish.type(kArmouredInfantry).level = 5;
    skirmish.type(kElite).level = 1;
    skirmish.type(kElite).ressources = {};
    skirmish.build(4, kPlayer, {1, 1});
    skirmish.build(building_id::kFirstDeploySite, kPlayer, {2, 1});
    skirmish.build(4, kPlayer, {3, 1});
    Battle& battle = skirmish.start();
    // Looks at {3, 1}, which stays empty throughout, so the purchases on the other cells can't
    // take the list away. A type that isn't listed comes back as a default BuildOption with artId
    // 0, as the light tank does in a city.
    const auto option = [&battle](ArtId artId) {
        const auto options = buildOptions(battle, {3, 1}, BuildList::city);
        const auto found = std::ranges::find(options, artId, &BuildOption::artId);
        return found == options.end() ? BuildOption{} : *found;
    };
    EXPECT_EQ(option(2).lock, BuildLock::science);
    EXPECT_EQ(option(kArmouredInfantry).lock, BuildLock::buildingLevel);
    EXPECT_EQ(option(kLightTank).artId, 0);
    EXPECT_FALSE(buyUnit(battle, {1, 1}, BuildList::city, 2));

    const Stock price = option(kInfantry).price;
    ASSERT_TRUE(buyUnit(battle, {1, 1}, BuildList::city, kInfantry));
    EXPECT_EQ(battle.nation(kPlayer).stock.gold, 100 - price.gold);
    EXPECT_EQ(skirmish.unit(1).honor, 4);
    EXPECT_FALSE(skirmish.unit(1).move);
    // The elite type is researched, of level 1 and free of charge, which leaves the occupied cell
    // as the reason for the refusal.
    EXPECT_FALSE(buyUnit(battle, {1, 1}, BuildList::city, kElite)) << "the cell is taken";

    ASSERT_TRUE(buyUnit(battle, {2, 1}, BuildList::deployCity, kElite));
    // A unit from a deploy site may move at once, unlike the infantry bought in the city, and the
    // site is gone afterwards.
    EXPECT_TRUE(skirmish.unit(2).move);
    EXPECT_FALSE((battle.MapData[{2, 1}].building));
    EXPECT_EQ(option(kElite).purchase, Purchase::alreadyBuilt);
    // One gold below the price is the nearest amount that must still be refused.
    battle.nation(kPlayer).stock.gold = price.gold - 1;
    EXPECT_EQ(option(kInfantry).purchase, Purchase::tooDear);
}

TEST(Recruiting, APioneerBecomesABridgeOrAnInstallation) {
    Skirmish skirmish({"r ."});
    constexpr ArtId kBunker = 55;
    skirmish.record.config.scenarioResearch = true;
    // Ample stocks and the scenario's own research keep price and locks out of the way, so that
    // terrain decides what can be built.
    skirmish.record.nations.at(kPlayer).stock = {999, 999, 999};
    skirmish.add(unit_type::kPioneer, kPlayer, {1, 1});
    skirmish.add(unit_type::kPioneer, kPlayer, {2, 1}).honor = 4;
    Battle& battle = skirmish.start();
    EXPECT_EQ(buildOptions(battle, {1, 1}, BuildList::building).size(), 1u);
    ASSERT_TRUE(buyUnit(battle, {1, 1}, BuildList::building, unit_type::kPontoonBridge));
    EXPECT_EQ((battle.MapData[{1, 1}].geography), terrain_id::kPontoonBridge);
    // The bridge turns the river cell into other terrain and leaves no unit behind, whereas the
    // bunker below is a unit and takes over the pioneer's honor of 4.
    EXPECT_EQ(battle.unitAt({1, 1}), nullptr);

    EXPECT_FALSE(buyUnit(battle, {2, 1}, BuildList::building, unit_type::kPontoonBridge));
    ASSERT_TRUE(buyUnit(battle, {2, 1}, BuildList::building, kBunker));
    EXPECT_EQ(battle.unitAt({2, 1})->honor, 4);
}

TEST(Loading, ScalesAStartStateButNeverASave) {
    Skirmish skirmish({". . ~"});
    NationState& player = skirmish.record.nations.at(kPlayer);
    // The second factor applies to the enemy: naval 20 × 1.55 = 31, edition 2 × 1.55 = 3.1 becomes
    // 3, and honor 3 × 1.5 = 4.5 becomes 4. The level of 14 is more than the plain product of
    // 12.4.
    player.generalModi = SideFactors{1, 1.55};
    player.expModi = SideFactors{1, 1.5};
    UnitRecord& enemy = skirmish.add(kInfantry, kEnemy, {1, 1});
    enemy.honor = 3;
    skirmish.lead(enemy) = {.edition = 2, .level = 8, .naval = 20, .upgrade = {.value = 0.1, .owner = kEnemy}};
    skirmish.add(kLightTank, kPlayer, {2, 1}).transport = unit_type::kLorry;
    skirmish.add(unit_type::kSubmarine, kEnemy, {3, 1});
    skirmish.type(unit_type::kSubmarine).torpedoSalvo = true;
    skirmish.start();
    // These values differ from what a fresh start derives, for instance a spent salvo on a type
    // that has one. If loading a save derived or scaled again, they would be lost and the enemy's
    // honor would rise above 4.
    skirmish.unit(2).exp = 17;
    skirmish.unit(2).fuel.current = 1;
    skirmish.unit(3).torpedoSalvo = false;
    uncover(skirmish.unit(3));

    const Battle& battle = skirmish.reload();
    const GeneralRecord& general = battle.generalSpecs.at(1);
    EXPECT_EQ(std::tuple(general.edition, general.level, general.naval), std::tuple(3, 14, 31));
    EXPECT_EQ(skirmish.unit(1).honor, 4);
    EXPECT_EQ(skirmish.unit(2).exp, 17);
    EXPECT_EQ(skirmish.unit(2).fuel.current, 1);
    EXPECT_FALSE(skirmish.unit(3).torpedoSalvo || skirmish.unit(3).isInvisible);

    skirmish.setup.choosenNation = 9;
    EXPECT_FALSE(loadBattle(skirmish.catalogue, skirmish.texts, skirmish.record, skirmish.setup));
}

TEST(Loading, PlacesVersusArmiesAndLeavesOutWhatDoesNotFit) {
    Skirmish skirmish(4, 2);
    skirmish.record.config.scenarioTyp = ScenarioTyp::versus;
    skirmish.record.startPosition = {{.ground = {{1, 1}}}, {.ground = {{4, 1}, {4, 2}, {3, 2}}}};
    // Two units survive the sorting. The player has one ground cell for two infantry and no cell
    // for the fighter; of the enemy's three, type 4711 and owner 33 are left out.
    skirmish.setup.versus = VersusParams{
        .match_id = 77,
        .unitDataPlayer1 = {.ground = {{kInfantry, kPlayer, 1}, {kInfantry, kPlayer}}, .air = {{kFighter, kPlayer}}},
        .unitDataPlayer2 = {.ground = {{kLightTank, kEnemy, 9, 99}, {4711, kEnemy}, {kInfantry, 33}}},
        .generalData = {{1, {.name = "Own"}}}};
    Battle& battle = skirmish.start();
    ASSERT_EQ(battle.unitData.size(), 2u);
    EXPECT_EQ(battle.generalOf(skirmish.unit(1))->name, "Own");
    // General 9 has no entry in generalData, so the tank ends up with general 0, and its honor of
    // 99 is cut to 13.
    EXPECT_EQ(std::pair(skirmish.unit(2).honor, skirmish.unit(2).general), std::pair(13, GeneralId(0)));
    EXPECT_EQ(battle.data.config.match_id, 77);
    ASSERT_TRUE(checkedMoveUnit(battle, 1, {2, 1}));
    // The cues were not cleared after start(), so the two saves cover the whole battle so far and
    // not the move alone.
    EXPECT_EQ(skirmish.played<cue::VersusSave>().size(), 2u);
}

}  // namespace
}  // namespace tarkon::test
