/*
 * Opens the main menu with various results and settings, and checks which tiles lead on, which
 * hints appear and how a failed request is repeated. Progress comes from grantStars or from
 * changes to the profile, and the tests open viewWelcome again afterwards so that the menu is
 * built from it. A locked tile is recognised by the screen staying viewWelcome after the tap.
 */
#include <gtest/gtest.h>

#include "support/campaign_content.hpp"

namespace tarkon::test {
namespace {

/// Where a tap on the tile leads, from a fresh menu.
std::string destinationOf(Playthrough& game, const std::string& tileImage) {
    game.open(viewWelcome);
    // A hint lying over the menu could take the tap meant for the tile.
    game.stage.scenes().hideOverlay();
    game.tap("tile_" + tileImage);
    return game.screenName();
}

TEST(MainMenu, LooksRightLockedAndOpen) {
    const CampaignContent content;
    // Taken by value, since stayOnIntro is changed for this test alone.
    for (PlayOptions viewing : kViewings) {
        viewing.stayOnIntro = true;
        Playthrough game(content.with(viewing));
        ASSERT_TRUE(game.reach(popupInfo));
        game.advance(1000);
        game.picture("menu_hint");
        game.tapText("tutorial_hint_1");
        game.advance(1000);
        game.picture("menu_locked");

        game.grantStars("tutorial", "spain_3", 5);
        game.grantStars("poland", "polen_4", 3);
        game.editProfile([](PlayerData& player) { player.basic.coins = 12'345; });
        game.open(viewWelcome);
        game.advance(1000);
        game.picture("menu_hint_poland");
        // The hint for Poland came with the opening before, so this one shows the menu without it.
        game.open(viewWelcome);
        game.advance(1000);
        game.picture("menu_open");
    }
}

TEST(MainMenu, ResultsOpenTheTiles) {
    const CampaignContent content;
    // The chapter's only map has no scenario, so its tile must stay shut even after Poland's last
    // result. The file is written before the game starts and reads its content.
    content.write("campaign/norway.json", R"({"config": {"eventName": "norway"},
        "node": [{"id": 1, "image": "node_battle", "map": "not_drawn_yet"}]})");
    Playthrough game(content.with());
    EXPECT_EQ(destinationOf(game, "TU"), "viewEvent");
    for (const char* tile : {"PE", "BA", "VS"}) EXPECT_EQ(destinationOf(game, tile), "viewWelcome") << tile;

    // A single star is enough: spain_3 opens PE and BA, while VS waits for polen_4.
    game.grantStars("tutorial", "spain_3", 1);
    EXPECT_EQ(destinationOf(game, "PE"), "viewEvent");
    EXPECT_EQ(destinationOf(game, "BA"), "viewConquest");
    EXPECT_EQ(destinationOf(game, "VS"), "viewWelcome");

    game.grantStars("poland", "polen_4", 1);
    EXPECT_EQ(destinationOf(game, "VS"), "viewVersus");
    EXPECT_EQ(destinationOf(game, "NO"), "viewWelcome") << "its maps do not exist";
}

TEST(MainMenu, EachHintComesOnceAndItsTileWorks) {
    const CampaignContent content;
    Playthrough game(content.with());
    for (const auto& [map, hint] : {std::pair("spain_1", "tutorial_hint_2"), std::pair("spain_2", "tutorial_hint_3")}) {
        game.grantStars("tutorial", map, 1);
        game.open(viewWelcome);
        EXPECT_TRUE(game.waitFor(game.loca(hint), 2000));
        // After a restart no overlay may appear, so a hint that was shown must be remembered
        // beyond the run.
        game.restart();
        ASSERT_TRUE(game.reach(viewWelcome));
        EXPECT_EQ(game.overlayName(), "");
    }
    game.grantStars("tutorial", "spain_3", 1);
    game.open(viewWelcome);
    ASSERT_TRUE(game.waitFor(game.loca("scenario_hint_1"), 2000));
    // The hint is still up and is not tapped away first, so the tile has to work while it shows.
    game.tap("tile_PE");
    ASSERT_EQ(game.screenName(), "viewEvent");
    EXPECT_EQ(game.stage.scenes().current()->params<CampaignSceneParams>().choosenCampaign, "poland");
}

TEST(MainMenu, TheDebugModeOpensEverythingUntilItsLabelIsTouched) {
    const CampaignContent content;
    Playthrough game(content.with());
    // No stars were granted, so only the debug mode can open VS here.
    game.app().settings.DEBUG = DebugLevel::on;
    EXPECT_EQ(destinationOf(game, "VS"), "viewVersus");
    game.open(viewWelcome);
    // The label is also the switch: touching it turns the mode off, and VS is locked again.
    game.tap("DEBUG/DEMO MODE: true");
    EXPECT_TRUE(game.sees("DEBUG/DEMO MODE: false"));
    EXPECT_EQ(destinationOf(game, "VS"), "viewWelcome");
}

TEST(MainMenu, AsksForARatingOnlyAfterTheTutorial) {
    Playthrough game;
    for (const bool tutorial : {true, false}) {
        // Set back in each round, so that the first round cannot use up the question for the
        // second.
        game.playerData().basic.showRate = 0;
        game.playerData().basic.tutorial = tutorial;
        game.open(viewWelcome);
        game.advance(2000);
        EXPECT_EQ(game.sees(game.loca("rate_game_topic")), !tutorial);
    }
}

TEST(MainMenu, AFailedRequestCanBeRepeated) {
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(viewing);
        game.server().stop();
        game.open(viewWelcome);
        // Without the server's answer the menu shows no tiles; the retry below must bring them
        // without reopening the screen.
        EXPECT_FALSE(game.sees("tile_TU"));
        game.picture("menu_failure");
        game.takeErrors();
        game.server().start();
        game.tapText("menu_retry_button_key");
        EXPECT_TRUE(game.sees("tile_TU"));
        EXPECT_FALSE(game.sees("loadFailure"));
    }
}

}  // namespace
}  // namespace tarkon::test
