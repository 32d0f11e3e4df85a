#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/json.hpp"
#include "game/app/screen.hpp"
#include "support/playthrough.hpp"

/// For the screens on which the player spends his balances.
namespace tarkon::test {

/// The amount that a currency bar of the current screen shows.
inline std::string barOf(Playthrough& game, const char* bar) {
    return Text(game.stage.scenes().current()->view().find(bar).node()).text();
}

/// The same, without the points that group its digits.
inline std::string amountOf(Playthrough& game, const char* bar) {
    std::string amount = barOf(game, bar);
    std::erase(amount, '.');
    return amount;
}

/// The server's coin log, oldest first: "TEXT for COST".
inline std::vector<std::string> transactions(Playthrough& game) {
    return game.server().sql("SELECT tr_art || ' for ' || tr_costCoins FROM user_transaction ORDER BY rowid");
}

/// What the screen shows is what a new login brings from the server; and the screen, entered again, shows it too,
/// though perhaps with its digits grouped otherwise.
inline void expectKept(Playthrough& game, ScreenName<> screen, const std::vector<const char*>& bars) {
    game.awaitServer();
    const PlayerData shown = game.playerData();
    std::vector<std::string> amounts;
    for (const char* bar : bars) amounts.push_back(amountOf(game, bar));
    ASSERT_TRUE(game.logInAgain());
    EXPECT_EQ(json::dump(game.playerData().basic), json::dump(shown.basic));
    EXPECT_EQ(json::dump(game.playerData().userGeneral), json::dump(shown.userGeneral));
    ASSERT_TRUE(game.open(screen));
    game.stage.scenes().hideOverlay();
    for (std::size_t index = 0; index < bars.size(); ++index) EXPECT_EQ(amountOf(game, bars[index]), amounts[index]);
}

}  // namespace tarkon::test
