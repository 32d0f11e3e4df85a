/*
 * Exercises the purchase requests against the test server: promotions, training, skills, hiring,
 * graduation, research and slots. A test sets the player's stocks directly through the server,
 * sends requests through the player's client and then reads the profile back, so it judges what
 * was stored as well as what was answered. Prices are checked through exact remainders. One test
 * books the same purchases locally with the functions from the profile headers and expects both
 * sides to agree.
 */
#include "profile/headquarters.hpp"
#include "profile/research.hpp"
#include "server/fixture.hpp"

namespace tarkon::test {
namespace {

using namespace api;
using Purchases = ServerTest;

// Large enough that a purchase in these tests fails on a rule or a limit and not for lack of a
// stock.
constexpr Price kFortune{.coins = 50'000, .exp = 50'000, .science = 50'000, .medals = 50'000, .prestige = 50'000};

TEST_F(Purchases, WithoutFundsEachIsAnErrorAndChangesNothing) {
    // At level 1 a new skill is refused whatever the funds, as the career test shows. The higher
    // level lets that request get as far as its price.
    server.sql("UPDATE user_data SET user_userGeneral = json_set(user_userGeneral, '$[0].level', 5)");
    // Read after the level was changed, so that the comparison below sees nothing but what the
    // purchases did.
    PlayerData before = player.profile();
    const std::vector<std::string> errors = {
        errorOf(player.call(UpdateUserGeneral{.generalId = 1, .art = GeneralPurchase::addLevel})),
        errorOf(player.call(UpdateUserGeneral{.generalId = 1, .art = GeneralPurchase::addMilitaryRank})),
        errorOf(player.call(AddNewSkill{.generalId = 1})),
        errorOf(player.call(HireUserGeneral{.generalId = generalsOnOffer(before, before.npcGeneral).at(0)})),
        errorOf(player.call(GraduateUserGeneral{.generalId = 1})),
        errorOf(player.call(UpdateUserScience{.artId = 1, .art = SciencePurchase::trainScience})),
        errorOf(player.call(UpdateUserScience{.artId = 12, .art = SciencePurchase::updateScience})),
        errorOf(player.call(UpgradeSlot{.action = {.slotId = 1, .slotTyp = SlotTyp::level}}))};
    EXPECT_THAT(errors, testing::Each(kNotEnoughFunds));

    // A fresh read from the server: an error in the answer alone would not show that a price had
    // been taken or a general changed before the failure.
    const PlayerData after = player.profile();
    EXPECT_EQ(after.basic, before.basic);
    EXPECT_EQ(after.userGeneral, before.userGeneral);
    EXPECT_EQ(after.versus, before.versus);
}

TEST_F(Purchases, TheServerUpgradesItsOwnCopyOfTheGeneralAtThePriceShown) {
    // Exactly one promotion and one training. The promotion takes 40 of the 55 coins, which leaves
    // 15 for the training, and both stocks must end at 0.
    server.setFunds(player.userId, {.coins = 55, .exp = 205});
    const GeneralRecord before = player.profile().userGeneral.at(0);
    // A general far better than the stored one, sent along with the request. The answer must build
    // on the server's record: level 2 and the old soldier value, not 20 and 240.
    const std::vector forged = {GeneralRecord{.level = 19, .soldier = 240}};

    const auto promoted = player.call(UpdateUserGeneral{.generalId = 1, .generalData = forged}).value();
    EXPECT_EQ(promoted.generalData.level, 2);
    EXPECT_EQ(promoted.generalData.maxLevelUp, 1);
    EXPECT_EQ(promoted.generalData.soldier, before.soldier);

    const auto trained =
        player.call(UpdateUserGeneral{.generalId = 1, .art = GeneralPurchase::addMilitaryRank}).value();
    EXPECT_EQ(trained.generalData.maxTraining, 1);
    EXPECT_GT(trained.addAttributes.addSoldier, 0);
    // The gain is not fixed here; the answer reports it in addAttributes, and the general must
    // have grown by just that amount.
    EXPECT_EQ(trained.generalData.soldier, before.soldier + trained.addAttributes.addSoldier);

    const PlayerData after = player.profile();
    // The answer and the stored general must be the same, or the client would show a state that
    // the next login takes back.
    EXPECT_EQ(after.userGeneral.at(0), trained.generalData);
    EXPECT_EQ(after.basic.coins, 0);
    EXPECT_EQ(after.basic.exp, 0);

    for (const char* art : {"addLevelPromote", "updateGeneral", "addNewGeneral", "none"}) {
        // Written as raw JSON, so that the art goes out as plain text instead of a GeneralPurchase
        // value. Doubled braces are how fmt prints a single one.
        const std::string body = fmt::format(R"({{"userID": "{}", "token": "{}", "generalId": 1, "art": "{}"}})",
                                             player.userId, player.token, art);
        EXPECT_EQ(player.post(UpdateUserGeneral::kPath, body).status, status::kBadRequest) << art;
    }
    EXPECT_EQ(statusOf(player.call(UpdateUserGeneral{.generalId = 2})), status::kRefused);
}

TEST_F(Purchases, ACareerRunsIntoEachLimitUntilGraduationLiftsIt) {
    server.setFunds(player.userId, kFortune);
    // Promotes until the first request that fails and returns how many went through. It relies on
    // kFortune: with less, the loop could stop at the funds instead of the level limit.
    const auto promoteAllTheWay = [this] {
        int promotions = 0;
        while (player.call(UpdateUserGeneral{.generalId = 1})) ++promotions;
        return promotions;
    };
    EXPECT_EQ(statusOf(player.call(AddNewSkill{.generalId = 1})), status::kRefused);
    EXPECT_EQ(promoteAllTheWay(), 6);

    // Taken after the six promotions, so the differences below hold just one skill and one
    // graduation: together 2375 coins, 540 exp and 800 medals.
    const PlayerBasic before = player.profile().basic;
    EXPECT_EQ(player.call(AddNewSkill{.generalId = 1}).value().skills.count(), 2);
    EXPECT_EQ(player.call(GraduateUserGeneral{.generalId = 1}).value().edition, 2);
    const PlayerBasic after = player.profile().basic;
    EXPECT_EQ(before.coins - after.coins, 200 + 2175);
    EXPECT_EQ(before.exp - after.exp, 540);
    EXPECT_EQ(before.medals - after.medals, 800);

    // Graduation makes room for six more promotions and one more skill. The next skill then fails
    // although there are funds left.
    EXPECT_EQ(promoteAllTheWay(), 6);
    EXPECT_TRUE(player.call(AddNewSkill{.generalId = 1}));
    EXPECT_EQ(errorOf(player.call(AddNewSkill{.generalId = 1})), "Error: no skill found");
    EXPECT_TRUE(player.call(GraduateUserGeneral{.generalId = 1}));
    // Comes straight after the second graduation, with no promotion in between.
    EXPECT_EQ(statusOf(player.call(GraduateUserGeneral{.generalId = 1})), status::kRefused);
}

TEST_F(Purchases, WhatTheScreensWorkOutAheadIsWhatTheNextLoginShows) {
    server.setFunds(player.userId, kFortune);
    const UserDataAnswer login = player.call(GetUserData{}).value();
    // The client's own picture of the player. From here on, each purchase the server accepts is
    // also made on this copy; one made on a single side would break the comparison at the end.
    PlayerData local = makePlayerData(login, 0);

    const GeneralId hired = generalsOnOffer(local, local.npcGeneral).at(0);
    ASSERT_TRUE(hireGeneral(local, local.npcGeneral, hired));
    EXPECT_EQ(player.call(HireUserGeneral{.generalId = hired}).value(), local.npcGeneral.at(hired));
    // Hiring the same general again is refused and must cost nothing, so it has no counterpart on
    // the local copy.
    EXPECT_EQ(statusOf(player.call(HireUserGeneral{.generalId = hired})), status::kRefused);

    const ArtId successor = login.unitConfig.at(1).replace.value();
    // The successor of unit type 1 cannot be researched yet. After the two trainings below the
    // same request succeeds.
    EXPECT_EQ(statusOf(player.call(UpdateUserScience{.artId = successor})), status::kRefused);
    for (int training = 0; training < 2; ++training) {
        ASSERT_TRUE(trainUnit(local.basic, login.unitConfig, 1));
        ASSERT_TRUE(player.call(UpdateUserScience{.artId = 1, .art = SciencePurchase::trainScience}));
    }
    ASSERT_TRUE(researchUnit(local.basic, login.unitConfig, successor));
    ASSERT_TRUE(player.call(UpdateUserScience{.artId = successor}));

    // The order matters: ground slot 2 is opened first and gets its general last.
    for (const SlotAction& action :
         {SlotAction{SlotGroup::ground, 2, SlotTyp::slot}, SlotAction{SlotGroup::air, 1, SlotTyp::science},
          SlotAction{SlotGroup::ground, 2, SlotTyp::general, 2}}) {
        const SlotAnswer answer = player.call(UpgradeSlot{.action = action}).value();
        // upgradeSlot returns the price and also changes the local copy, so it has to run before
        // the versus data are compared.
        EXPECT_EQ(answer.prestigeCost, upgradeSlot(local, login.unitConfig, action).value());
        EXPECT_EQ(answer.user_versus, local.versus);
    }

    const PlayerData stored = player.profile();
    EXPECT_EQ(stored.basic, local.basic);
    EXPECT_EQ(stored.userGeneral, local.userGeneral);
    EXPECT_EQ(stored.versus, local.versus);
    // A fixed sum, 50,000 - 385 = 49,615. Comparing the two sides alone would not notice a price
    // that is wrong on both.
    EXPECT_EQ(stored.basic.prestige, kFortune.prestige - 300 - 85);
}

TEST_F(Purchases, ParallelOnesCannotSpendTheSameCoinsTwice) {
    // Enough for one promotion or for two trainings of a unit type, but not for both.
    server.setFunds(player.userId, {.coins = 45, .exp = 50'000, .science = 50'000});
    // The callbacks below write to these counters by reference, so they hold the result only once
    // the network has been drained.
    int promotions = 0;
    int trainings = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Both kinds of request are queued in turn without waiting for a reply, so that they
        // compete for the same coins.
        player.send(UpdateUserGeneral{.generalId = 1}, [&](const auto& reply) { promotions += reply ? 1 : 0; });
        player.send(UpdateUserScience{.artId = 1, .art = SciencePurchase::trainScience},
                    [&](const auto& reply) { trainings += reply ? 1 : 0; });
    }
    ASSERT_TRUE(network.drain(kPatience));

    const PlayerData after = player.profile();
    // Checked as a pair, because one promotion and one training would each look fine alone but
    // cost more than the 45 coins.
    EXPECT_THAT(std::pair(promotions, trainings), testing::AnyOf(std::pair(1, 0), std::pair(0, 2)));
    EXPECT_EQ(after.userGeneral.at(0).level, 1 + promotions);
    EXPECT_EQ(after.basic.researchLevel(1), 1 + trainings);
    // A promotion costs 40 and leaves 5, too little for a training. Two trainings use up all 45.
    EXPECT_EQ(after.basic.coins, promotions == 1 ? 5 : 0);
}

}  // namespace
}  // namespace tarkon::test
