#include <gmock/gmock.h>

#include "support/battle_play.hpp"

namespace tarkon::test {
namespace {

TEST(MapView, Pictures) {
    BattlePlay game;
    game.tapUnit(1);
    game.screenshot("battle_selected");
    game.tapUnit(2);
    game.tapCell({7, 4});
    game.screenshot("battle_preview");
    game.strike(1, {9, 7});
    game.advance(450);
    game.screenshot("battle_attack");
    game.wheel(game.stage.center(), -1);
    game.wheel(game.stage.center(), -1);
    game.wheel(game.stage.center(), -1);
    game.wheel(game.stage.center(), -1);
    game.screenshot("battle_strategic");
}

}  // namespace
}  // namespace tarkon::test
