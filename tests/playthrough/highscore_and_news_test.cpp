/*
 * Plays the high score table and the news popup through a running game and its test server,
 * checking labels, colours and pictures, mostly once for each viewing in kViewings. Scores go
 * straight into the server's database before the table is opened, so what the table shows comes
 * from the server's answer. The news tests need no scores; the last one supplies a changelog of
 * its own, long enough to scroll.
 */
#include <gtest/gtest.h>

#include "game/ui/theme.hpp"
#include "support/campaign_content.hpp"

namespace tarkon::test {
namespace {

/// A result as the server would have taken it from a played map: its own and, if it is the best, the map's top score.
void addScore(Playthrough& game, const char* map, NationId nation, int score) {
    // USERID is read only after this wait, and the rows go in once the game's own requests are
    // done.
    game.awaitServer();
    const std::string values =
        fmt::format("('{}', {}, 'poland', '{}', {}, 4)", game.app().session.USERID, nation, map, score);
    game.server().sql(
        "INSERT INTO user_highscore (user_id, user_nation, user_scenario, user_map, user_score, "
        "user_stars) VALUES " +
        values);
    // A new row replaces the stored top score only if that is no higher: for polen_4 and nation
    // 26, 800 gives way to 12000. On a tie the later player takes the record.
    game.server().sql(
        "INSERT INTO user_topscore (user_id, user_nation, user_scenario, user_map, user_score, "
        "user_stars) VALUES " +
        values +
        " ON CONFLICT DO UPDATE SET user_id = excluded.user_id, "
        "user_score = excluded.user_score WHERE user_score <= excluded.user_score");
}

// The column is looked up inside its row's group, since each row uses the same column names.
Text cellOf(Playthrough& game, const char* row, const char* column) {
    return Text(Group(game.find(row).value().object.node()).find(column).node());
}

TEST(Highscores, EveryMapAndNationHasARowAndARecordIsGreen) {
    const CampaignContent content;
    // Two maps give three rows, because polen_4 is listed for nations 2 and 26.
    content.write("tables/scenarioData.json", R"({"1": [{"campaign": "polen_1", "choosenNation": [2]},
                                                        {"campaign": "polen_4", "choosenNation": [2, 26]}]})");
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(content.with(viewing));
        // The rival is a second account on the first game's server. It is declared later and so
        // destroyed first, while that server still exists.
        Playthrough rival({.sharedServer = &game.server()});
        addScore(game, "polen_1", 2, 1250);
        addScore(game, "polen_4", 26, 800);
        addScore(rival, "polen_4", 26, 12'000);
        game.tap("score");
        game.tapText("game_hint_5");
        game.advance(1000);
        game.picture("highscores");

        EXPECT_EQ(cellOf(game, "row_polen_1_2", "top_score").text(), "1.250");
        EXPECT_EQ(cellOf(game, "row_polen_1_2", "user_score").color(), theme::kBetter);
        // Nation 2 has no result on polen_4: the row is still there, shows 0 and does not count as
        // a record.
        EXPECT_EQ(cellOf(game, "row_polen_4_2", "user_score").text(), "0");
        EXPECT_NE(cellOf(game, "row_polen_4_2", "user_score").color(), theme::kBetter);
        EXPECT_EQ(cellOf(game, "row_polen_4_26", "top_score").text(), "12.000");
        EXPECT_NE(cellOf(game, "row_polen_4_26", "user_score").color(), theme::kBetter);

        game.tap("dropDown");
        game.picture("highscores_choice");
        game.tapText("scenario_2");
        // The old chapter's rows must go at once, before the server has answered; noResults is
        // expected only after the answer.
        EXPECT_FALSE(game.sees("row_polen_1_2") || game.sees(game.loca("scenario_1")));
        game.awaitServer();
        EXPECT_TRUE(game.sees("noResults"));
        game.picture("highscores_empty");
    }
}

TEST(Highscores, AfterAFailedRequestACampaignCanStillBeChosen) {
    const CampaignContent content;
    content.write("tables/scenarioData.json", R"({"1": [{"campaign": "polen_1", "choosenNation": [2]}]})");
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(content.with(viewing));
        game.server().stop();
        game.tap("score");
        EXPECT_TRUE(game.sees("notice"));
        game.picture("highscores_failure");
        game.takeErrors();
        game.server().start();
        // Takes the screen's hint in advance, so that it does not come between the taps below.
        game.app().takeHint("viewHighscore_1");
        game.tap("dropDown");
        game.tapText("scenario_1");
        EXPECT_TRUE(game.sees("row_polen_1_2"));
    }
}

TEST(News, LooksRightAndGivesTheMenuBack) {
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(viewing);
        game.tap("news");
        ASSERT_TRUE(game.reach(popupInformation));
        game.picture("news");
        game.tap("close");
        // Opening another screen from the menu proves that the closed popup no longer catches
        // taps.
        game.tap("score");
        EXPECT_EQ(game.screenName(), "viewHighscore");
    }
}

TEST(News, ALongLogScrollsToItsLastLineInTheActiveLanguage) {
    // Only the German text differs from "-", so finding it proves that the active language was
    // used. Doubled braces are fmt's escape for single ones.
    const auto line = [](const char* german) {
        return fmt::format(R"({{"en": "-", "de": "{}", "es": "-", "fr": "-", "pt": "-"}})", german);
    };
    // With the forty below and the last one, the log has 42 lines, too many to show "Ende" without
    // scrolling.
    std::string lines = line("*-Anfang");
    for (int count = 0; count < 40; ++count) lines += ',' + line("*");
    const CampaignContent content;
    content.write("changelog.json", R"([{"version": "1.0.0.0", "lines": [)" + lines + ',' + line("-Ende") + "]}]");

    Playthrough game(content.with({.language = Language::german}));
    ASSERT_TRUE(game.open(popupInformation));
    EXPECT_TRUE(game.sees("Anfang"));
    EXPECT_FALSE(game.sees("Ende"));
    game.wheel({100, 150}, -100);
    game.advance(1000);
    EXPECT_TRUE(game.sees("Ende"));
}

}  // namespace
}  // namespace tarkon::test
