/*
 * A versus match is a stored record with a start time, a snapshot of the opposing army and that
 * opponent's score. `GetVersusMatch` resumes a running match or takes energy and opens a new one,
 * and `EndVersusMatch` settles it by its outcome. A match that runs out of time counts as lost,
 * and whichever request meets it first settles it through `closeAsLost`. Nothing here runs on a
 * timer, so an expired match stays stored until the player's next request.
 */
#include "profile/versus_army.hpp"
#include "server/ladder.hpp"
#include "server/methods/methods.hpp"
#include "server/opponents.hpp"
#include "server/store/matches.hpp"

namespace tarkon::server {
namespace {

/// How far another player's score may lie from the caller's.
constexpr int kRivalReach = 150;

bool hasExpired(const store::Match& match, store::Time now) {
    // A match is over as soon as its age equals `kMatchSeconds`.
    return now - match.started >= kMatchSeconds;
}

void closeAsLost(const Call& call, PlayerData& player, const store::Match& match) {
    // The loss is reckoned with the opponent's score as it was when the match was arranged, not
    // with the rival's present one.
    player.versusScore = scoreAfterLoss(player, match.opponentScore);
    store::closeMatch(call.db, call.caller.userId);
}

store::Match arrangeMatch(const Call& call, const PlayerData& player) {
    const auto rivals = store::findRivals(call.db, call.caller.userId, player.versusScore, kRivalReach);
    if (rivals.empty()) {
        // With no rival in reach, the bot takes the player's own score, so the result is reckoned
        // as between equals.
        return {.started = call.now,
                .opponent = makeBot(player, call.content.catalogue(), call.random),
                .opponentScore = player.versusScore};
    }
    // Both bounds of `between` can be drawn, hence the minus one: three rivals give an index from
    // 0 to 2.
    const std::string& chosen = rivals[call.random.between(0, static_cast<int>(rivals.size()) - 1)];
    const PlayerData rival = store::loadProfile(call.db, chosen).value().player;
    return {.started = call.now, .opponent = armyOf(rival), .opponentScore = rival.versusScore};
}

}  // namespace

Reply<VersusState> serve(const Call& call, const api::CheckVersusMatch& /*request*/) {
    // A mere check needs `changeProfile`, because it may find an expired match and change the
    // score.
    return call.changeProfile([&call](Profile& profile) -> Reply<VersusState> {
        PlayerData& player = profile.player;
        // `score_old` is taken before an expired match is settled and `user_score` after it, so
        // the client can show the difference.
        VersusState state{.score_old = player.versusScore,
                          .matchTime = kMatchSeconds,
                          .currentStamp = call.now,
                          .user_versus_energy = player.versusEnergy};
        const std::optional<store::Match> match = store::findMatch(call.db, call.caller.userId);
        if (match && hasExpired(*match, call.now)) {
            closeAsLost(call, player, *match);
            state.status = MatchStatus::cancel;
            state.highlight = true;
        } else if (match) {
            state.status = MatchStatus::open;
            state.oldStamp = match->started;
        }
        state.user_score = player.versusScore;
        return state;
    });
}

Reply<api::MatchAnswer> serve(const Call& call, const api::GetVersusMatch& /*request*/) {
    return call.changeProfile([&call](Profile& profile) -> Reply<api::MatchAnswer> {
        PlayerData& player = profile.player;
        const std::optional<store::Match> open = store::findMatch(call.db, call.caller.userId);
        if (open && !hasExpired(*open, call.now)) {
            // Asking again during a match returns the same army and costs no energy; `load` marks
            // it as resumed.
            return api::MatchAnswer{.match_id = open->id, .data = open->opponent, .load = true};
        }
        if (!canEnterMatch(player, false)) return refuse(api::status::kRefused, "Not enough energy");

        // The old match must be settled first. The loss changes the score by which `arrangeMatch`
        // looks for rivals, and `closeMatch` names only the user, not a match.
        if (open) closeAsLost(call, player, *open);
        player.versusEnergy -= kVersusBattleEnergy;
        const store::Match match = arrangeMatch(call, player);
        return api::MatchAnswer{.match_id = store::openMatch(call.db, call.caller.userId, match),
                                .data = match.opponent};
    });
}

Reply<api::ScoreAnswer> serve(const Call& call, const api::EndVersusMatch& request) {
    if (const auto valid = checkStars(request.stars); !valid) return tl::unexpected(valid.error());
    const std::optional<store::Match> match = store::findMatch(call.db, call.caller.userId);
    // The id keeps a late report on an earlier match from settling the present one.
    if (!match || match->id != request.matchID) return refuse(api::status::kNotFound, "This is not your open match");

    return call.changeProfile([&](Profile& profile) -> Reply<api::ScoreAnswer> {
        PlayerData& player = profile.player;
        const int oldScore = player.versusScore;
        // A win reported after the time is up counts as a loss, as does an outcome other than
        // `win`. Stars matter only for a win.
        if (request.status == api::MatchOutcome::win && !hasExpired(*match, call.now)) {
            player.versusScore = scoreAfterWin(player, match->opponentScore, request.stars);
            store::closeMatch(call.db, call.caller.userId);
        } else {
            closeAsLost(call, player, *match);
        }
        return api::ScoreAnswer{.oldScore = oldScore, .newScore = player.versusScore};
    });
}

}  // namespace tarkon::server
