/*
 * Plays versus matches through the server's requests: finding an opponent, resuming, finishing,
 * running out of time, and the offers that a season's points open. Tests get a match, report its
 * outcome and compare scores, which start at 900. Time is never waited for; the stored time stamps
 * are moved back instead. A player has one open match at a time, so it must be finished or have
 * run out before the next request brings a new opponent.
 */
#include "server/fixture.hpp"

namespace tarkon::test {
namespace {

using namespace api;

class Versus : public ServerTest {
protected:
    // Returns the reply unopened, so that a test can also look at a refusal. The match must carry
    // an id.
    Reply<ScoreAnswer> finish(const MatchAnswer& match, MatchOutcome outcome, int stars) {
        return player.call(EndVersusMatch{.matchID = match.match_id.value(), .status = outcome, .stars = stars});
    }
    // A whole match in one step. Both requests have to succeed, so it needs enough energy for
    // another match.
    ScoreAnswer play(MatchOutcome outcome, int stars) {
        return finish(player.call(GetVersusMatch{}).value(), outcome, stars).value();
    }
    // Makes the past longer instead of waiting: 13 minutes move the stamps back by 780 seconds.
    // Matches and energy age together, and for all players, since neither statement has a
    // condition.
    void letMinutesPass(int minutes) {
        server.sql(fmt::format("UPDATE versus_match SET started = started - 60 * {}", minutes));
        server.sql(fmt::format("UPDATE user_data SET energy_stamp = energy_stamp - 60 * {}", minutes));
    }
};

TEST_F(Versus, APlayerAloneMeetsAFairComputerArmyAndCanResumeForFree) {
    ASSERT_TRUE(player.call(UpgradeSlot{.action = {SlotGroup::ground, 1, SlotTyp::general, 1}}));
    // Read before the match starts, so that its energy is the amount from which the cost is taken.
    const UserDataAnswer login = player.call(GetUserData{}).value();
    const MatchAnswer match = player.call(GetVersusMatch{}).value();
    EXPECT_FALSE(match.load);
    EXPECT_EQ(match.data.info, OpponentKind::bot);
    for (const SlotGroup group : allOf<SlotGroup>()) {
        ASSERT_EQ(match.data[group].size(), 1U);
        const OpponentUnit& unit = match.data[group].front();
        EXPECT_EQ(unit.owner, 31);
        EXPECT_TRUE(canFightIn(login.unitConfig.at(unit.unit), group));
        EXPECT_LE(login.unitConfig.at(unit.unit).year, 1936.12);
        // 0 stands for no general. The test for it must come first, as there is no entry to look
        // up for that id.
        EXPECT_TRUE(unit.general == 0 || match.data.generalData.at(unit.general).level == 1);
    }

    letMinutesPass(1);
    const VersusState state = player.call(CheckVersusMatch{}).value();
    EXPECT_EQ(state.status, MatchStatus::open);
    // The tolerance of 30 seconds absorbs the real time that passes while the test runs.
    EXPECT_NEAR(state.secondsLeft(), state.matchTime - 60, 30);

    // With a match still open, the same request hands it back with its id and army, and load tells
    // the two cases apart. Energy has dropped by 3 once, not twice.
    const MatchAnswer resumed = player.call(GetVersusMatch{}).value();
    EXPECT_TRUE(resumed.load);
    EXPECT_EQ(resumed.match_id, match.match_id);
    EXPECT_EQ(resumed.data, match.data);
    EXPECT_EQ(player.profile().versusEnergy, login.user_versus_energy - 3);
}

TEST_F(Versus, AnotherPlayersArmyIsMetWhileTheirScoresAreClose) {
    TestClient rival = newPlayer();
    server.setFunds(rival.userId, {.prestige = 1000});
    ASSERT_TRUE(rival.call(UpgradeSlot{.action = {SlotGroup::ground, 2, SlotTyp::slot}}));
    ASSERT_TRUE(rival.call(UpgradeSlot{.action = {SlotGroup::ground, 2, SlotTyp::level}}));
    ASSERT_TRUE(rival.call(UpgradeSlot{.action = {SlotGroup::ground, 2, SlotTyp::general, 1}}));
    // Read after the upgrades, because the opponent's army is compared with this state.
    const PlayerData built = rival.profile();

    const MatchAnswer match = player.call(GetVersusMatch{}).value();
    EXPECT_EQ(match.data.info, OpponentKind::player);
    // Slots count from 1, so the rival's ground slot 2 stands at index 1.
    EXPECT_EQ(match.data.ground.at(1), (OpponentUnit{built.versus.ground.at(1).unit, 31, 1, 2}));
    EXPECT_EQ(match.data.generalData.at(1), built.userGeneral.at(0));

    // Being the opponent in a match gives no right to finish it. The match stays open for its own
    // player, who ends it next.
    EXPECT_EQ(statusOf(rival.call(EndVersusMatch{.matchID = *match.match_id})), status::kNotFound);
    // Without this the request below would resume the open match instead of looking for an
    // opponent.
    ASSERT_TRUE(finish(match, MatchOutcome::loose, 0));
    // The player stands at 885 after the loss, now 1115 points away from the rival, so the
    // computer steps in.
    server.sql("UPDATE user_data SET versus_score = 2000 WHERE user_id = '" + rival.userId + "'");
    EXPECT_EQ(player.call(GetVersusMatch{}).value().data.info, OpponentKind::bot);
}

TEST_F(Versus, AMatchCountsOnceAndEnergyLimitsHowManyThereAre) {
    const MatchAnswer first = player.call(GetVersusMatch{}).value();
    // Six stars are accepted and seven are not. The refused report leaves the match open, so the
    // next line can still finish it.
    EXPECT_EQ(statusOf(finish(first, MatchOutcome::win, 7)), status::kBadRequest);
    const ScoreAnswer won = finish(first, MatchOutcome::win, 6).value();
    EXPECT_EQ(won.oldScore, 900);
    EXPECT_EQ(won.newScore, 930);

    const MatchAnswer second = player.call(GetVersusMatch{}).value();
    // An old id is not found even while another match is open, and it does not close that one.
    EXPECT_EQ(statusOf(finish(first, MatchOutcome::win, 6)), status::kNotFound);
    EXPECT_EQ(finish(second, MatchOutcome::win, 2).value().newScore, 950);
    // A loss takes 15 points: 950 becomes 935.
    EXPECT_EQ(play(MatchOutcome::loose, 0).newScore, 935);
    play(MatchOutcome::loose, 0);
    // Four matches at 3 energy each have used up the full 12.
    EXPECT_EQ(errorOf(player.call(GetVersusMatch{})), "Not enough energy");

    // What is left over of a refill's time is not lost by asking.
    letMinutesPass(13);
    EXPECT_EQ(player.call(CheckVersusMatch{}).value().user_versus_energy, 2);
    // Completes the third point, which pays for a match. Had the check above started the refill
    // anew, two minutes would add nothing and the energy would stay at 2.
    letMinutesPass(2);
    EXPECT_TRUE(player.call(GetVersusMatch{}));
    letMinutesPass(10'000);
    // However long the wait, energy stops at 12.
    EXPECT_EQ(player.profile().versusEnergy, 12);
}

TEST_F(Versus, AMatchThatRunsOutOfTimeIsLost) {
    ASSERT_TRUE(player.call(GetVersusMatch{}));
    letMinutesPass(30);
    const VersusState closed = player.call(CheckVersusMatch{}).value();
    EXPECT_EQ(closed.status, MatchStatus::cancel);
    EXPECT_TRUE(closed.highlight);
    EXPECT_EQ(closed.score_old, 900);
    EXPECT_EQ(closed.user_score, 885);
    // The lost match is reported once; after that there is none.
    EXPECT_EQ(player.call(CheckVersusMatch{}).value().status, MatchStatus::none);

    ASSERT_TRUE(player.call(GetVersusMatch{}));
    letMinutesPass(30);
    // Asking for a match also closes the one that ran out, at a loss from 885 to 870, and starts a
    // new one.
    const MatchAnswer next = player.call(GetVersusMatch{}).value();
    EXPECT_FALSE(next.load);
    letMinutesPass(30);
    // A win reported too late counts as a loss: 870 becomes 855.
    EXPECT_EQ(finish(next, MatchOutcome::win, 6).value().newScore, 855);
}

TEST_F(Versus, PointsOpenThePathsOffersAndANewSeasonStartsBothAgain) {
    const auto take = [this](int nodeId) {
        return player.call(SetGameEventOffer{.scenario = "versus", .nodeID = nodeId});
    };
    ASSERT_TRUE(take(1));
    // The second node needs points from a match, which the win below brings.
    EXPECT_EQ(errorOf(take(2)), kNotEnoughFunds);
    play(MatchOutcome::win, 6);
    EXPECT_EQ(take(2).value().user_basic->prestige, 1200);
    EXPECT_FALSE(take(1));
    // Taking offers does not use up the score.
    EXPECT_EQ(player.profile().versusScore, 930);

    // Makes the stored season an earlier one, as if a new one had begun since.
    server.sql("UPDATE user_data SET versus_season = versus_season - 1");
    EXPECT_EQ(player.profile().versusScore, 900);
    // The score is back at its start and the first node pays again, from 1200 to 1600 prestige,
    // but once per season.
    EXPECT_EQ(take(1).value().user_basic->prestige, 1600);
    EXPECT_FALSE(take(1));
}

}  // namespace
}  // namespace tarkon::test
