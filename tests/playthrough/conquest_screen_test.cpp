#include <gtest/gtest.h>

#include "support/campaign_content.hpp"

namespace tarkon::test {
namespace {

constexpr const char* kFirstCard = "card_revolution_1";

void enter(Playthrough& game) {
    game.open(viewConquest);
    game.stage.scenes().hideOverlay();  // The screen's hint.
    game.advance(500);
}

void openFirstCard(Playthrough& game) {
    game.grantStars("tutorial", "spain_3", 6);
    enter(game);
}

TEST(ConquestScreen, LooksRightLockedAndOpen) {
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(viewing);
        enter(game);
        game.picture("conquest_locked");
        openFirstCard(game);
        game.picture("conquest_open");
        ASSERT_TRUE(game.tap(kFirstCard));
        game.advance(1500);
        game.picture("conquest_card");
        game.tap("nodeAction");
        game.picture("conquest_nations");
    }
}

TEST(ConquestScreen, ACardOpensWithItsMapAndEnoughStars) {
    Playthrough game;
    enter(game);
    EXPECT_TRUE(game.sees("lockMap_revolution_1"));
    EXPECT_TRUE(game.sees("lockStars_revolution_1"));
    game.tap(kFirstCard);
    game.advance(1500);
    EXPECT_FALSE(game.sees("nodeDialog"));
    // The later campaigns do not exist yet, so their cards say where they will open.
    EXPECT_TRUE(game.sees("lockMap_europe_6"));

    game.grantStars("tutorial", "spain_3", 5);
    enter(game);
    EXPECT_FALSE(game.sees("lockMap_revolution_1"));
    EXPECT_TRUE(game.sees("lockStars_revolution_1"));

    game.grantStars("tutorial", "spain_2", 1);
    enter(game);
    EXPECT_FALSE(game.sees("lockStars_revolution_1"));
    ASSERT_TRUE(game.tap(kFirstCard));
    game.advance(1500);
    EXPECT_TRUE(game.sees("nodeDialog"));
}

TEST(ConquestScreen, TheDialogShowsEachNationsStarsAndStartsTheChosenOne) {
    Playthrough game;
    game.grantStars("revolution_1", "revolution_1_21", 4);
    openFirstCard(game);
    game.tap(kFirstCard);
    game.advance(1500);
    game.tap("nodeAction");
    const auto starsOf = [&game](NationId nation) {
        const Group choice(game.stage.scenes().current()->view().find(fmt::format("nation_{}", nation)).node());
        return Image(choice.children().at(1).node()).frame() - 1;
    };
    EXPECT_EQ(starsOf(21), 4);
    EXPECT_EQ(starsOf(14), 0);
    ASSERT_TRUE(game.tap("nation_21"));
    ASSERT_TRUE(game.reach(viewLoad));
    EXPECT_EQ(game.playerData().basic.activeMap, "revolution_1");
    EXPECT_EQ(game.playerData().choosenNation, 21);
}

TEST(ConquestScreen, ThePathLeadsToTheConquestGraph) {
    Playthrough game;
    enter(game);
    ASSERT_TRUE(game.tap("conquestPath"));
    ASSERT_TRUE(game.reach(viewEvent));
    game.stage.scenes().hideOverlay();
    EXPECT_TRUE(game.sees(game.loca("menu_conquest_button_key_uc")));
    game.advance(7000);
    game.picture("conquest_path");
}

TEST(ConquestScreen, AFailedRequestLeadsBackToTheMainMenu) {
    Playthrough game;
    game.server().stop();
    game.open(viewConquest);
    EXPECT_FALSE(game.sees(kFirstCard));
    game.picture("conquest_failure");
    game.takeErrors();
    game.server().start();
    ASSERT_TRUE(game.tapText("menu_main_button_key"));
    EXPECT_TRUE(game.reach(viewWelcome));
}

}  // namespace
}  // namespace tarkon::test
