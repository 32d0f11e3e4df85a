#include <gmock/gmock.h>

#include "support/playthrough.hpp"

namespace tarkon::test {
namespace {

TEST(Login, AFirstStartMakesAnAccount) {
    Playthrough game;
    EXPECT_EQ(game.server().sql("SELECT user_id FROM account"), game.app().session.USERID);
}

}  // namespace
}  // namespace tarkon::test
