#include <gtest/gtest.h>

#include "support/battle_play.hpp"
#include "support/campaign_content.hpp"

namespace tarkon::test {
namespace {

constexpr GeneralId kHiredGeneral = 108;

/// Two ground slots, one air slot and no ships, with a general on the first tank and prestige to spend.
void raiseArmy(Playthrough& game, int prestige = 1000) {
    game.editProfile([&game, prestige](PlayerData& player) {
        player.basic.prestige = prestige;
        player.versusEnergy = 6;
        player.userGeneral.push_back(game.app().catalogue.npcGeneral.at(kHiredGeneral));
        player.versus.ground.at(0).general = static_cast<int>(player.userGeneral.size());
    });
}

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
        ASSERT_TRUE(enterVersus(game));
        game.picture("versus");
        game.tap("slot_ground_1");
        game.picture("versus_slot");
        game.tap("changeUnit");
        game.picture("versus_units");
        game.tap("close");
        game.tap("changeGeneral");
        game.picture("versus_generals");
        game.tap("close");
        game.tap("close");
        game.tap("newSlot_water");
        game.picture("versus_new_slot");
    }
}

}  // namespace
}  // namespace tarkon::test
