/*
 * Feeds reply bodies to the protocol reader and checks the typed answers that come out. The same
 * kind of value may arrive as a number, a text, or JSON packed into a text, and the reader has to
 * bring these to one form. A body goes through readReply first; a login answer then goes on to
 * makePlayerData, which merges its parts into one player. Malformed bodies and numbers out of
 * range have to end as errors with the unreadable status.
 */
#include <gmock/gmock.h>

#include "profile/api/account.hpp"
#include "profile/api/campaigns.hpp"
#include "profile/api/matches.hpp"
#include "profile/campaign.hpp"

namespace tarkon::api {
namespace {

TEST(Protocol, ALoginIsReadInEveryFormThatServersSend) {
    // user_basic and user_userGeneral are JSON inside a text and need a second parse, while
    // npcGeneral is a plain object keyed by the general's number.
    const auto answer = readReply<UserDataAnswer>(R"({"result": {
        "user_basic": "{\"music\": true, \"coins\": 1, \"medals\": \"7\", \"mail\": \"old@example.org\", \"activeMap\": 3, \"infoData\": {\"19\": 1}, \"language\": \"../secret\", \"research\": {\"unit_10\": 4}}",
        "user_coins": "250", "user_blocked": 2, "game_review": "true", "slotVersusMax": "3", "restart_versus": "1000",
        "user_userGeneral": "[{\"pic\": 3, \"name\": \"old\", \"edition\": 2}, {\"pic\": 4, \"name\": \"kept\"}]",
        "npcGeneral": {"3": {"name": "new", "country": 14}}}})");
    ASSERT_TRUE(answer) << answer.error().error;
    EXPECT_TRUE(answer->user_blocked);

    const PlayerData player = makePlayerData(*answer, 400);
    // Starts from the defaults and is compared as a whole, so a field taken over by mistake shows
    // as well. The coins are the 250 of user_coins, not the 1 inside user_basic, and the language
    // of the reply leaves the default in place.
    PlayerBasic expected;
    expected.music = 2;
    expected.coins = 250;
    expected.medals = 7;
    expected.activeMap = "3";
    expected.infoData = {19};
    expected.research = {{10, 4}};
    EXPECT_EQ(player.basic, expected);
    // 1000 from restart_versus less the 400 passed to makePlayerData.
    EXPECT_EQ(player.versusTime, 600);
    EXPECT_TRUE(player.gameReviewMode);
    // The catalogue entry for 3 replaces the name and adds the country, while edition 2 survives
    // from the player's own record. General 4 has no entry there and stays as sent.
    EXPECT_EQ(player.userGeneral.at(0), (GeneralRecord{.edition = 2, .country = 14, .name = "new", .pic = 3}));
    EXPECT_EQ(player.userGeneral.at(1).name, "kept");
}

TEST(Protocol, AnOpponentComesAsATextOrWrappedInARecord) {
    // In both forms the army itself is JSON inside a text; the second only wraps that text in an
    // object.
    for (const char* data : {R"("{\"air\": [{\"unit\": 19}]}")", R"({"opponent": "{\"air\": [{\"unit\": 19}]}"})"}) {
        const auto answer = readReply<MatchAnswer>(fmt::format(R"({{"result": {{"data": {}}}}})", data));
        EXPECT_EQ(answer.value().data.air.at(0).unit, 19);
        EXPECT_FALSE(answer->load);
    }
}

TEST(Protocol, AReplyThatMakesNoSenseIsAnErrorAndNeverAnEmptySuccess) {
    // The bodies fail at different depths: no JSON, no object, no result, a result of the wrong
    // type, an empty error, a nested text that breaks off, and a result without its content.
    for (const char* body : {"", "<html>", "[]", "{}", R"({"result": 5})", R"({"error": {}})",
                             R"({"result": {"user_versus": "{"}})", R"({"result": {}})"}) {
        const auto reply = readReply<SlotAnswer>(body);
        ASSERT_FALSE(reply) << body;
        EXPECT_EQ(reply.error().status, status::kUnreadable) << body;
    }
}

/// Every currency that a record holds is written back under its key, and none that it does not hold.
TEST(Protocol, TheBalancesPricesAndGrantsKeepTheirForm) {
    // The keys stand in alphabetical order, as dump writes them, because the texts are compared
    // whole. Twelve different amounts make a swap of two currencies show.
    const std::string reward = R"({"coins":1,"englandCoins":11,"eventCoins":7,"exp":2,"franceCoins":10,"freeTrain":12,)"
                               R"("medals":5,"norwayCoins":9,"polandCoins":8,"premium":4,"prestige":6,"science":3})";
    EXPECT_EQ(json::dump(json::parse<NodeReward>(reward).value()), reward);
    // A key that is no currency of the reward is dropped and does not fail the parse.
    EXPECT_EQ(json::dump(json::parse<NodeReward>(R"({"africaCoins": 5, "premium": 2})").value()), R"({"premium":2})");

    PlayerBasic basic;
    // Counts up so that each currency gets its own amount. The loop below starts again from 0 and
    // has to run in the same order.
    int amount = 0;
    for (const PlayerCurrency currency : allOf<PlayerCurrency>()) basic[currency] = ++amount;
    const std::string written = json::dump(basic);
    amount = 0;
    for (const PlayerCurrency currency : allOf<PlayerCurrency>()) {
        // The closing comma keeps an amount of 1 from matching 12.
        EXPECT_THAT(written, testing::HasSubstr(fmt::format(R"("{}":{},)", wordOf(currency), ++amount)));
    }
    EXPECT_EQ(json::parse<PlayerBasic>(written).value(), basic);
}

/// A login that holds the general among the player's, a login that holds him in the catalogue, and a reward.
std::array<Reply<void>, 3> answersWith(const std::string& general) {
    // Brings the different reply types down to success or error, so that one loop can check all
    // three.
    const auto outcome = [](const auto& reply) { return reply ? Reply<void>() : tl::unexpected(reply.error()); };
    return {outcome(readReply<UserDataAnswer>(fmt::format(R"({{"result": {{"user_userGeneral": [{}]}}}})", general))),
            outcome(readReply<UserDataAnswer>(fmt::format(R"({{"result": {{"npcGeneral": {{"3": {}}}}}}})", general))),
            outcome(readReply<RewardAnswer>(fmt::format(R"({{"result": {{"user_userGeneral": [{}]}}}})", general)))};
}

TEST(Protocol, AnAnswerWithANumberBeyondWhatBattlesComputeWithIsRefused) {
    for (const auto& reply : answersWith(R"({"pic": 3, "level": 12, "exp": 900, "hp": 40, "skills": {"doctor": 2}})")) {
        EXPECT_TRUE(reply) << reply.error().error;
    }
    // These numbers still fit an int, so parsing alone would let them through; the error has to
    // come from a range check.
    for (const char* general :
         {R"({"pic": 3, "level": 2147483647})", R"({"pic": 3, "level": -2147483648})",
          R"({"pic": 3, "exp": -2147483648})", R"({"pic": 3, "skills": {"doctor": 2147483647}})"}) {
        for (const auto& reply : answersWith(general)) {
            ASSERT_FALSE(reply) << general;
            EXPECT_EQ(reply.error().status, status::kUnreadable) << general;
            EXPECT_THAT(reply.error().error, testing::HasSubstr("is not between")) << general;
        }
    }
    // 0 and 11 are the limits and still pass. Login and reward have to agree, since both can write
    // research.
    for (const int level : {0, 11, 1'000'000, -1}) {
        const std::string body =
            fmt::format(R"({{"result": {{"user_basic": {{"research": {{"unit_10": {}}}}}}}}})", level);
        const bool genuine = level >= 0 && level <= 11;
        EXPECT_EQ(readReply<UserDataAnswer>(body).has_value(), genuine) << level;
        EXPECT_EQ(readReply<RewardAnswer>(body).has_value(), genuine) << level;
    }
}

}  // namespace
}  // namespace tarkon::api
