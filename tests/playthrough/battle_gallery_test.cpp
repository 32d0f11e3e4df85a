/*
 * Walks through battles and takes a named picture of the states it reaches, once for each of three
 * sets of play options. The steps run in a fixed order on one shared game, so a step starts on the
 * map, selection and stock that the one before it left behind; the earlier steps stay on
 * "estuary", and from the results on each step enters its own map. Steps that change settings or
 * objectives for a picture put them back for those that follow. A separate test loads a generated
 * war from a save slot and pictures it near and from afar.
 */
#include <array>

#include <gtest/gtest.h>

#include "rules/units/placement.hpp"
#include "support/battle_play.hpp"
#include "support/generated_battle.hpp"

namespace tarkon::test {
namespace {

/// Every part of the battle's interface, checked for clipped and overlapping texts and left in build/screens/.
class BattleGallery : public ::testing::TestWithParam<PlayOptions> {
protected:
    // Time passes before the picture, so that it shows what the last tap opened as it stands and
    // not in its first frame.
    void show(std::string_view name) {
        game.advance(600);
        game.picture(fmt::format("battle_{}", name));
    }

    void showAndClose(std::string_view opener, std::string_view name) {
        game.tap(opener);
        show(name);
        game.tap("close");
        game.advance(300);
    }

    void showCommands() {
        game.tapUnit(9);
        show("field_menu");
        game.tapUnit(9);
        game.tapCell({4, 7});
        showAndClose("upgrade", "upgrade");
        // The same overlay is pictured once with enough and once with too little: the full stock
        // is kept aside here and put back before the purchase lists are opened.
        const Stock stock = std::exchange(game.battle().nation(2).stock, {.gold = 500, .material = 5, .supply = 0});
        game.tapCell({4, 7});
        showAndClose("upgrade", "upgrade_short");
        game.battle().nation(2).stock = stock;
        showAndClose("recruitSoldier", "buy");
        game.tapCell({3, 8});
        showAndClose("recruitTank", "buy_tanks");

        // infoData holds the unit types already introduced. With type 6 taken out, a tap on unit 5
        // brings up its introduction, which has to be read away before the lorry can be tapped.
        game.playerData().basic.infoData.erase(6);
        game.tapUnit(5);
        show("unit_preview");
        game.readPopups();
        game.tap("lorry");
        showAndClose("info", "unit_info_carried");
    }

    // Four generals are appended behind the one the player already has, so the list is filled and
    // front() still names the player's own. Closing the general's panel leads back to the unit's,
    // which must be reached before the second close.
    void showGenerals() {
        game.editProfile([this](PlayerData& player) {
            player.basic.coins = player.basic.exp = 2500;
            for (const GeneralId id : {108, 9, 8, 44})
                player.userGeneral.push_back(game.app().catalogue.npcGeneral.at(id));
        });
        game.tapUnit(2);
        game.tap("info");
        game.tapText("selectGeneral_button_key");
        show("add_general");
        game.tap("assign_" + game.playerData().userGeneral.front().name);
        game.tap("info");
        show("unit_info");
        game.tapText("showGeneral_button_key");
        show("general_info");
        game.tap("close");
        game.reach(popupUnitInfo);
        game.tap("close");
        game.advance(300);
    }

    // Which stops are pictured depends on the order of the enum: those before HudTour::unit are
    // played without a picture. The closing cue carries a default TourStop, so that no stop chosen
    // here stays on for the next step.
    void showTour() {
        for (const HudTour stop : {HudTour::ressource, HudTour::end, HudTour::unit, HudTour::zoom}) {
            game.battle().play(cue::TourStop{stop});
            game.advance(100);
            if (stop >= HudTour::unit) game.picture(stop == HudTour::unit ? "battle_tour" : "battle_tour_zoom");
        }
        game.battle().play(cue::TourStop{});
        game.advance(100);
    }

    // Takes the objectives by value because they trade places with the battle's own: the first
    // swap puts them in and the second brings the originals back. The empty entry goes to the
    // front after showInfo has been set on the others, so it stays unmarked itself.
    void showBriefing(std::string_view name, std::vector<MissionObjective> objectives) {
        for (MissionObjective& objective : objectives) objective.showInfo = true;
        objectives.insert(objectives.begin(), MissionObjective{});
        std::swap(game.battle().data.targetObjective, objectives);
        game.tap("briefing");
        show(name);
        game.tap("briefingPanel");
        std::swap(game.battle().data.targetObjective, objectives);
    }

    void showBriefings() {
        using enum ObjectiveTyp;
        // Unit 30 is used up beforehand, so that the first objective lists a spent target next to
        // 33 and 34.
        useUp(game.battle(), game.unit(30));
        showBriefing("briefing", {{.typ = destroy_unit, .id = {30, 33, 34}},
                                  {.typ = secure_convoy, .id = {1, 6}, .saveAmount = 1},
                                  {.typ = hold_spot_time, .coords = {{4, 7}, {10, 7}, {6, 6}}, .saveAmount = 2}});
        // Seven objectives at once, one of them with eleven targets, put the most text on the
        // panel.
        showBriefing("briefing_crowded",
                     {{.typ = destroy_targets, .id = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}, .destroyAmount = 5},
                      {.typ = collect_ressource, .amounts = {{Currency::gold, 900}, {Currency::supply, 500}}},
                      {.typ = collect_tonnage, .tonnageNeed = 20'000},
                      {.typ = conquer_nation, .owner = 2, .nation = std::vector<NationId>{24, 27}},
                      {.typ = destroy_spot, .coords = {{11, 6}, {13, 8}}},
                      {.typ = hold_spot, .coords = {{4, 7}}},
                      {.typ = secure_unit, .id = {1}}});
    }

    // The enemy's turn goes on by itself, so it is pictured as soon as the unit's picture appears,
    // without the wait that show() adds.
    void showRound() {
        game.tap("sandglas");
        game.waitFor("showUnitPic");
        game.picture("battle_enemy_turn");
        game.readPopups();
        game.reach(popupNewRound);
        show("new_round");
    }

    // Two turns ended without taking the hamlet make the defeat; its replay then moves unit 1 onto
    // the hamlet at (7, 5), and ending that turn makes the victory. The event popup belongs to the
    // second turn and has to be read before that turn can be ended.
    void showResults() {
        game.enter("hamlet");
        game.endTurn();
        game.tap("briefingPanel");
        game.reach(popupInfo);
        show("event");
        game.readPopups();
        game.endTurn();
        show("defeat");
        game.tap("result");
        show("replay");
        game.tapText("confirm_button_5");
        game.picture("battle_loading");
        game.reach(mapView);
        game.settle();
        game.move(1, {7, 5});
        game.endTurn();
        show("victory");
    }

    // Turns an ordinary battle into a match by hand. The callback writes the match's id through a
    // reference into the running battle, so the answer is awaited before play goes on and while
    // that battle still exists.
    void showVersusEnd() {
        game.enter("hamlet");
        ScenarioConfig& config = game.battle().data.config;
        config.scenarioTyp = ScenarioTyp::versus;
        game.app().skyHelper.getVersusMatch(
            {&game.view(), [&config](const api::MatchAnswer& match) { config.match_id = match.match_id; }});
        game.awaitServer();
        game.playRound();
        game.endTurn();
        game.waitFor("celebration");
        game.advance(2500);  // The score has counted up.
        show("versus_end");
        game.tapAt({5, 5});
        game.advance(300);
    }

    // Both switches are set before the map is entered and taken back at the end. The file name is
    // put together here, so that the three runs do not overwrite one another: German on the narrow
    // screen gives "battle_coordinates_de_4x3".
    void showCoordinates() {
        game.app().settings.DEBUG = DebugLevel::on;
        game.playerData().basic.coordinates = true;
        game.enter("estuary");
        // Labels of neighbouring cells may touch: only the picture is kept.
        game.screenshot(fmt::format("battle_coordinates{}{}", GetParam().language == Language::german ? "_de" : "",
                                    GetParam().pixels == kNarrowScreen ? "_4x3" : ""));
        game.app().settings.DEBUG = DebugLevel::off;
        game.playerData().basic.coordinates = false;
    }

    // The server stops only after the move has settled, so what fails is the report of the
    // victory. The errors this causes are taken away at the end because they are expected.
    void showUnreported() {
        game.enter("hamlet");
        game.move(1, {7, 5});
        game.settle();
        game.server().stop();
        game.endTurn();
        game.waitFor(game.loca("mission_result_unreported"));
        show("unreported");
        game.server().start();
        game.takeErrors();
    }

    // GetParam() can be used in this initializer because GoogleTest sets the parameter before it
    // constructs the fixture.
    BattlePlay game{"estuary", GetParam()};
};

TEST_P(BattleGallery, NoTextIsClippedOrCovered) {
    showCommands();
    showGenerals();
    showTour();
    showBriefings();
    showRound();
    showResults();
    showVersusEnd();
    showCoordinates();
    showUnreported();
}

/// The largest war that a map holds, near and from afar.
TEST(BusyBattle, IsDrawnWholeInBothViews) {
    BattlePlay game("");
    // The generated war is stored in slot 1 and entered from there, the way a player's saved game
    // is. It is set on the map of "estuary" before it is stored.
    ScenarioRecord record = generatedBattle().record;
    record.config.mapName = "estuary";
    record.config.mapScaleMin = 0.6;
    ASSERT_TRUE(game.app().savedGames.saveGameSlot(1, std::move(record)));
    ASSERT_TRUE(game.enterSlot(1));
    game.view().camera().drag(Point{-900, -1100});
    game.advance(600);
    game.picture("battle_busy");
    // A notch of -1 zooms out. After five of them the map must have gone over to its strategic
    // view, or the second picture would show the near view again.
    for (int notch = 0; notch < 5; ++notch) game.wheel(game.stage.center(), -1);
    game.advance(600);
    EXPECT_TRUE(game.view().map().strategic());
    game.picture("battle_busy_strategic");
}

// Read by the index of the parameter, so the order must match the values below: index 2, German on
// the narrow screen, becomes "GermanNarrow". A further set of options without a name makes at()
// throw.
constexpr std::array<std::string_view, 3> kGalleryNames = {"English", "German", "GermanNarrow"};

INSTANTIATE_TEST_SUITE_P(Screens, BattleGallery,
                         ::testing::Values(PlayOptions{}, PlayOptions{.language = Language::german},
                                           PlayOptions{.pixels = kNarrowScreen, .language = Language::german}),
                         [](const auto& each) { return std::string(kGalleryNames.at(each.index)); });

}  // namespace
}  // namespace tarkon::test
