#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/bot/bot.hpp"
#include "support/battle_play.hpp"
#include "support/tapping_hands.hpp"

namespace tarkon::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The lesson's units and places.
constexpr UnitId kFirstUnit = 1;
constexpr UnitId kEnemyOutpost = 2;
constexpr UnitId kLastEnemy = 5;
constexpr UnitId kRaider = 6;
constexpr Cell kHill{7, 3};
constexpr Cell kOutpost{7, 4};
constexpr Cell kTown{6, 4};
constexpr Cell kRoad{6, 5};
constexpr Cell kAirfield{9, 4};
constexpr Cell kAmbush{11, 5};
constexpr Cell kLastEnemyCell{12, 4};

/// From the campaign's node map into the battle of that node.
void startNode(BattlePlay& game, int node) {
    ASSERT_TRUE(game.reach(viewEvent));
    game.advance(1000);
    if (game.overlayName() == popupInfo.name) game.tap("infoPanel");
    game.advance(7000);
    ASSERT_TRUE(game.tap("node_" + std::to_string(node)));
    game.advance(1500);
    ASSERT_TRUE(game.tap("nodeAction"));
    if (game.sees("nation_14")) game.tap("nation_14");
    ASSERT_TRUE(game.reach(viewLoad));
    ASSERT_TRUE(game.reach(mapView));
    game.settle();
}

/// Taps away the instruction that the lesson shows next, and returns its text.
std::string nextInstruction(BattlePlay& game) {
    const auto read = game.readPopups();
    return read.empty() ? "" : read.back();
}

/// A regular battle: the bot, which stands for a competent player, decides, and every order is given by taps.
void fightItOut(BattlePlay& game) {
    TappingHands hands(game);
    sim::bot::Bot bot(game.playerData().userGeneral, hands);
    game.readPopups();
    if (game.overlayName() == popupNewRound.name) game.tap("briefingPanel");
    for (int round = 0; round < 40 && game.overlayName() != popupEndRound.name; ++round) {
        game.readPopups();
        bot.playTurn(game.battle());
        game.settle();
        game.advance(3000);  // A popup that its orders raised comes up after a moment.
        game.readPopups();
        if (!game.endTurn()) break;
        if (game.overlayName() == popupNewRound.name) {
            game.tap("briefingPanel");
            game.readPopups();
        }
    }
    EXPECT_THAT(hands.untappable(), IsEmpty());
    EXPECT_GT(hands.given(), 0);
}

/// Leaves the mission result for the node map.
void takeTheResult(BattlePlay& game) {
    ASSERT_TRUE(game.waitFor(game.loca("mission_result_success")));
    game.tap("result");
    ASSERT_TRUE(game.reach(viewEvent));
}

TEST(Tutorial, IsPlayedThroughByTapsFromAFreshStartAndPaidOnce) {
    BattlePlay game("");
    ASSERT_TRUE(game.tap("tile_TU"));

    // The tour of the screen: five popups to close.
    startNode(game, 1);
    EXPECT_EQ(game.playerData().basic.activeMap, "spain_1");
    for (int popup = 0; popup < 5; ++popup) {
        ASSERT_TRUE(game.waitFor("infoPanel", 10'000)) << popup;
        game.advance(500);
        game.tap("infoPanel");
    }
    takeTheResult(game);
    game.awaitServer();
    const int coinsAfterTheTour = game.playerData().basic.coins;
    EXPECT_GT(coinsAfterTheTour, 0);

    // The lesson, step by step.
    startNode(game, 2);
    EXPECT_EQ(game.playerData().basic.activeMap, "spain_2");
    ASSERT_TRUE(game.waitFor("infoPanel", 10'000));
    game.picture("tutorial_lesson_first_words");
    EXPECT_EQ(nextInstruction(game), game.loca("tutorial_1_2"));
    using Action = std::function<void()>;
    const auto walk = [&](UnitId id, Cell cell) -> Action {
        return [&game, id, cell] { game.move(id, cell), game.settle(); };
    };
    const auto hit = [&](UnitId id, Cell cell) -> Action {
        return [&game, id, cell] { game.strike(id, cell), game.settle(); };
    };
    const auto tapAt = [&](Cell cell, const std::vector<std::string>& buttons) -> Action {
        return [&game, cell, buttons] {
            game.tapCell(cell);
            for (const std::string& button : buttons) game.tap(button);
        };
    };
    const Action assignGeneral = [&game] {
        game.tapUnit(kRaider);
        game.tap("info");
        game.reach(popupUnitInfo);
        game.tapText("selectGeneral_button_key");
        game.tapText("addGeneral_button_key");
    };
    const std::vector<std::pair<Action, const char*>> lesson = {
        {walk(kFirstUnit, kHill), "tutorial_1_3"},
        {hit(kFirstUnit, kOutpost), "tutorial_1_4"},
        {walk(kFirstUnit, kOutpost), "tutorial_1_5"},
        {walk(kFirstUnit, kTown), "tutorial_1_6"},
        {tapAt(kTown, {"upgrade", "buildUpgrade"}), "tutorial_1_7"},
        {walk(kFirstUnit, kRoad), "tutorial_1_8"},
        {tapAt(kTown, {"recruitSoldier", "buyUnit"}), "tutorial_1_9"},
        {tapAt(kAirfield, {"recruitAir", "unit_19", "buyUnit"}), "tutorial_1_10"},
        {walk(kRaider, kAmbush), "tutorial_1_11"},
        {assignGeneral, "tutorial_1_12"},
    };
    for (const auto& [action, instruction] : lesson) {
        action();
        EXPECT_EQ(nextInstruction(game), game.loca(instruction)) << instruction;
        if (std::string_view(instruction) == "tutorial_1_8") game.picture("tutorial_town_exit_mended");
    }
    // The mended exit is a plain road beside the gorge; the river runs round it, under the bridge beyond.
    const TerrainType& exit = *game.battle().MapData[kRoad].terrain;
    EXPECT_TRUE(exit.road && !exit.river) << exit.tile;
    EXPECT_EQ(game.battle().MapData[kRoad].moveCost, 4);
    EXPECT_FALSE(game.unit(kEnemyOutpost).alive());
    game.strike(kRaider, kLastEnemyCell);
    game.settle();
    ASSERT_FALSE(game.unit(kLastEnemy).alive());
    takeTheResult(game);

    // The first regular battle, and the first map of the campaign that it opens.
    startNode(game, 3);
    EXPECT_EQ(game.playerData().basic.activeMap, "spain_3");
    fightItOut(game);
    takeTheResult(game);
    game.open(viewWelcome);
    game.stage.scenes().hideOverlay();
    ASSERT_TRUE(game.tap("tile_PE"));
    startNode(game, 1);
    EXPECT_EQ(game.playerData().basic.activeMap, "polen_1");
    EXPECT_EQ(game.playerData().choosenNation, 2);
    fightItOut(game);
    takeTheResult(game);

    // Each map was paid once, and the next map waits after a restart.
    game.awaitServer();
    EXPECT_THAT(game.server().sql("SELECT substr(tr_art, 1, 18) FROM user_transaction WHERE tr_art LIKE 'Map played%'"),
                ElementsAre("Map played spain_1", "Map played spain_2", "Map played spain_3", "Map played polen_1"));
    game.restart();
    ASSERT_TRUE(game.reach(viewWelcome));
    game.stage.scenes().hideOverlay();
    ASSERT_TRUE(game.tap("tile_PE"));
    ASSERT_TRUE(game.reach(viewEvent));
    game.advance(8000);
    EXPECT_FALSE(game.sees("lock_2"));
    game.picture("campaign_poland_begun");
    game.tap("node_2");
    game.advance(1500);
    ASSERT_TRUE(game.tap("nodeAction"));
    ASSERT_TRUE(game.reach(viewLoad));
    EXPECT_EQ(game.playerData().basic.activeMap, "polen_2");
}

}  // namespace
}  // namespace tarkon::test
