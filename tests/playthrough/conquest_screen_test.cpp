/*
 * Plays the conquest screen from its locked cards to the briefing of a started battle. Cards open
 * by the stars won on tutorial maps, a card's dialog leads to the choice of nations, and the
 * chosen nation starts the battle. The longest test goes on into the battle and compares the
 * objectives drawn in the new round's popup with the battle's own data. Profile changes come
 * before the screen is entered, since it is opened again to show them.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/ui/theme.hpp"
#include "platform/inspection.hpp"
#include "support/battle_play.hpp"
#include "support/campaign_content.hpp"

namespace tarkon::test {
namespace {

// Cards are named "card_" plus the map's name, a rule the briefing test uses to build its own
// names.
constexpr const char* kFirstCard = "card_revolution_1";

void enter(Playthrough& game) {
    game.open(viewConquest);
    game.stage.scenes().hideOverlay();  // The screen's hint.
    game.advance(500);
}

// Six stars on spain_3 meet both conditions at once: the map is won, and the stars are enough.
// Five would leave the star lock in place.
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
    // The tap on the locked card is not asserted, as the point is that no dialog follows it.
    game.tap(kFirstCard);
    game.advance(1500);
    EXPECT_FALSE(game.sees("nodeDialog"));
    // The later campaigns do not exist yet, so their cards say where they will open.
    EXPECT_TRUE(game.sees("lockMap_europe_6"));

    // Winning spain_3 with 5 stars removes the map lock but not the star lock. One more star from
    // spain_2 makes 5 + 1 = 6 and opens the card, so stars are summed over the maps.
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
    // Stars of a conquest map are kept per nation, under the map's name followed by the nation's
    // number. Nation 21 therefore shows 4 while nation 14 still shows 0.
    game.grantStars("revolution_1", "revolution_1_21", 4);
    openFirstCard(game);
    game.tap(kFirstCard);
    game.advance(1500);
    game.tap("nodeAction");
    const auto starsOf = [&game](NationId nation) {
        const Group choice(game.stage.scenes().current()->view().find(fmt::format("nation_{}", nation)).node());
        // The stars are the second child of the choice, and frame 1 stands for no stars, hence the
        // minus one: frame 5 means 4 stars.
        return Image(choice.children().at(1).node()).frame() - 1;
    };
    EXPECT_EQ(starsOf(21), 4);
    EXPECT_EQ(starsOf(14), 0);
    ASSERT_TRUE(game.tap("nation_21"));
    ASSERT_TRUE(game.reach(viewLoad));
    EXPECT_EQ(game.playerData().basic.activeMap, "revolution_1");
    EXPECT_EQ(game.playerData().choosenNation, 21);
}

/// The texts and pictures of the briefing's objectives.
std::vector<platform::Sighting> objectivesShown(BattlePlay& game) {
    const auto area = game.find("objectives");
    // Without the area the list is empty, so a later search for an objective's name fails there
    // instead of crashing here.
    if (!area) return {};
    const auto within = [&area](const platform::Object& object) {
        // An object belongs to the briefing if the area is the object itself or one of its
        // parents, at whatever depth. The same texts and flags elsewhere on the screen are left
        // out.
        for (platform::Object up = object; up; up = up.parent()) {
            if (up == area->object) return true;
        }
        return false;
    };
    std::vector<platform::Sighting> inside;
    for (const platform::Sighting& seen : platform::inspect(game.stage)) {
        if (within(seen.object)) inside.push_back(seen);
    }
    return inside;
}

TEST(ConquestScreen, TheBriefingOfTheChosenNationCountsOnlyWhatItsSideHolds) {
    struct Choice {
        const char* map;
        NationId nation;
        Language language = Language::english;
    };
    // The language also decides about pictures: only choices that are not in English are
    // photographed. That is one nation for each of the two maps, which fits the picture's name, as
    // it holds the map but not the nation.
    std::vector<Choice> choices{{"revolution_1", 14, Language::german}, {"revolution_1", 21}};
    for (const NationId nation : {2, 4, 6, 13, 14, 15}) choices.push_back({"europe_1", nation});
    choices.push_back({"europe_1", 24, Language::german});
    for (const auto& [map, nation, language] : choices) {
        SCOPED_TRACE(fmt::format("{} as {}", map, nation));
        BattlePlay game("", {.language = language});
        // The later cards open only with the campaigns before them, which the debug level skips.
        game.app().settings.DEBUG = DebugLevel::allMission;
        enter(game);
        // Switched off as soon as the screen has been built with its cards open, so that the
        // battle itself runs without the debug level.
        game.app().settings.DEBUG = DebugLevel::off;
        ASSERT_TRUE(game.tap(std::string("card_") + map));
        game.advance(1500);
        game.tap("nodeAction");
        ASSERT_TRUE(game.tap(fmt::format("nation_{}", nation)));
        ASSERT_TRUE(game.reach(mapView));
        game.readPopups();
        const Battle& battle = game.battle();
        ASSERT_EQ(battle.player(), nation);
        EXPECT_EQ(battle.nation(nation).status, NationStatus::player);
        // The objectives are read after the computer nations have moved once, from the popup that
        // opens turn 2. Fields may have changed hands by then.
        ASSERT_TRUE(game.endTurn());
        ASSERT_EQ(game.overlayName(), popupNewRound.name);
        ASSERT_EQ(battle.turn(), 2);

        const NationState& side = battle.nation(nation);
        const std::vector<platform::Sighting> shown = objectivesShown(game);
        // The success text carries no link to its objective, so the two are matched by position:
        // their centres less than 3 apart sideways, with the text at the smaller y. A mark 2 to
        // the side belongs to the name, one 3 to the side does not.
        const auto markedDone = [&shown](const platform::Sighting& name, const std::string& text) {
            return std::ranges::any_of(shown, [&](const platform::Sighting& seen) {
                return seen.text == text && std::abs(seen.bounds.center().x - name.bounds.center().x) < 3 &&
                       seen.bounds.center().y < name.bounds.center().y;
            });
        };
        int cells = 0;
        std::set<NationId> flags;
        for (const platform::Sighting& seen : shown) {
            // A flag's frame is its nation's number. The set drops repeats, so a flag drawn twice
            // counts once.
            if (seen.file == theme::kFlagSheet) flags.insert(seen.frame);
        }
        for (const MissionObjective& objective : battle.data.targetObjective) {
            // A flag for each enemy nation of the side played, with its units.
            if (objective.typ == ObjectiveTyp::destroy_unit && objective.nation) {
                // Compared as whole sets: a missing enemy fails the test, and so does the flag of
                // a nation that is no enemy.
                EXPECT_EQ(flags, std::set<NationId>(side.enemies.begin(), side.enemies.end()));
            }
            for (const Cell cell : objective.coords) {
                const HexField& field = battle.MapData[cell];
                // Objectives are found by the building's name as drawn, so the field must have a
                // name that appears in the briefing.
                const auto name = std::ranges::find(shown, field.building.text, &platform::Sighting::text);
                ASSERT_NE(name, shown.end()) << field.building.text;
                // No objective lies open at the start: the first computer turn takes none before the player has moved.
                EXPECT_GT(std::ranges::count(battle.nation(field.originOwner).allies, field.owner), 0)
                    << field.building.text << " fell to nation " << field.owner;
                // Judged by the list of allies and not by the player's nation alone, so a city
                // held by a partner counts as done too. The comparison works both ways: a missing
                // mark on a held city fails, and so does a mark on one the enemy holds.
                const bool held = std::ranges::count(side.allies, field.owner) > 0;
                EXPECT_EQ(markedDone(*name, game.loca("mission_success")), held)
                    << field.building.text << " of nation " << field.owner;
                ++cells;
            }
        }
        // Guards against a loop that checked nothing: revolution_1 must have had objectives on
        // cells, and europe_1 must have had none.
        EXPECT_EQ(cells > 0, std::string_view(map) == "revolution_1");
        if (language != Language::english) game.picture(fmt::format("conquest_briefing_{}", map));
    }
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
    // Stopped before the screen is opened, so its very first request fails and no card appears.
    game.server().stop();
    game.open(viewConquest);
    EXPECT_FALSE(game.sees(kFirstCard));
    game.picture("conquest_failure");
    game.takeErrors();
    // The server answers again before the way back is tried, so that returning to the main menu is
    // tested on its own and not together with the failure.
    game.server().start();
    ASSERT_TRUE(game.tapText("menu_main_button_key"));
    EXPECT_TRUE(game.reach(viewWelcome));
}

}  // namespace
}  // namespace tarkon::test
