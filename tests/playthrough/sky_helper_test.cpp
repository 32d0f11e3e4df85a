/*
 * Makes SkyHelper's calls against a test server and checks that the answers, the profile in the
 * app and the one on the server agree. ask() makes a call, waits for the server and returns the
 * answer, beRich() provides the means for purchases, and expectInStep() logs in again to compare
 * the profile before and after. Calls made without ask() are sent back to back, and the test then
 * waits for them together. The last tests let calls fail or outlive the screen that waits for
 * them.
 */
#include <gmock/gmock.h>

#include "game/app/screen.hpp"
#include "profile/headquarters.hpp"
#include "support/playthrough.hpp"

namespace tarkon::test {
namespace {

using api::SecureTyp;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kMail = "erika@tarkon.invalid";

/// Waits, on the screen on show, for an answer, which it puts into `answer`.
template <class Answer>
Waiting<Answer> into(Playthrough& game, std::optional<Answer>& answer) {
    // The answer is captured by reference, so the optional has to live until the call is settled.
    // It stays empty if the call fails or the screen is left before the answer comes.
    return {&game.app().screen(), [&answer](const Answer& arrived) { answer = arrived; }};
}

class Calls : public testing::Test {
protected:
    /// Makes a call whose last argument is its `Waiting`, and returns the answer.
    template <class Answer, class... Params, class... Args>
    Answer ask(void (SkyHelper::*call)(Params...), Args... args) {
        // The method's parameters and the given values are separate packs, so a literal such as
        // "poland" is converted only at the call itself.
        std::optional<Answer> answer;
        (sky.*call)(args..., into(game, answer));
        // Has to come before value(), which throws if no answer has arrived; a refused call thus
        // fails the test.
        game.awaitServer();
        return answer.value();
    }

    void beRich() {
        // editProfile changes the server's profile along with the app's, so purchases are covered
        // on both sides.
        game.editProfile([](PlayerData& rich) {
            for (const PlayerCurrency currency : allOf<PlayerCurrency>()) rich.basic.earn(currency, 50'000);
            rich.basic.freeTrain = 1;
        });
    }

    /// What the calls have made of the profile here is what they have made of it on the server.
    void expectInStep() {
        // Lets the writes still under way arrive first, or the login could bring back an older
        // profile.
        game.awaitServer();
        // A copy, since `player` refers to the profile that the login fills anew.
        const PlayerData here = player;
        ASSERT_TRUE(game.logInAgain());
        EXPECT_EQ(json::dump(here.basic), json::dump(player.basic));
        EXPECT_EQ(json::dump(here.userGeneral), json::dump(player.userGeneral));
        EXPECT_EQ(here.versus, player.versus);
        EXPECT_EQ(here.versusScore, player.versusScore);
        EXPECT_EQ(here.versusEnergy, player.versusEnergy);
    }

    Playthrough game{{.server = {.extraContent = TestServer::fixtureContent()}}};
    // Both references are taken from `game`, which therefore has to be declared first.
    SkyHelper& sky = game.app().skyHelper;
    PlayerData& player = game.playerData();
};

TEST_F(Calls, GeneralsAreHiredPromotedTrainedTaughtAndGraduated) {
    beRich();
    const GeneralId onOffer = generalsOnOffer(player, player.npcGeneral).at(0);
    EXPECT_EQ(ask<GeneralRecord>(&SkyHelper::hireUserGeneral, onOffer).id, onOffer);
    // The general the player starts with and the one just hired.
    ASSERT_THAT(player.userGeneral, SizeIs(2));

    // A copy, because the purchases below change the general itself.
    const GeneralRecord before = *player.general(1);
    std::optional<api::GeneralAnswer> trained;
    sky.updateUserGeneral(1, api::GeneralPurchase::addMilitaryRank, into(game, trained), GeneralInBattle{4, 17});
    // The limit is taken from the copy, so it stays put while answers raise the general's level.
    // Each purchase must add exactly one level, even though none waits for the one before.
    for (int level = 0; level < promotionCap(before); ++level)
        sky.updateUserGeneral(1, api::GeneralPurchase::addLevel, {});
    game.awaitServer();
    EXPECT_NE(trained.value().addAttributes, AddAttributes{});
    EXPECT_EQ(player.general(1)->level, before.level + promotionCap(before));

    // Read before the purchase, since the skill gained could change the price of the next one.
    const int price = skillPrice(*player.general(1)).coins;
    ask<GeneralRecord>(&SkyHelper::addNewSkill, 1);
    // Exactly one row is expected, although a hire and several promotions went before: of these
    // purchases only the new skill is entered in this table.
    EXPECT_THAT(game.server().sql("SELECT tr_art || ' for ' || tr_costCoins FROM user_transaction"),
                ElementsAre(fmt::format("AddNewSkill to General: 1 for {}", price)));
    EXPECT_EQ(ask<GeneralRecord>(&SkyHelper::graduateUserGeneral, 1).edition, 2);
    expectInStep();
}

TEST_F(Calls, ResearchUsesTheFreeTrainingFirst) {
    beRich();
    const int coins = player.basic.coins;
    // beRich() left one free training, which this call uses up without touching the coins. The
    // same call below then has to be paid for.
    ask<api::Done>(&SkyHelper::updateUserScience, 1, api::SciencePurchase::trainScience);
    EXPECT_EQ(player.basic.freeTrain, 0);
    EXPECT_EQ(player.basic.coins, coins);
    ask<api::Done>(&SkyHelper::updateUserScience, 1, api::SciencePurchase::trainScience);
    ask<api::Done>(&SkyHelper::updateUserScience, 111, api::SciencePurchase::updateScience);
    EXPECT_EQ(player.basic.researchLevel(1), 3);
    EXPECT_EQ(player.basic.researchLevel(111), 1);
    EXPECT_LT(player.basic.coins, coins);
    expectInStep();
}

TEST_F(Calls, AResultIsPaidOnceAndShowsInEveryList) {
    const int coins = player.basic.coins;
    const api::SetGameRound round{.scenario = "poland", .map = "polen_1", .nodeID = 1, .nation = 2, .stars = 6};
    sky.setGameRound(round);
    // Sends the same result again without waiting. The coins may rise by 400 once, not by 800.
    sky.setGameRound(round);
    // Changed while the rewards are on their way: the won map's date, which the server sets as well.
    player.basic.year = 1939.08;
    player.basic.showRate = 2;
    // Writes the profile while the rewards are still out. Neither may undo the other: the 400
    // coins and the showRate of 2 both have to be there at the end.
    sky.updateUser();
    sky.addHighscore({.scenario = "poland", .map = "polen_1", .nation = 2, .score = 4711, .stars = 6});

    // The one result that both the campaign overview and the data of the ended round have to list.
    const ScenarioProgress result{"poland", "polen_1", 2, 6};
    EXPECT_THAT(ask<CampaignOverview>(&SkyHelper::getScenario).result, testing::Contains(result));
    EXPECT_THAT(ask<GameEventData>(&SkyHelper::getEndRoundData, "poland", "polen_1").result, testing::Contains(result));
    EXPECT_TRUE(ask<ConquestData>(&SkyHelper::showConquestMaps).eventTable.contains("revolution_1"));
    EXPECT_EQ(ask<api::HighscoreAnswer>(&SkyHelper::getHighscore, "poland").result.at(0).top_score, 4711);
    EXPECT_EQ(player.basic.coins, coins + 400);
    EXPECT_EQ(player.basic.showRate, 2);
    expectInStep();
}

TEST_F(Calls, AnOffersHighlightTravelsToTheNodeMapOnlyIfThereIsSomethingToCelebrate) {
    beRich();
    const int coins = player.basic.coins;
    // The highlight from this answer is handed on to the next call, which has to bring it back
    // with the same 50 coins.
    const auto highlight = ask<api::RewardAnswer>(&SkyHelper::setGameEventOffer, "poland", 7).user_highlight;
    EXPECT_EQ(player.basic.coins, coins + 50);

    using Options = SkyHelper::EventDataOptions;
    const auto celebrated = ask<GameEventData>(&SkyHelper::getGameEventData, Options{"poland", 7, highlight});
    EXPECT_EQ(celebrated.eventTable.nodeDone, 7);
    EXPECT_EQ(celebrated.highlight.value().reward.value().coins, 50);
    // Holds the same reward of 50 coins but nothing else, which is not enough for a highlight to
    // come back.
    const GameEventHighlight plain{.reward = NodeReward{{.coins = 50}}};
    EXPECT_FALSE(ask<GameEventData>(&SkyHelper::getGameEventData, Options{"poland", 7, plain}).highlight);
    expectInStep();
}

TEST_F(Calls, AVersusMatchCostsItsEnergyOnce) {
    beRich();
    const int prestige = player.basic.prestige;
    const auto slot = ask<api::SlotAnswer>(&SkyHelper::upgradeSlot, SlotAction{SlotGroup::ground, 1, SlotTyp::level});
    EXPECT_GT(slot.prestigeCost, 0);
    EXPECT_EQ(player.basic.prestige, prestige - slot.prestigeCost);

    const int energy = player.versusEnergy;
    const auto match = ask<api::MatchAnswer>(&SkyHelper::getVersusMatch);
    // Asking again while the match is open returns it to be loaded and takes no more energy, so
    // the total cost stays at a single kVersusBattleEnergy.
    EXPECT_TRUE(ask<api::MatchAnswer>(&SkyHelper::getVersusMatch).load);
    EXPECT_EQ(player.versusEnergy, energy - kVersusBattleEnergy);
    EXPECT_EQ(ask<VersusState>(&SkyHelper::checkVersusMatch).status, MatchStatus::open);

    // The number comes from the first answer; value() throws if that one brought no match.
    const api::EndVersusMatch won{.matchID = match.match_id.value(), .status = api::MatchOutcome::win, .stars = 6};
    const int oldScore = ask<api::ScoreAnswer>(&SkyHelper::endVersusMatch, won).oldScore;
    EXPECT_GT(player.versusScore, oldScore);
    expectInStep();
}

TEST_F(Calls, TheChangeLogComesInTheActiveLanguage) {
    EXPECT_THAT(ask<api::ChangeLogAnswer>(&SkyHelper::getchangeLog).at(convertLanguage(Language::english)),
                Not(IsEmpty()));
}

TEST_F(Calls, AMailAddressTakesTheAccountToASecondDevice) {
    ask<api::SecureCodeAnswer>(&SkyHelper::getVerificationToken, kMail, SecureTyp::link);
    ask<api::VerifyAnswer>(&SkyHelper::verifyAccount, kMail, game.server().lastCode());
    EXPECT_EQ(game.app().session.USERMAIL, kMail);
    // The address now belongs to this account, so another request to link it has to report that it
    // is taken.
    EXPECT_TRUE(ask<api::SecureCodeAnswer>(&SkyHelper::getVerificationToken, kMail, SecureTyp::link).addressInUse);

    // A second device with its own session, but on the same server and so with the same accounts.
    Playthrough second({.sharedServer = &game.server()});
    second.app().skyHelper.getVerificationToken(kMail, SecureTyp::login, {});
    // Without this wait lastCode() could still return the code of an earlier request.
    second.awaitServer();
    // No continuation is given: a login by code leads to viewIntro by itself.
    second.app().skyHelper.verifyAccount(kMail, game.server().lastCode(), {&second.app().screen()});
    ASSERT_TRUE(second.reach(viewIntro));
    // Shows that the second device has stored the account and needs no further code.
    second.restart();
    ASSERT_TRUE(second.reach(viewWelcome));
    EXPECT_EQ(second.app().session.USERID, game.app().session.USERID);
    EXPECT_EQ(second.app().session.USERMAIL, kMail);

    ask<api::SecureCodeAnswer>(&SkyHelper::getVerificationToken, kMail, SecureTyp::unlink);
    ask<api::VerifyAnswer>(&SkyHelper::verifyAccount, kMail, game.server().lastCode());
    EXPECT_FALSE(game.app().session.USERMAIL);
    // The second device learns of the unlinking only when it logs in.
    ASSERT_TRUE(second.logInAgain());
    EXPECT_FALSE(second.app().session.USERMAIL);
}

TEST_F(Calls, WritesArriveInTheOrderOfTheirMaking) {
    // Thirty writes without a wait between them. If one overtook another, the server could end
    // with a showRate below 30, and the login in expectInStep() would bring that back.
    for (int showRate = 1; showRate <= 30; ++showRate) {
        player.basic.showRate = showRate;
        sky.updateUser();
    }
    expectInStep();
}

TEST_F(Calls, AGeneralBeyondWhatBattlesComputeWithIsRefusedInARewardAndALogin) {
    game.editProfile(
        [](PlayerData& edited) { edited.userGeneral.push_back({.pic = 3, .level = std::numeric_limits<int>::max()}); });
    // Takes the general out of the app's profile only. The server still has it, so its next answer
    // carries a level the app must refuse.
    player.userGeneral.pop_back();
    const PlayerData before = player;
    std::optional<api::RewardAnswer> reward;
    sky.setGameRound({.scenario = "poland", .map = "polen_1", .nodeID = 1, .nation = 2, .stars = 6},
                     into(game, reward));
    EXPECT_TRUE(game.waitFor(game.loca("notice_no_answer"), 100));
    EXPECT_FALSE(reward);
    // The answer is refused as a whole, so not even the coins of the reward are added.
    EXPECT_EQ(player, before);

    // The login brings the same general, is refused for the same reason and ends at viewConnect.
    game.app().gotoScene(viewIntro);
    EXPECT_TRUE(game.reach(viewConnect));
    EXPECT_THAT(game.takeErrors(), Contains(HasSubstr("level 2147483647 is not between")));
}

TEST_F(Calls, AFailureChangesNothingAndTellsThePlayer) {
    game.editProfile([](PlayerData& poor) { poor.basic.coins = 0; });
    const PlayerData before = player;
    std::optional<GeneralRecord> hired;
    // Fails for want of coins while the server is up; the call after the stop fails for want of an
    // answer. Each has a notice of its own.
    sky.hireUserGeneral(generalsOnOffer(player, player.npcGeneral).at(0), into(game, hired));
    EXPECT_TRUE(game.waitFor(game.loca("notice_no_funds"), 100));

    game.server().stop();
    sky.addNewSkill(1, into(game, hired));
    EXPECT_TRUE(game.waitFor(game.loca("notice_no_answer"), 100));
    game.picture("notice");
    // Both calls would have written here, so an empty value shows that neither went on.
    EXPECT_FALSE(hired);
    EXPECT_EQ(player, before);
    EXPECT_FALSE(game.stage.top().find("spinner"));
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("hireUserGeneral"), HasSubstr("addNewSkill")));
}

TEST_F(Calls, AnExpiredTokenLeadsToTheConnectScreen) {
    // Changed in the app only, so the server no longer recognises the player.
    player.token = "stale";
    bool continued = false;
    // Takes any argument, so it can serve as both continuations of the call. Neither may run.
    const auto note = [&continued](const auto&) { continued = true; };
    sky.getEndRoundData("poland", "polen_1", {&game.app().screen(), note, note});
    EXPECT_TRUE(game.reach(viewConnect));
    EXPECT_FALSE(continued);
    EXPECT_THAT(game.takeErrors(), SizeIs(1));
}

TEST_F(Calls, TheSpinnerBlocksAndDiesWithItsSceneButThePurchaseStands) {
    beRich();
    ASSERT_TRUE(game.open(viewVersion));
    bool pressed = false;
    const Object button = game.app().screen().view().newRect({.at = {20, 20}, .size = {40, 40}});
    button.onPress([&pressed] { pressed = true; });

    // Keeps the call pending, so that the spinner stays and can be tapped against.
    game.holdAnswers(true);
    std::optional<GeneralRecord> hired;
    sky.hireUserGeneral(generalsOnOffer(player, player.npcGeneral).at(0), into(game, hired));
    game.tapAt(button.position());
    EXPECT_FALSE(pressed);
    button.remove();
    game.advance(500);
    game.picture("spinner");

    // Leaving the screen takes the spinner along and drops the continuation, so `hired` stays
    // empty. The answer is still applied to the profile, which ends with two generals.
    ASSERT_TRUE(game.open(viewConnect));
    EXPECT_FALSE(game.stage.top().find("spinner"));
    game.holdAnswers(false);
    game.awaitServer();
    EXPECT_FALSE(hired);
    EXPECT_THAT(player.userGeneral, SizeIs(2));
}

}  // namespace
}  // namespace tarkon::test
