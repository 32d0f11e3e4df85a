/*
 * Plays whole battles through taps on the map and its overlays, and checks the outcome in three
 * places: the text on the screen, the battle's own data and the records of the server. The helpers
 * at the top leave the game in a known state, mostly with the overlay gone and the units at rest,
 * because a tap during an animation or under a popup would not reach the map. The tests start on
 * "estuary" for commands, overlays and briefings and on the two-turn "hamlet" for results. Where
 * something must have been stored, the player logs in again and the reloaded profile is compared.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/units/general_career.hpp"
#include "support/battle_play.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// On "estuary".
constexpr UnitId kTank = 1;
constexpr UnitId kInfantry = 2;
constexpr UnitId kBomber = 4;
constexpr UnitId kPioneer = 5;
constexpr UnitId kOnAirfield = 8;
constexpr UnitId kThirstyCar = 9;
constexpr UnitId kWeakEnemy = 30;
// Starts as building type 4 and becomes type 5 by one upgrade. Units recruited here appear on this
// same cell.
constexpr Cell kTown{4, 7};
constexpr Cell kOwnDepot{5, 8};
constexpr Cell kEnemyDepot{11, 6};

// On "hamlet".
constexpr Cell kHamlet{7, 5};
constexpr Cell kDeploySite{4, 4};

// A missing element gives a readable text instead of an access to an empty optional, so that a
// failed comparison tells what was wrong.
std::string textOf(const BattlePlay& game, std::string_view name) {
    const auto found = game.find(name);
    return found ? found->text : "(not shown)";
}

// Hands out a reference into the running battle: assigning to it changes what the nation can pay
// from then on.
Stock& stockOf(BattlePlay& game) {
    return game.battle().nation(game.battle().player()).stock;
}

// The result of the wait is not reported here; a popup that stays up shows in the checks of the
// caller.
void waitForTheMap(BattlePlay& game) {
    game.advanceUntil([&] { return game.overlayName().empty(); });
}

void openUnitInfo(BattlePlay& game, UnitId unit) {
    game.tapUnit(unit);
    game.tap("info");
    game.reach(popupUnitInfo);
}

void assignFirstGeneral(BattlePlay& game, UnitId unit) {
    openUnitInfo(game, unit);
    game.tapText("selectGeneral_button_key");
    game.tapText("addGeneral_button_key");
    waitForTheMap(game);
}

/// Opens the upgrade overlay of the town and leaves it by `button`.
void leaveTownUpgrade(BattlePlay& game, std::string_view button) {
    game.tapCell(kTown);
    game.tap("upgrade");
    game.tap(button);
    waitForTheMap(game);
}

// Expects that loading has already been set off. It waits for the loading screen first, because
// the map may still be the one of the battle being left.
void loadBattle(BattlePlay& game) {
    game.reach(viewLoad);
    game.reach(mapView);
    game.settle();
}

// Enough to win on "hamlet": the victory is declared when the turn is ended afterwards.
void takeTheHamlet(BattlePlay& game) {
    game.move(1, kHamlet);
    game.settle();
}

// Lasts exactly the two turns of "hamlet": one full round, then the end of the second turn. A
// failed ASSERT leaves only this helper, not the test that called it.
void letTimeRunOut(BattlePlay& game) {
    ASSERT_TRUE(game.playRound());
    ASSERT_TRUE(game.endTurn());
}

// Waits for the server first, so that a payment still under way is in the table. The parts read
// action, old coins, cost and new coins; an empty table gives an empty string.
std::string lastTransaction(BattlePlay& game) {
    game.awaitServer();
    const auto lines = game.server().sql(
        "SELECT tr_art || '|' || tr_oldCoins || '|' || tr_costCoins || '|' || tr_newCoins FROM user_transaction");
    return lines.empty() ? "" : lines.back();
}

// One long game whose steps build on each other: the upgrade, the purchase and the general come
// out of the same turn, and the save, the load and the restart are judged by what those steps
// changed.
TEST(BattleByTaps, EveryCommandThenSavingAndLoading) {
    BattlePlay game("");
    game.playerData().basic.activeMap = "estuary";
    // A fixed seed, set before the battle is loaded, makes its chance results the same in each
    // run.
    game.app().random = Random(1);
    game.app().gotoScene(viewLoad);
    loadBattle(game);
    EXPECT_EQ(textOf(game, "gold"), "600");
    EXPECT_EQ(textOf(game, "nextUnitAmount"), "11");

    // Attack.
    const int enemyHp = game.unit(kWeakEnemy).hp;
    game.strike(kTank, {9, 7});
    game.settle();
    EXPECT_LT(game.unit(kWeakEnemy).hp, enemyHp);

    // Move, then bomb.
    game.move(kBomber, {10, 5});
    game.settle();
    ASSERT_EQ(game.unit(kBomber).cell, (Cell{10, 5}));
    // Held by reference, so the hp read after the strike is the current one and not that of
    // before.
    const FieldBuilding& depot = game.battle().MapData[kEnemyDepot].building;
    game.strike(kBomber, kEnemyDepot);
    game.settle();
    EXPECT_LT(depot.hp, depot.maxHp);

    // Board a lorry and a plane.
    game.tapUnit(11);
    game.tap("lorry");
    EXPECT_EQ(game.unit(11).transport, unit_type::kLorry);
    game.tapUnit(kOnAirfield);
    game.tap("airlift");
    EXPECT_EQ(game.unit(kOnAirfield).transport, unit_type::kPlane);

    // Refuel.
    const int fuel = game.unit(kThirstyCar).fuel.current;
    // Five units of fuel cost five of supply: the car's tank goes up by 5 and the number in the
    // HUD down by 5.
    const int supply = stockOf(game).supply;
    game.tapUnit(kThirstyCar);
    game.tap("refuel_5");
    EXPECT_EQ(game.unit(kThirstyCar).fuel.current, fuel + 5);
    EXPECT_EQ(textOf(game, "supply"), std::to_string(supply - 5));

    // Repair.
    game.tapUnit(kPioneer);
    game.tap("repair");
    EXPECT_GT(game.battle().MapData[kOwnDepot].building.hp, 2);

    // Upgrade, once a turn.
    leaveTownUpgrade(game, "buildUpgrade");
    EXPECT_EQ(game.battle().MapData[kTown].building.id, 5);
    EXPECT_FALSE(game.sees("upgrade"));

    // Buy another type than the one that the list opens with.
    const int gold = stockOf(game).gold;
    // The town is still selected after its upgrade, so the list opens without another tap on the
    // cell.
    game.tap("recruitSoldier");
    game.tap("unit_2");
    game.tap("buyUnit");
    waitForTheMap(game);
    ASSERT_NE(game.battle().unitAt(kTown), nullptr);
    EXPECT_EQ(game.battle().unitAt(kTown)->artId, 2);
    EXPECT_LT(stockOf(game).gold, gold);
    EXPECT_EQ(textOf(game, "gold"), std::to_string(stockOf(game).gold));
    EXPECT_FALSE(game.sees("recruitSoldier"));

    // Assign a general. Only the battle's copy knows his place.
    assignFirstGeneral(game, kInfantry);
    ASSERT_NE(game.battle().generalOf(game.unit(kInfantry)), nullptr);
    EXPECT_EQ(game.battle().generalOf(game.unit(kInfantry))->playerGeneralId, 1);
    EXPECT_EQ(game.playerData().userGeneral.front().playerGeneralId, 0);

    // End the turn: the HUD gives way to the banner, and the new turn is saved.
    game.tap("sandglas");
    ASSERT_TRUE(game.waitFor("enemyTurn"));
    EXPECT_EQ(textOf(game, "enemyTurn"), game.loca("ki_turn") + game.loca("nation_name.22"));
    EXPECT_FALSE(game.sees("gold"));
    // A new turn may begin with an info panel that covers the HUD, so either sign ends the wait.
    // The long limit leaves room for the enemy's whole turn.
    ASSERT_TRUE(game.advanceUntil([&] { return game.sees("2 / 20") || game.sees("infoPanel"); }, 600'000));
    game.readPopups();
    game.tap("briefingPanel");
    EXPECT_EQ(game.app().savedGames.getSaveGames().value()[kAutosaveSlot].round, 2);

    // Save, play on, and load.
    game.tap("setup");
    game.tapText("setupSaveGame_key");
    game.tap("slot_3");
    // A copy, because the round played next goes on changing the battle. Loading has to bring back
    // the cell and hp of each unit in it.
    const UnitData saved = game.battle().unitData;
    ASSERT_TRUE(game.playRound());
    game.tap("setup");
    game.tapText("setupLoadGame_key");
    game.tap("slot_3");
    loadBattle(game);
    EXPECT_EQ(game.battle().turn(), 2);
    EXPECT_EQ(game.battle().MapData[kTown].building.id, 5);
    for (const auto& [id, unit] : saved) {
        EXPECT_EQ(game.unit(id).cell, unit.cell) << id;
        EXPECT_EQ(game.unit(id).hp, unit.hp) << id;
    }

    // Restart.
    game.tap("setup");
    game.tapText("setupGameRestart_key");
    game.tapText("confirm_button_5");
    loadBattle(game);
    // The restart goes back to the scenario and not to the loaded save: turn 1 with the town at
    // type 4, where the save had turn 2 and type 5.
    EXPECT_EQ(game.battle().turn(), 1);
    EXPECT_EQ(game.battle().MapData[kTown].building.id, 4);
}

TEST(BattleByTaps, ADefeatIsReplayedAndTheVictoryPaidOnce) {
    BattlePlay game("hamlet");
    letTimeRunOut(game);
    ASSERT_TRUE(game.waitFor(game.loca("mission_result_fail")));
    EXPECT_EQ(textOf(game, "result_turns"), "2/2");
    game.tap("result");
    game.tapText("confirm_button_5");
    loadBattle(game);

    takeTheHamlet(game);
    ASSERT_TRUE(game.endTurn());
    ASSERT_TRUE(game.waitFor(game.loca("mission_result_success")));
    EXPECT_EQ(textOf(game, "result_coins"), "300");
    // A win is booked as a transaction without cost: from 0 coins, at a cost of 0, to 300.
    EXPECT_EQ(lastTransaction(game), "Map played hamlet gained Coins: 300 gained stars: 6|0|0|300");
    // A single row with six stars: the defeat before it left none.
    EXPECT_THAT(game.server().sql("SELECT user_map || user_stars FROM user_highscore"), ElementsAre("hamlet6"));
    game.tap("result");
    ASSERT_TRUE(game.reach(viewEvent));
    EXPECT_EQ(game.app().screen().params<CampaignSceneParams>().nodeDone, 1);

    game.enter("hamlet");
    takeTheHamlet(game);
    ASSERT_TRUE(game.endTurn());
    ASSERT_TRUE(game.waitFor("result_score"));
    EXPECT_FALSE(game.sees("result_coins"));
    ASSERT_TRUE(game.logInAgain());
    // The coins come from the server after a new login. Still 300 after two victories, they show
    // that the second one was not paid.
    EXPECT_EQ(game.playerData().basic.coins, 300);
    // Counts down by one over a defeat and two victories, so neither the defeat nor the repeated
    // win took part.
    EXPECT_EQ(game.playerData().basic.showRate, PlayerBasic{}.showRate - 1);
}

TEST(BattleScreen, ChainedPopupsComeOnceEachAndKeepTheMapShut) {
    BattlePlay game("hamlet");
    ASSERT_TRUE(game.endTurn());
    game.tap("briefingPanel");
    game.tap("infoPanel");
    game.advance(300);
    game.tapUnit(1);
    // Between two chained popups no overlay need be visible, yet the map must not take the tap: 0
    // means that no unit is selected. The same tap selects unit 1 once the second popup has been
    // read.
    EXPECT_EQ(game.view().selection().activeUnit(), 0) << "between the two popups";
    EXPECT_THAT(game.readPopups(), ElementsAre("Take it today."));
    EXPECT_EQ(textOf(game, "supply"), "75");
    game.tapUnit(1);
    EXPECT_EQ(game.view().selection().activeUnit(), 1);
}

TEST(BattleScreen, ATypeIsIntroducedOnceButNotTheFirstUnitShown) {
    BattlePlay game;
    game.playerData().basic.infoData.clear();
    game.tapUnit(kTank);
    EXPECT_THAT(game.readPopups(), IsEmpty());
    game.tapUnit(kWeakEnemy.value() + 1);
    EXPECT_THAT(game.readPopups(), IsEmpty());
    game.tapUnit(kInfantry);
    EXPECT_THAT(game.readPopups(), ElementsAre(game.loca("unit_desc.1")));
    game.tapUnit(11);
    EXPECT_THAT(game.readPopups(), IsEmpty());
    ASSERT_TRUE(game.logInAgain());
    // Just type 1 was recorded. The tank and the enemy unit 31, both shown without a popup, left
    // no entry, and the record outlasts a new login.
    EXPECT_THAT(game.playerData().basic.infoData, ElementsAre(1));
}

// No recruit button is tapped between the cell and the purchase: the tap on the site itself has to
// open the list. The bought unit can still move in the same turn.
TEST(BattleScreen, ADeploymentSiteOpensItsListUnasked) {
    BattlePlay game("hamlet");
    game.tapCell(kDeploySite);
    game.tap("buyUnit");
    waitForTheMap(game);
    ASSERT_NE(game.battle().unitAt(kDeploySite), nullptr);
    EXPECT_TRUE(game.battle().unitAt(kDeploySite)->move);
}

TEST(BattleScreen, WhatTheNationCannotPayIsNotSold) {
    BattlePlay game;
    // The amounts not named here become zero, so the nation holds 10 gold and nothing else.
    stockOf(game) = {.gold = 10};
    game.tapCell(kTown);
    for (const auto& [opener, button] :
         {std::pair{"upgrade", "buildUpgrade"}, std::pair{"recruitSoldier", "buyUnit"}}) {
        game.tap(opener);
        // The button is tapped although the price cannot be paid. The overlay must stay up, as the
        // next tap has to find its "close".
        game.tap(button);
        game.tap("close");
        waitForTheMap(game);
    }
    EXPECT_EQ(stockOf(game).gold, 10);
    EXPECT_EQ(game.battle().MapData[kTown].building.id, 4);
    EXPECT_EQ(game.battle().unitAt(kTown), nullptr);
}

TEST(BattleScreen, TheSettingsWaitForAWalkSoThatASaveMissesNothing) {
    BattlePlay game("hamlet");
    game.move(1, kHamlet);
    // Tapped while the unit is still walking, because move() is not followed by settle(). The
    // popup must hold back until nothing in the battle is unsettled, or a save made from it would
    // miss the end of the walk.
    game.tap("setup");
    EXPECT_EQ(game.overlayName(), "");
    ASSERT_TRUE(game.reach(popupSetup));
    EXPECT_EQ(game.battle().unsettled, 0);
}

TEST(BattleScreen, TheEditorAssignsFreeGeneralsOfTheScenario) {
    BattlePlay game("");
    // Has to be set before the map is entered, since it decides how the battle opens: without the
    // button that ends a turn.
    game.app().settings.MAPGENERATOR = true;
    game.enter("estuary");
    EXPECT_FALSE(game.sees("sandglas"));
    // Taking the tank's general away leaves general 1 free while others are shown as in use. The
    // infantry then receives that very one.
    game.unit(kTank).general = 0;
    const Cell cell = game.unit(kInfantry).cell.value();
    game.open(popupAddGeneral, {cell.x, cell.y});
    EXPECT_TRUE(game.sees(game.loca("addGeneral_generalinUse")));
    game.tapText("addGeneral_button_key");
    EXPECT_EQ(game.unit(kInfantry).general, 1);
}

TEST(GeneralInBattle, AFailedPromotionChangesNothingAndTheNextIsLoggedAfterPaying) {
    BattlePlay game;
    game.editProfile([](PlayerData& player) { player.basic.coins = player.basic.exp = 5000; });
    assignFirstGeneral(game, kInfantry);
    game.tap("info");
    game.tapText("showGeneral_button_key");
    ASSERT_TRUE(game.reach(popupGeneralInfo));
    // A full copy of the profile. The general below refers into this copy and so keeps his old
    // level, which the price and the expected hp are worked out from after the promotion.
    const PlayerData before = game.playerData();
    const GeneralRecord& general = before.userGeneral.front();
    const UnitRecord unit = game.unit(kInfantry);

    game.server().stop();
    // With the server away the promotion has to fail as a whole: profile, unit and the battle's
    // own general are each compared with their state before.
    game.tap("promote");
    EXPECT_THAT(game.takeErrors(), ::testing::Not(IsEmpty()));
    EXPECT_TRUE(game.playerData() == before);
    EXPECT_TRUE(game.unit(kInfantry) == unit);
    EXPECT_EQ(game.battle().generalOf(unit)->level, general.level);

    game.server().start();
    game.tap("promote");
    const int price = promotionPrice(general).coins;
    EXPECT_EQ(game.battle().generalOf(unit)->level, general.level + 1);
    // The unit gains just the difference between the hp of the two levels, on top of what it had.
    EXPECT_EQ(game.unit(kInfantry).hpOld, unit.hpOld + getHp(general.level + 1) - getHp(general.level));
    // Logged with the balance before and after the payment: 5000, the price, and 5000 less the
    // price.
    EXPECT_EQ(lastTransaction(game), fmt::format("Increase general level from: {} to {} - for :{}|5000|{}|{}",
                                                 general.level, general.level + 1, general.name, price, 5000 - price));
    game.tap("train");
    EXPECT_TRUE(game.seesText("(1/20)"));
    game.tap("close");
    EXPECT_TRUE(game.reach(popupUnitInfo));
}

TEST(MissionResult, AVictoryLeadsWhereTheCampaignSays) {
    // As a conquest card the map opens with a result on it and a star in its campaign.
    const std::string card = R"("eventMap": "drill", "unlockMap": "hamlet", "campaignName": "drill")";
    // The two cases differ in "eventReturn" alone. Where it is given it decides the screen, even
    // for a conquest card; without it the card leads back to the conquest.
    for (const auto& [settings, screen] : {std::pair{R"("eventReturn": "viewHighscore", )" + card, viewHighscore.name},
                                           std::pair{card, viewConquest.name}}) {
        // Declared before the game, so that the folder outlives the server that reads its content
        // from it.
        TempFolder content;
        std::filesystem::copy(TARKON_BATTLE_CONTENT, content.path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path campaign = content / "campaign/drill.json";
        std::string drill = files::read(campaign).value();
        // Replacing zero characters inserts: the settings land right before "eventName", and the
        // rest of the campaign stays as it was.
        drill.replace(drill.find("\"eventName\""), 0, std::string(settings) + ", ");
        ASSERT_TRUE(files::write(campaign, drill));

        BattlePlay game("hamlet", {.server = {.extraContent = content.path()}});
        game.grantStars("drill", "hamlet", 1);
        takeTheHamlet(game);
        ASSERT_TRUE(game.endTurn());
        ASSERT_TRUE(game.waitFor(game.loca("mission_result_success")));
        game.tap("result");
        game.advance(1000);
        EXPECT_EQ(game.screenName(), screen) << settings;
    }
}

TEST(MissionResult, OutlastsAServerThatIsAwayAndIsReportedOnTheNextTry) {
    BattlePlay game("hamlet");
    takeTheHamlet(game);
    game.server().stop();
    ASSERT_TRUE(game.endTurn());
    game.tapText("mission_result_retry");
    // The retry meets a server that is still away. After twice the connection delay the spinner
    // must be gone, so that the button can be tapped again.
    game.advance(2 * CONNECTION_DELAY);
    EXPECT_FALSE(game.sees("spinner"));

    game.server().start();
    game.tapText("mission_result_retry");
    ASSERT_TRUE(game.waitFor("result_coins"));
    // Two failed tries and one that succeeded pay the 300 coins once.
    EXPECT_EQ(game.playerData().basic.coins, 300);
    game.takeErrors();
}

TEST(MissionResult, AReportThatFailsCanBeGivenUp) {
    BattlePlay game("hamlet");
    takeTheHamlet(game);
    // The server stays reachable but cannot store the result: the trigger aborts each update of
    // user_data. This takes the path of a refused report, not that of a lost connection.
    game.server().sql("CREATE TRIGGER broken BEFORE UPDATE ON user_data BEGIN SELECT RAISE(ABORT, 'full'); END");
    ASSERT_TRUE(game.endTurn());
    ASSERT_TRUE(game.waitFor(game.loca("mission_result_unreported")));
    EXPECT_EQ(game.playerData().basic.coins, 0);
    // Giving up leads to the welcome screen, with the coins still at 0.
    game.tapText("confirm_button_2");
    EXPECT_TRUE(game.reach(viewWelcome));
    game.takeErrors();
}

TEST(MissionResult, TheYearComesFromTheServersRecordOfAResult) {
    BattlePlay game("hamlet");
    // Six stars are what this same play earns, so the victory betters nothing, and the server
    // neither pays nor records it. The second game starts without stars and gets both the coins
    // and the later year.
    game.grantStars("drill", "hamlet", 6);
    takeTheHamlet(game);
    ASSERT_TRUE(game.endTurn());
    ASSERT_TRUE(game.logInAgain());
    EXPECT_EQ(game.playerData().basic.coins, 0);
    EXPECT_EQ(game.playerData().basic.year, kFirstYear) << "no result was recorded, so the server's year stands";

    BattlePlay first("hamlet");
    takeTheHamlet(first);
    ASSERT_TRUE(first.endTurn());
    ASSERT_TRUE(first.logInAgain());
    EXPECT_GT(first.playerData().basic.coins, 0);
    EXPECT_EQ(first.playerData().basic.year, 1939.09);
}

TEST(MissionResult, ALostMatchIsReportedAndLeadsBackToTheVersusScreen) {
    BattlePlay game("hamlet");
    ScenarioConfig& config = game.battle().data.config;
    config.scenarioTyp = ScenarioTyp::versus;
    // Even with autosaving off, the match is kept in a slot of its own, with round 2 in it, while
    // the autosave slot stays empty.
    config.autoSave = false;
    game.app().skyHelper.getVersusMatch(
        {&game.view(), [&config](const api::MatchAnswer& match) { config.match_id = match.match_id; }});
    // Read before the match is played, since the defeat has to lower it.
    const int score = game.playerData().versusScore;
    game.awaitServer();

    letTimeRunOut(game);
    const SlotList slots = game.app().savedGames.getSaveGames().value();
    EXPECT_EQ(slots[kVersusSlot].round, 2);
    EXPECT_TRUE(slots[kAutosaveSlot].empty);
    ASSERT_TRUE(game.waitFor("celebration"));
    EXPECT_LT(game.playerData().versusScore, score);
    // A tap at the edge sends the celebration away; the result button can be tapped after that.
    game.tapAt({5, 5});
    game.tap("result");
    EXPECT_TRUE(game.reach(viewVersus));
}

TEST(UpgradeOverlay, TakesAnExactPriceOnlyByItsButtonAndGivesTheMapItsInputBack) {
    BattlePlay game;
    const Stock price = game.battle().buildingType(game.battle().MapData[kTown].building).cost;
    // The stock equals the price to the last unit, so closing the overlay must leave it whole and
    // buying must bring the HUD to exactly 0.
    stockOf(game) = price;
    leaveTownUpgrade(game, "close");
    EXPECT_EQ(stockOf(game), price);
    EXPECT_EQ(game.battle().MapData[kTown].building.id, 4);

    leaveTownUpgrade(game, "buildUpgrade");
    EXPECT_EQ(game.battle().MapData[kTown].building.id, 5);
    EXPECT_EQ(textOf(game, "gold"), "0");
    EXPECT_EQ(textOf(game, "material"), "0");

    // After the overlay has closed, the wheel must reach the map again; a notch of -1 makes the
    // camera's scale smaller.
    const double scale = game.view().camera().scale();
    game.wheel(game.stage.center(), -1);
    game.advance(500);
    EXPECT_LT(game.view().camera().scale(), scale);
}

TEST(LoadingScreen, ShowsItsLogoForItsTimeUnlessTheBuildIsHurriedAndThenStartsTheMap) {
    for (const auto& [settings, delay] : {std::pair{"", 1750}, std::pair{R"("DEBUG": "debug_stopIntro")", 0}}) {
        BattlePlay game("", {.settings = settings});
        game.playerData().basic.activeMap = "hamlet";
        game.playerData().basic.loadState.reset();
        game.app().gotoScene(viewLoad);
        // Stops 100 short of the change: at 1650 of 1750 the logo is still up, and the 200 added
        // below make 1850, when the map has to be there. With the intro turned off the map must
        // stand after an advance of 0.
        game.advance(delay == 0 ? 0 : delay - 100);
        EXPECT_EQ(game.screenName(), delay == 0 ? mapView.name : viewLoad.name) << settings;
        EXPECT_EQ(game.playerData().basic.loadState, LoadState::data);
        game.advance(200);
        ASSERT_EQ(game.screenName(), mapView.name) << settings;
        EXPECT_EQ(game.battle().data.config.mapName, "hamlet");
    }
}

TEST(Briefing, FillsThePlaceholdersAndLeavesOutWhatIsNotDueYet) {
    BattlePlay game;
    // The first entry is empty, as in the other lists of objectives. The secure_spot entry starts
    // with turn 2 and is not marked for showing, so the briefing of the first turn must leave it
    // out.
    game.battle().data.targetObjective = {
        {},
        {.typ = ObjectiveTyp::event_destroy_targets, .showInfo = true, .id = {30, 31, 32, 999}, .destroyAmount = 2},
        {.typ = ObjectiveTyp::secure_spot, .coords = {{12, 7}}, .startTurn = 2},
        {.typ = ObjectiveTyp::hold_spot_time, .showInfo = true, .coords = {kTown}, .saveAmount = 1}};
    game.tap("briefing");
    EXPECT_TRUE(game.seesText("(2) of these targets"));
    EXPECT_TRUE(game.seesText("until turn (8)"));
    EXPECT_FALSE(game.seesText("placeholder"));
    EXPECT_FALSE(game.sees(game.loca("mission_secure_spot")));
    EXPECT_EQ(textOf(game, "upperLimit"), "8");
    game.tap("briefingPanel");
    EXPECT_EQ(game.overlayName(), "");
}

TEST(Briefing, PutsTheTurnThatEarnsTheMostStarsOnTopWhereALineIsHeld) {
    BattlePlay game;
    struct Case {
        MissionMode mode;
        bool holdObjective;
        // The owner written into the objective; empty means that it names no nation.
        std::optional<NationId> holder;
        const char* upper;
    };
    using enum MissionMode;
    // The limit is either turn 8 or turn 20. In timeMode it is 20, and an objective without a
    // holder brings it down to 8, while one held by nation 24 leaves it at 20. holdTheLineMode
    // goes the other way: 8 without an objective and 20 with one held by nation 2.
    for (const auto& [mode, holdObjective, holder, upper] :
         {Case{timeMode, false, {}, "20"}, Case{timeMode, true, {}, "8"}, Case{timeMode, true, 24, "20"},
          Case{holdTheLineMode, false, {}, "8"}, Case{holdTheLineMode, true, 2, "20"}}) {
        game.battle().data.config.missionMode = mode;
        // Resets the list for each case, so that the objective of the case before does not count
        // again.
        game.battle().data.targetObjective = {{}};
        if (holdObjective) {
            game.battle().data.targetObjective.push_back(
                {.typ = ObjectiveTyp::hold_spot_time, .owner = holder, .coords = {kTown}, .saveAmount = 1});
        }
        game.tap("briefing");
        EXPECT_EQ(textOf(game, "upperLimit"), upper)
            << wordOf(mode) << " " << holdObjective << " " << holder.value_or(0);
        game.tap("briefingPanel");
        game.advance(100);
    }
}

}  // namespace
}  // namespace tarkon::test
