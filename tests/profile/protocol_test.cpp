#include <gtest/gtest.h>

#include "profile/api/account.hpp"
#include "profile/api/matches.hpp"

namespace tarkon::api {
namespace {

TEST(Protocol, ALoginIsReadInEveryFormThatServersSend) {
    const auto answer = readReply<UserDataAnswer>(R"({"result": {
        "user_basic": "{\"music\": true, \"coins\": 1, \"medals\": \"7\", \"mail\": \"old@example.org\", \"activeMap\": 3, \"infoData\": {\"19\": 1}, \"language\": \"../secret\", \"research\": {\"unit_10\": 4}}",
        "user_coins": "250", "user_blocked": 2, "game_review": "true", "slotVersusMax": "3", "restart_versus": "1000",
        "user_userGeneral": "[{\"pic\": 3, \"name\": \"old\", \"edition\": 2}, {\"pic\": 4, \"name\": \"kept\"}]",
        "npcGeneral": {"3": {"name": "new", "country": 14}}}})");
    ASSERT_TRUE(answer) << answer.error().error;
    EXPECT_TRUE(answer->user_blocked);

    const PlayerData player = makePlayerData(*answer, 400);
    PlayerBasic expected;
    expected.music = 2;
    expected.coins = 250;
    expected.medals = 7;
    expected.activeMap = "3";
    expected.infoData = {19};
    expected.research = {{10, 4}};
    EXPECT_EQ(player.basic, expected);
    EXPECT_EQ(player.versusTime, 600);
    EXPECT_TRUE(player.gameReviewMode);
    EXPECT_EQ(player.userGeneral.at(0), (GeneralRecord{.edition = 2, .country = 14, .name = "new", .pic = 3}));
    EXPECT_EQ(player.userGeneral.at(1).name, "kept");
}

TEST(Protocol, AnOpponentComesAsATextOrWrappedInARecord) {
    for (const char* data : {R"("{\"air\": [{\"unit\": 19}]}")", R"({"opponent": "{\"air\": [{\"unit\": 19}]}"})"}) {
        const auto answer = readReply<MatchAnswer>(fmt::format(R"({{"result": {{"data": {}}}}})", data));
        EXPECT_EQ(answer.value().data.air.at(0).unit, 19);
        EXPECT_FALSE(answer->load);
    }
}

TEST(Protocol, AReplyThatMakesNoSenseIsAnErrorAndNeverAnEmptySuccess) {
    for (const char* body : {"", "<html>", "[]", "{}", R"({"result": 5})", R"({"error": {}})",
                             R"({"result": {"user_versus": "{"}})", R"({"result": {}})"}) {
        const auto reply = readReply<SlotAnswer>(body);
        ASSERT_FALSE(reply) << body;
        EXPECT_EQ(reply.error().status, status::kUnreadable) << body;
    }
}

}  // namespace
}  // namespace tarkon::api
