/*
 * Plays the versus mode through its screen against a test server: building the army, starting,
 * resuming and winning a match, and the cases where energy, prestige or the server is lacking.
 * Profiles are edited first, the screen is then entered through one helper that clears its hint,
 * and taps do the rest. Expectations compare the profile with what the screen shows, since both
 * have to follow the server's answer.
 */
#include <gtest/gtest.h>

#include "base/numbers.hpp"
#include "profile/versus_army.hpp"
#include "rules/mission/unit_operations.hpp"
#include "support/battle_play.hpp"
#include "support/campaign_content.hpp"

namespace tarkon::test {
namespace {

constexpr GeneralId kHiredGeneral = 108;

/// The army of a new account, with a general on its tank and prestige to spend.
void raiseArmy(Playthrough& game, int prestige = 1000) {
    // A slot refers to its general by position in userGeneral counted from 1, and 0 means none.
    // The size after push_back is therefore the number of the general just added: as the second in
    // the list he is 2.
    game.editProfile([&game, prestige](PlayerData& player) {
        player.basic.prestige = prestige;
        player.versusEnergy = 6;
        player.userGeneral.push_back(game.app().catalogue.npcGeneral.at(kHiredGeneral));
        player.versus.ground.at(0).general = static_cast<int>(player.userGeneral.size());
    });
}

// The hint lies over the screen when it is shown and has to be tapped away before anything below
// can be reached. Returns false if the screen does not open.
bool enterVersus(Playthrough& game) {
    if (!game.open(viewVersus)) return false;
    if (game.sees(game.loca("game_hint_5"))) game.tapText("game_hint_5");
    game.advance(1000);
    return true;
}

TEST(VersusScreen, TheArmyAndItsBoxesLookRightInEveryViewing) {
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(viewing);
        raiseArmy(game);
        // The screen is opened directly here because enterVersus would close the hint before its
        // picture is taken.
        ASSERT_TRUE(game.open(viewVersus));
        game.advance(1000);
        game.picture("versus_hint");
        ASSERT_TRUE(game.tapText("game_hint_5"));
        game.advance(1000);
        game.picture("versus");
        game.tap("slot_ground_1");
        game.picture("versus_slot");
        game.tap("changeUnit");
        game.picture("versus_units");
        game.tap("close");
        game.tap("changeGeneral");
        game.picture("versus_generals");
        // Two boxes are open at this point: the first tap closes the list of generals, the second
        // the slot's box beneath it.
        game.tap("close");
        game.tap("close");
        game.tap("newSlot_water");
        game.picture("versus_new_slot");
        game.tap("slot");
        game.advance(2000);
        // The purchase brings the water group to two slots and costs 300 of the 1000 prestige.
        EXPECT_EQ(game.playerData().versus.water.size(), 2U);
        EXPECT_EQ(game.playerData().basic.prestige, 1000 - 300);
        game.picture("versus_slot_effect");
        // A tap in the corner dismisses the effect, so the next tap can reach the campaign button.
        game.tapAt({5, 5});
        game.advance(1000);
        game.tap("versusCampaign");
        ASSERT_TRUE(game.reach(viewEvent));
        game.advance(1000);
        game.picture("versus_path");
    }
}

// Units without a cell are left out, since they are not on the map. Sorting makes two armies
// comparable whatever order their units were created in, and types that occur twice stay in twice.
std::vector<ArtId> armyOf(const Battle& battle, NationId owner) {
    std::vector<ArtId> army;
    for (const auto& [id, unit] : battle.unitData) {
        if (unit.owner == owner && unit.cell) army.push_back(unit.artId);
    }
    std::ranges::sort(army);
    return army;
}

TEST(VersusMatch, OneBuildsAnArmyAnotherMeetsItQuitsResumesWinsAndSeesHisNewScore) {
    Playthrough builder;
    raiseArmy(builder);
    builder.editProfile([](PlayerData& data) {
        // The added slots are copies of the first and so would carry its general too. He can serve
        // in one slot only here, which is why the other two are set back to 0 below.
        data.versus.ground.resize(kVersusSlotsPerGroup, data.versus.ground.at(0));
        data.versus.air.resize(kVersusSlotsPerGroup, data.versus.air.at(0));
        data.versus.ground[1].general = data.versus.ground[2].general = 0;
    });
    ASSERT_TRUE(enterVersus(builder));
    builder.tap("slot_ground_1");
    builder.tap("level");
    builder.advance(1000);
    EXPECT_EQ(builder.playerData().versus.ground.at(0).level, 2);
    EXPECT_EQ(builder.playerData().basic.prestige, 1000 - 85);
    EXPECT_TRUE(builder.sees(builder.loca("success_footer_1")));
    // Only ground and air are collected, because the map chosen below fields no water units. The
    // list is sorted to match armyOf.
    std::vector<ArtId> builtArmy;
    for (const SlotGroup group : {SlotGroup::ground, SlotGroup::air}) {
        for (const VersusSlot& slot : builder.playerData().versus[group]) builtArmy.push_back(slot.unit);
    }
    std::ranges::sort(builtArmy);

    // Both players use the builder's server, which is how the second one can meet the first one's
    // army. The builder is declared earlier and so outlives the player that borrows it.
    BattlePlay player("", {.sharedServer = &builder.server()});
    player.editProfile([](PlayerData& data) { data.versusEnergy = 6; });
    ASSERT_TRUE(enterVersus(player));
    // Looks for a seed whose first draw from 1 to 4 is 1. The generator is then created afresh
    // from that seed, since the trial has used up the draw, and the match gets versusEvent_1.
    std::uint64_t seed = 1;
    while (Random(seed).between(1, 4) != 1) ++seed;
    player.app().random = Random(seed);
    player.tap("battle");
    ASSERT_TRUE(player.reach(mapView));
    EXPECT_EQ(player.playerData().versusEnergy, 3);
    const std::string map = player.battle().data.config.mapName;
    EXPECT_EQ(map, "versusEvent_1");
    player.advance(3000);
    player.picture("versus_battle");
    // The match, map and army are kept as copies, because the restart below replaces the battle
    // they are read from.
    const std::int64_t matchId = player.battle().data.config.match_id.value();
    const std::vector<ArtId> met = armyOf(player.battle(), kVersusOpponentNation);
    EXPECT_EQ(met, builtArmy) << "three tanks and three aircraft, each on its own cell";

    player.restart();
    ASSERT_TRUE(player.reach(viewWelcome));
    // With no energy left, a battle can only be entered by resuming the open match.
    player.editProfile([](PlayerData& data) { data.versusEnergy = 0; });
    ASSERT_TRUE(enterVersus(player));
    // The server counts its half hour by its own clock, which runs on while a slow build plays the test.
    const std::string counting = player.loca("versus_battle") + "(";
    EXPECT_TRUE(player.seesText(counting + "29:") || player.seesText(counting + "28:")) << "the server's half hour";
    player.tap("battle");
    ASSERT_TRUE(player.reach(mapView));
    EXPECT_EQ(player.playerData().versusEnergy, 0) << "an open match needs no energy and costs none";
    Battle& battle = player.battle();
    EXPECT_EQ(battle.data.config.mapName, map);
    EXPECT_EQ(battle.data.config.match_id, matchId);
    EXPECT_EQ(armyOf(battle, kVersusOpponentNation), met);

    const int score = player.playerData().versusScore;
    // Clears the opponent's units off the map through the game's own routine instead of fighting.
    // The view is refreshed afterwards, and ending the turn brings the victory.
    for (auto& [id, unit] : battle.unitData) {
        if (unit.owner == kVersusOpponentNation && unit.cell) eventHandler::destroyUnit(battle, unit, 0);
    }
    player.view().refresh();
    ASSERT_TRUE(player.endTurn());
    // The result is kept and the collected errors are reported before it is asserted. An assertion
    // at once would end the test and hide the errors that explain it.
    const bool celebrated = player.waitFor("celebration", 5000);
    for (const std::string& error : player.takeErrors()) ADD_FAILURE() << error;
    ASSERT_TRUE(celebrated);
    EXPECT_GT(player.playerData().versusScore, score);
    player.advance(3000);
    EXPECT_TRUE(player.seesText(showSeperator(player.playerData().versusScore)));
    player.tap("reward");
    ASSERT_TRUE(player.reach(viewVersus));
    EXPECT_TRUE(player.seesText(player.loca("versus_battle_energy"))) << "no match is open now";
}

// The match is requested directly, without entering a battle, so the screen has only the server's
// remaining time to show. The text is compared up to "(29:5", which accepts 29:50 to 29:59.
TEST(VersusMatch, TheCountdownGoesByTheServerAndAnExpiredMatchShowsTheLostPoints) {
    Playthrough game;
    game.editProfile([](PlayerData& data) {
        data.versusEnergy = 3;
        data.versusScore = 1000;
    });
    game.app().skyHelper.getVersusMatch({});
    game.awaitServer();
    ASSERT_TRUE(enterVersus(game));
    EXPECT_TRUE(game.seesText(game.loca("versus_battle") + "(29:5"));

    // The device's clock runs half an hour ahead of the server's, which still has the match open.
    game.advance(1800 * 1000);
    game.awaitServer();
    EXPECT_TRUE(game.seesText(game.loca("versus_battle") + "(29:5")) << "counted again from the server's remainder";
    EXPECT_FALSE(game.sees("celebration"));

    // Moves the start 3600 back, past the half hour, so the server finds the match expired when
    // the device's countdown next runs out and asks.
    game.server().sql("UPDATE versus_match SET started = started - 3600");
    game.advance(1800 * 1000);
    game.awaitServer();
    ASSERT_TRUE(game.sees("celebration"));
    game.advance(3000);
    EXPECT_LT(game.playerData().versusScore, 1000);
    game.picture("versus_score_effect");
    EXPECT_TRUE(game.seesText(showSeperator(game.playerData().versusScore)));
    game.tapAt({5, 5});
    game.advance(1000);
    EXPECT_TRUE(game.seesText(game.loca("versus_battle_energy")));
    EXPECT_EQ(game.playerData().versusEnergy, 0);
}

// With 100 prestige one action at 85 is affordable and a second is not. The first attempt fails
// for want of a server, the next succeeds and leaves 15, and the last must change nothing.
TEST(VersusScreen, AFailedSlotActionLeavesSlotPrestigeAndBoxAsTheyWere) {
    Playthrough game;
    raiseArmy(game, 100);
    ASSERT_TRUE(enterVersus(game));
    game.tap("slot_ground_1");
    game.server().stop();
    game.tap("level");
    EXPECT_TRUE(game.sees("notice"));
    EXPECT_EQ(game.playerData().basic.prestige, 100);
    EXPECT_EQ(game.playerData().versus.ground.at(0).level, 1);
    EXPECT_TRUE(game.sees("slotBox"));
    game.takeErrors();

    // The box from the failed attempt is still open and is used again, now with the server back.
    // This time it has to close.
    game.server().start();
    game.tap("science");
    EXPECT_EQ(game.playerData().basic.prestige, 15);
    EXPECT_EQ(game.playerData().versus.ground.at(0).science, 2);
    EXPECT_FALSE(game.sees("slotBox"));
    game.tapAt({5, 5});
    game.advance(1000);
    game.tap("slot_ground_1");
    game.tap("level");
    EXPECT_EQ(game.playerData().versus.ground.at(0).level, 1) << "85 prestige are not there";
}

// The cards of a list name their buttons alike, so the card is found first and the button only
// within it.
void tapWithin(Playthrough& game, std::string_view group, std::string_view button) {
    game.tap(Group(game.find(group).value().object.node()).find(button));
}

TEST(VersusScreen, TheChoicesChangeTheSlotsUnitAndGeneral) {
    Playthrough game;
    raiseArmy(game);
    ASSERT_TRUE(enterVersus(game));
    // A reference to the live profile, so the expectations below see each change without fetching
    // it again.
    const PlayerData& player = game.playerData();
    // The candidates are worked out before the tap, while the slot still holds its old unit. The
    // card is named after base, but what ends up in the slot is offered.
    const std::vector<UnitCandidate> candidates =
        unitCandidates(player, game.app().catalogue.unitSpecs, SlotGroup::ground, player.versus.ground.at(0));
    const auto chosen = std::ranges::find_if(candidates, &UnitCandidate::selectable);
    ASSERT_NE(chosen, candidates.end());

    game.tap("slot_ground_1");
    game.tap("changeUnit");
    tapWithin(game, fmt::format("unit_{}", chosen->base), "choose");
    EXPECT_EQ(player.versus.ground.at(0).unit, chosen->offered);
    game.advance(1000);
    EXPECT_TRUE(game.seesText(game.loca("success_footer_3")));
    EXPECT_FALSE(game.sees("unitSelection"));
    game.tapAt({5, 5});
    game.advance(1000);

    // Kept as a copy, because the slot's own number becomes 0 once he is chosen again.
    const int general = player.versus.ground.at(0).general;
    game.tap("slot_ground_1");
    game.tap("changeGeneral");
    tapWithin(game, fmt::format("general_{}", general), "choose");
    EXPECT_EQ(player.versus.ground.at(0).general, 0) << "his own slot's general is taken off";
    game.advance(1000);
    EXPECT_TRUE(game.seesText(game.loca("success_footer_4")));
}

// A battle costs 3 energy, so with 2 the tap leaves the player on the screen. With 3 and the
// server stopped, the player ends on viewWelcome and keeps all 3.
TEST(VersusMatch, ABattleNeedsEnergyAndAFailedRequestTakesNone) {
    Playthrough game;
    game.editProfile([](PlayerData& data) { data.versusEnergy = 2; });
    ASSERT_TRUE(enterVersus(game));
    game.tap("battle");
    game.advance(500);
    EXPECT_EQ(game.screenName(), "viewVersus");

    game.editProfile([](PlayerData& data) { data.versusEnergy = 3; });
    game.server().stop();
    game.tap("battle");
    ASSERT_TRUE(game.reach(viewWelcome));
    EXPECT_EQ(game.playerData().versusEnergy, 3);
    game.takeErrors();
}

// The match exists on the server, but no battle was ever entered here, so there is none to resume.
// The player returns to the versus screen with a notice, and the energy drops from 6 to 3 once,
// for the request itself.
TEST(VersusMatch, AnOpenMatchThatThisDeviceDidNotSaveIsNotLoaded) {
    Playthrough game;
    game.editProfile([](PlayerData& data) { data.versusEnergy = 6; });
    game.app().skyHelper.getVersusMatch({});
    game.awaitServer();
    ASSERT_TRUE(enterVersus(game));
    game.tap("battle");
    ASSERT_TRUE(game.reach(viewVersus));
    EXPECT_TRUE(game.sees("notice"));
    EXPECT_EQ(game.playerData().versusEnergy, 3);
    game.takeErrors();
}

}  // namespace
}  // namespace tarkon::test
