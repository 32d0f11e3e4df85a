/*
 * These requests create, read, reset and adjust the caller's profile, and keep the coin log.
 * `InitData` and `ResetAccount` share `createProfile`, so a reset account starts with the same
 * contents as a new English one. `GetUserData` gathers the profile, the caller's state and the
 * server settings into the one answer from which the client starts. The coin log is limited by the
 * length of a line and by the number of lines in an hour.
 */
#include "server/ladder.hpp"
#include "server/methods/methods.hpp"
#include "server/new_profile.hpp"

namespace tarkon::server {
namespace {

constexpr store::Time kHour = 60 * 60;

void createProfile(const Call& call, Language language) {
    store::saveProfile(call.db, call.caller.userId, newProfile(call.content.catalogue(), language, call.now));
}

}  // namespace

Reply<api::Done> serve(const Call& call, const api::AppOpened& /*request*/) {
    store::noteAppOpened(call.db, call.caller.userId, call.now);
    return {};
}

Reply<api::UserDataAnswer> serve(const Call& call, const api::GetUserData& /*request*/) {
    // The answer is built only when the profile was loaded; otherwise the error passes through
    // `map` unchanged. The token is therefore not renewed for a caller without a profile.
    return call.profile().map([&call](const Profile& profile) {
        const PlayerData& player = profile.player;
        const Settings& settings = call.settings;
        api::UserDataAnswer answer{.user_id = call.caller.userId,
                                   .user_blocked = call.caller.blocked,
                                   .user_basic = player.basic,
                                   .user_userGeneral = player.userGeneral,
                                   .user_scenario = profile.progress,
                                   .user_token = store::renewToken(call.db, call.caller.device),
                                   .user_versus = player.versus,
                                   .slotVersusMax = player.slotVersusMax,
                                   .versus_score = player.versusScore,
                                   .user_versus_energy = player.versusEnergy,
                                   .restart_versus = nextSeasonStart(call.now),
                                   .game_review = settings.reviewMode,
                                   .game_version = settings.gameVersion};
        // An end time of 0 means that no maintenance is planned, and both times then keep their
        // defaults. A start time alone is not sent.
        if (settings.maintenanceTo > 0) {
            answer.maintanance_from = settings.maintenanceFrom;
            answer.maintanance_to = settings.maintenanceTo;
        }
        return answer;
    });
}

Reply<api::Done> serve(const Call& call, const api::InitData& request) {
    // Without this check a repeated request would replace the player's progress with a fresh
    // profile.
    if (call.profile()) return refuse(api::status::kRefused, "The account has a profile already");
    // Only the exact text "de" selects German; "DE" or "de-AT" gives English.
    createProfile(call, request.language == "de" ? Language::german : Language::english);
    return {};
}

Reply<api::Done> serve(const Call& call, const api::ResetAccount& /*request*/) {
    store::deleteProfile(call.db, call.caller.userId);
    // Devices that still show the old profile have to log in again.
    store::dropTokens(call.db, call.caller.userId);
    // The language of the old profile is not carried over, and the request's content is not used.
    createProfile(call, Language::english);
    return {};
}

Reply<api::Done> serve(const Call& call, const api::UpdateUserBasic& request) {
    return call.changeProfile([&](Profile& profile) {
        // The basic data sent by the client is not assigned as a whole: `adoptSettings` decides
        // what the profile takes from it.
        call.adoptSettings(profile.player.basic, request.basic);
        return Reply<api::Done>();
    });
}

Reply<api::Done> serve(const Call& call, const api::InsertTransaction& request) {
    const Limits& limits = call.settings.limits;
    // The size is unsigned and the limit may be signed, so `std::cmp_greater` compares them by
    // value, without a conversion that would turn a negative limit into a huge one. A line of
    // exactly the permitted length passes.
    if (std::cmp_greater(request.art.size(), limits.coinLogLineLength)) {
        return refuse(api::status::kBadRequest, "The description is too long");
    }
    // The hour is counted back from now, not from the full hour. With a limit of 20, the line
    // after the twentieth is refused until older ones fall out of the window.
    if (store::countTransactions(call.db, call.caller.userId, call.now - kHour) >= limits.coinLogLinesPerHour) {
        return refuse(api::status::kTooManyRequests, "Too many lines for the coin log; try again later");
    }
    // The lines of the last hour stay, so that they can be counted.
    store::addTransaction(call.db, request, call.now, call.now - kHour, limits.coinLogRowsKept);
    return {};
}

Reply<api::ChangeLogAnswer> serve(const Call& call, const api::GetChangeLog& request) {
    // The answer comes from the loaded content alone and needs no profile.
    return call.content.changeLog(request.version);
}

}  // namespace tarkon::server
