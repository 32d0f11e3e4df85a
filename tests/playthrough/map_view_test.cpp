/*
 * Plays on the estuary map and compares what the map view shows with what the battle holds:
 * selection, previews, walks, attacks, the computer's turn, the strategic view and saved games. A
 * command changes the battle's data at once, while figures, sounds and effects follow in game
 * time. Tests therefore read the data right after a command and the picture only after settle or
 * advance. Some leave the battle in between to see that nothing runs on, and others reload it from
 * a slot.
 */
#include <set>

#include <gmock/gmock.h>

#include "rules/battle/turn_loop.hpp"
#include "rules/units/options.hpp"
#include "rules/units/placement.hpp"
#include "support/battle_play.hpp"

namespace tarkon::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

// On the estuary.
constexpr UnitId kTank = 1;
constexpr UnitId kRifles = 2;
constexpr UnitId kBomber = 4;
constexpr UnitId kCruiser = 6;
constexpr UnitId kWeakEnemy = 30;
constexpr Cell kEnemyDepot{11, 6};

/// No hint about a new kind of unit comes between the taps.
class MapViews : public testing::Test {
protected:
    MapViews() {
        for (const auto& [id, type] : game.app().catalogue.unitSpecs) game.playerData().basic.infoData.insert(id);
        // The slowest speed, so that walks and attacks last long enough to be looked at on the
        // way. It is set before the battle is entered.
        game.playerData().basic.playerSpeed = 0;
        game.enter("estuary");
    }

    // Works from the figure's place on the stage and not from the unit's record, so during a walk
    // the two can differ.
    [[nodiscard]] Cell whereShown(UnitId id) {
        const BattleMap& map = game.view().map();
        return map.cellAt(map.figureOf(id).localToStage({}));
    }
    // Includes everything since the last forgetPlayed, so tests that need a clean start call that
    // first.
    [[nodiscard]] std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const auto& played : game.app().audio.played()) names.push_back(played.sound);
        return names;
    }

    BattlePlay game{""};
};

TEST_F(MapViews, SelectAUnitByATapAndLetGoByAnother) {
    game.tapUnit(kTank);
    EXPECT_TRUE(game.sees("move 7,7") && game.sees("attack 9,7") && game.sees("selected"));
    // Neither the tank's own cell nor 7,8 is offered as a goal.
    EXPECT_FALSE(game.sees("move 8,7") || game.sees("move 7,8"));
    EXPECT_THAT(sounds(), Contains(HasSubstr("tank_voice")));
    game.screenshot("battle_selected");

    game.tapUnit(kRifles);
    EXPECT_EQ(game.view().selection().activeUnit(), kRifles);
    EXPECT_FALSE(game.sees("attack 9,7"));
    // The second tap on the same unit lets go of it, and its possible moves disappear.
    game.tapUnit(kRifles);
    EXPECT_FALSE(game.sees("move 7,7"));

    game.tapUnit(kWeakEnemy);
    // An enemy can be marked, but it never becomes the active unit: 0 stands for none.
    EXPECT_EQ(game.view().selection().activeUnit(), 0);
    EXPECT_TRUE(game.sees("selected"));

    // A drag over a unit is no tap.
    const Point tank = game.view().map().stagePointOf({8, 7});
    game.drag(tank, tank + Point{-30, 0});
    EXPECT_EQ(game.view().selection().activeUnit(), 0);
}

TEST_F(MapViews, PreviewAMoveWalkItAndOfferWhatIsLeft) {
    game.tapUnit(kTank);
    // A tap on a reachable cell only previews the walk. The other goals vanish, and the tank stays
    // on 8,7 until the move is confirmed.
    game.tapCell({8, 10});
    EXPECT_TRUE(game.sees("confirm"));
    EXPECT_FALSE(game.sees("move 7,7"));
    EXPECT_EQ(game.unit(kTank).cell, (Cell{8, 7}));
    game.screenshot("battle_preview");

    game.tapUnit(kTank);
    game.move(kTank, {9, 8});
    EXPECT_EQ(game.unit(kTank).cell, (Cell{9, 8}));
    // The record already has the goal while the figure still stands at the start; only settle
    // brings the two together.
    EXPECT_EQ(whereShown(kTank), (Cell{8, 7}));
    EXPECT_THAT(sounds(), Contains(HasSubstr("tank_move")));
    game.settle();
    EXPECT_EQ(whereShown(kTank), (Cell{9, 8}));
    EXPECT_TRUE(game.sees("attack 9,7"));
    // The move is used up, but the attack on the neighbour is still open.
    EXPECT_FALSE(game.sees("move 8,7"));
}

TEST_F(MapViews, NameTheUnitsOwnCellAfterAMoveThatAHiddenEnemyStopped) {
    Battle& battle = game.battle();
    const dijkstra::Path path = previewPath(battle, game.unit(kTank), {8, 10});
    // With at least four cells, the enemy at index 2 stands before the goal, and index 1 is the
    // last free cell on the way.
    ASSERT_GE(path.size(), 4u);
    UnitRecord* hidden = createNewUnit(
        battle, {.artId = game.unit(kRifles).artId, .cell = path[2].cell, .owner = game.unit(kWeakEnemy).owner});
    ASSERT_NE(hidden, nullptr);
    // Hidden by hand, so that the preview still leads through its cell. The refresh makes the view
    // take in the unit that was added behind its back.
    hidden->invisible = hidden->isInvisible = true;
    game.view().refresh();

    game.move(kTank, {8, 10});
    game.settle();
    const Cell stopped = game.unit(kTank).cell.value();
    ASSERT_EQ(stopped, path[1].cell);
    const auto marker = game.find("selected");
    ASSERT_TRUE(marker);
    // The marker must stand where the walk really ended and not on the goal 8,10 that was tapped.
    EXPECT_EQ(game.view().map().cellAt(marker->bounds.center()), stopped);
    EXPECT_EQ(game.view().selection().activeUnit(), kTank);
}

TEST_F(MapViews, ShowAnAttackWithItsNumbersAndItsExplosion) {
    // With one point left, the strike is sure to kill, whatever damage it does.
    game.unit(kWeakEnemy).hp = 1;
    game.strike(kTank, {9, 7});
    EXPECT_FALSE(game.unit(kWeakEnemy).alive());
    // The dead unit's figure stays until its explosion has been shown, although the record is
    // already without life.
    EXPECT_TRUE(game.sees("unit 30"));
    EXPECT_FALSE(game.sees("attack 9,6"));
    game.advance(400);
    EXPECT_TRUE(game.sees("assets/sprite/explosion2.png"));
    EXPECT_TRUE(game.sees("assets/icons/normal_damage_icon.png") || game.sees("assets/icons/critical_damage_icon.png"));
    EXPECT_THAT(sounds(), Contains(HasSubstr("shot")));
    game.screenshot("battle_attack");

    game.advance(2000);
    EXPECT_FALSE(game.sees("unit 30") || game.sees("assets/sprite/explosion2.png"));
    // A figure that moves for its attack must be back on its own cell.
    EXPECT_EQ(whereShown(kTank), (Cell{8, 7}));
}

TEST_F(MapViews, BombABuildingUntilItSmokes) {
    // One point left lets a single bomb bring the depot to 0, the state in which it smokes.
    game.battle().MapData[kEnemyDepot].building.hp = 1;
    game.move(kBomber, {10, 6});
    game.settle();
    EXPECT_TRUE(game.sees("bomb 11,6"));
    game.strike(kBomber, kEnemyDepot);
    EXPECT_EQ(game.battle().MapData[kEnemyDepot].building.hp, 0);
    game.advance(2500);
    EXPECT_TRUE(game.sees("assets/sprite/smoke_sprite2.png"));

    game.move(kCruiser, {8, 2});
    game.settle();
    // Brings the smoking depot and the cruiser into the picture.
    game.view().camera().pan({.cell = {10, 5}});
    game.advance(200);
    game.screenshot("battle_bombed");
}

TEST_F(MapViews, PlayAtEverySpeedAndEndInTheSamePlace) {
    // Larger than any real time, so that the first speed passes the comparison below.
    Millis slower = 1e9;
    for (int speed = 0; speed <= kInstantSpeed; ++speed) {
        game.enter("estuary");
        game.playerData().basic.playerSpeed = speed;
        // The view is already open, so it has to be told of the new speed.
        game.view().settingsChanged();
        game.unit(kWeakEnemy).hp = 1;
        // Without this, the sounds of the previous speed would be counted as heard.
        game.app().audio.forgetPlayed();
        const Millis start = game.stage.now();
        game.move(kTank, {9, 8});
        game.settle();
        const Millis taken = game.stage.now() - start;
        // exchange gives the previous speed's time and stores this one, so each speed must be
        // strictly faster than the one before.
        EXPECT_LT(taken, std::exchange(slower, taken)) << speed;

        game.strike(kTank, {9, 7});
        game.advance(5000);
        EXPECT_EQ(whereShown(kTank), (Cell{9, 8})) << speed;
        EXPECT_FALSE(game.view().map().figureOf(kWeakEnemy)) << speed;
        // A walk is heard at every speed, a shot only at the slowest.
        const std::string& shot = game.battle().ownType(game.unit(kTank)).sound.attack;
        for (const auto& [sound, heardAt] : {std::pair{std::string("tank_move"), true}, std::pair{shot, speed == 0}}) {
            const bool heard = std::ranges::any_of(sounds(), [&sought = sound](const std::string& played) {
                return played.find(sought) != std::string::npos;
            });
            EXPECT_EQ(heard, heardAt) << speed << ' ' << sound;
        }
    }
}

TEST_F(MapViews, SelectNoUnitInTheStrategicView) {
    game.tapUnit(kTank);
    // Four notches out are enough to change from figures to symbols.
    for (int notch = 0; notch < 4; ++notch) game.wheel(game.stage.center(), -1);
    EXPECT_TRUE(game.sees("symbol 1"));
    EXPECT_FALSE(game.sees("unit 1") || game.sees("move 7,7"));
    game.screenshot("battle_strategic");

    // 7,7 was a goal before the zoom; in this view a tap there must not start a preview.
    game.tapCell({7, 7});
    EXPECT_FALSE(game.sees("confirm"));
    game.tapUnit(kRifles);
    EXPECT_NE(game.view().selection().activeUnit(), kRifles);
}

TEST_F(MapViews, CanBeLeftInTheMiddleOfAWalkAndOfAComputerTurn) {
    game.move(kTank, {8, 10});
    game.advance(600);
    // Proves that the walk is still under way when the battle is left; otherwise the test would
    // show nothing.
    ASSERT_GT(game.battle().unsettled, 0);
    game.open(viewWelcome);
    game.advance(3000);

    // Leaves the computer's turn at three moments: right after its start, early on and well into
    // it.
    for (const Millis time : {100, 900, 2500}) {
        ASSERT_TRUE(game.enter("estuary"));
        EXPECT_EQ(game.unit(kTank).cell, (Cell{8, 7}));
        game.strike(kTank, {9, 7});
        nextTurn(game.battle());
        // The held key keeps the map scrolling while the battle is left, and is released only on
        // the menu.
        game.keyDown("down");
        game.advance(time);
        ASSERT_EQ(game.battle().phase, Phase::computer);
        game.open(viewWelcome);
        // Cleared after leaving, so that any sound in the next five seconds must come from the
        // abandoned battle.
        game.app().audio.forgetPlayed();
        game.advance(5000);
        game.keyUp("down");
        EXPECT_EQ(game.screenName(), viewWelcome.name);
        EXPECT_THAT(sounds(), testing::IsEmpty());
    }
}

TEST_F(MapViews, ShowTheComputersTurnThroughEveryNationUntilItEnds) {
    // Ends the loop if the turn never does, and the phase check after it then fails.
    constexpr Millis kLongestTurn = 600'000;
    constexpr Millis kFrame = 20;
    game.tap("sandglas");
    game.advance(100);
    std::set<std::string> banners;
    for (Millis waited = 0; game.battle().phase == Phase::computer && waited < kLongestTurn; waited += kFrame) {
        // Popups of the computer's turn may cover the band.
        if (game.overlayName().empty()) {
            ASSERT_TRUE(game.seesTheOpponentPlay()) << "after " << waited << " ms";
        }
        // The set keeps each text once, however many frames it shows, so the comparison below
        // demands exactly the banners of nations 22 and 24.
        if (const auto label = game.find("enemyTurn")) banners.insert(label->text);
        game.advance(kFrame);
    }
    EXPECT_NE(game.battle().phase, Phase::computer);
    EXPECT_EQ(banners, (std::set{game.loca("ki_turn") + game.loca("nation_name.22"),
                                 game.loca("ki_turn") + game.loca("nation_name.24")}));
    game.advance(300);
    EXPECT_FALSE(game.seesTheOpponentPlay());
}

TEST_F(MapViews, ShowTheNightBeyondTheMapsRimNotBlack) {
    // How many pixels of the content area along a row or a column, at that many units from the top or the left, are
    // black. The bars beside the content area are the window's.
    const auto blackAlong = [&](bool row, double at) {
        const platform::Screenshot shot = game.stage.capture();
        // Turns stage units into pixels, so the same positions work at any window size.
        const double perUnit = shot.size.height / game.stage.height();
        const int length = row ? shot.size.width : shot.size.height;
        int black = 0;
        // Leaves out two units at either end, where the edge itself could be dark.
        for (int along = static_cast<int>(2 * perUnit); along < length - static_cast<int>(2 * perUnit); ++along) {
            const int x = row ? along : static_cast<int>(at * perUnit);
            const int y = row ? static_cast<int>(at * perUnit) : along;
            const std::uint32_t pixel = shot.pixels[static_cast<std::size_t>(y) * shot.size.width + x];
            // Black means that all three colour bytes are below 8: 0x070707 counts, 0x080000 does
            // not. All three have the same limit, so their order in the pixel does not matter.
            if ((pixel >> 16 & 255) < 8 && (pixel >> 8 & 255) < 8 && (pixel & 255) < 8) ++black;
        }
        return black;
    };
    // As far as the map goes towards the top left, which leaves a margin above it.
    game.drag(game.stage.center(), game.stage.center() + Point{400, 400});
    game.advance(300);
    EXPECT_EQ(blackAlong(true, 30), 0);

    // A zoom out at the bottom right keeps the pan range of the scale before, so the map's right edge leaves the
    // screen's.
    game.drag(game.stage.center(), game.stage.center() - Point{400, 400});
    game.drag(game.stage.center(), game.stage.center() - Point{400, 400});
    for (int notch = 0; notch < 2; ++notch) game.wheel(game.stage.center(), -1);
    game.advance(300);
    // The map's right edge on the stage is the camera's offset plus the map's width times the
    // scale. At least 20 units must be free beside it, so that the column four units from the
    // screen's edge surely lies outside the map.
    const double mapRight = game.view().camera().offset().x +
                            game.view().map().canvas().geometry.extent.width * game.view().camera().scale();
    ASSERT_LT(mapRight, game.stage.width() - 20);
    EXPECT_EQ(blackAlong(false, game.stage.width() - 4), 0);
}

TEST_F(MapViews, LoadASlotAndReturnToTheMenuWhenThatFails) {
    game.move(kTank, {8, 10});
    // Saved while the figure is still walking, so the slot must take the goal from the record and
    // not the place shown.
    game.view().save(3, SaveKind::midTurn);
    game.settle();
    ASSERT_TRUE(game.enterSlot(3));
    EXPECT_EQ(whereShown(kTank), (Cell{8, 10}));
    // The profile names the map itself, not the slot it was loaded from.
    EXPECT_EQ(game.playerData().basic.activeMap, "estuary");
    EXPECT_EQ(game.playerData().basic.loadState, LoadState::data);

    const auto expectRefusal = [&] {
        EXPECT_EQ(game.screenName(), viewWelcome.name);
        EXPECT_TRUE(game.sees(game.loca("battle_load_failed")));
        EXPECT_THAT(game.takeErrors(), Contains(HasSubstr("cannot be loaded")));
        // Closes the message, so that the next case starts from a free menu.
        game.tap("OK");
    };
    game.playerData().choosenNation = 9;
    game.enterSlot(3);
    expectRefusal();

    // Taken back first, so that only the torn file can cause the second refusal.
    game.playerData().choosenNation.reset();
    const files::Path file = game.documents() / "3_save.json";
    ASSERT_TRUE(files::write(file, "torn"));
    game.enterSlot(3);
    expectRefusal();
    // A failed load must not overwrite or remove the file.
    EXPECT_EQ(files::read(file), "torn");
}

TEST_F(MapViews, SaveAVersusBattleAtItsStartAndAfterEveryMove) {
    ScenarioRecord record = game.view().snapshot();
    record.config.scenarioTyp = ScenarioTyp::versus;
    // With autosave off, the save after the move can come only from the versus battle itself.
    record.config.autoSave = false;
    record.startPosition = {{.ground = {{3, 5}}}, {.ground = {{18, 5}}}};
    const SavedGames& saves = game.app().savedGames;
    ASSERT_TRUE(saves.saveGameSlot(1, record));

    ASSERT_TRUE(game.enterSlot(1, {.versus = VersusParams{.match_id = 77, .reconnect = true}}));
    // The match number was given only on entering, so finding it in the versus slot before any
    // move proves the save at the start.
    EXPECT_EQ(saves.loadGameSlot(kVersusSlot).value().config.match_id, 77);
    game.move(kTank, {8, 10});
    // Read without waiting for the walk, so the save has to happen with the move and not after its
    // animation.
    EXPECT_EQ(saves.loadGameSlot(kVersusSlot).value().unitData.at(kTank).cell, (Cell{8, 10}));
    EXPECT_TRUE(saves.getSaveGames().value()[kVersusSlot].timestamp);
}

}  // namespace
}  // namespace tarkon::test
