#include "server/methods/call.hpp"

#include <algorithm>

#include "server/ladder.hpp"

namespace tarkon::server {

Reply<Profile> Call::profile() const {
    std::optional<Profile> stored = store::loadProfile(db, caller.userId);
    if (!stored) return refuse(api::status::kFailed, api::kNoData);
    catchUp(*stored, now);
    return std::move(*stored);
}

void Call::adoptSettings(PlayerBasic& stored, const PlayerBasic& sent) const {
    const std::optional<Language> language = sent.language ? sent.language : stored.language;
    static_cast<PlayerSettings&>(stored) = sent;
    stored.language = language;
    stored.tutorial = stored.tutorial && sent.tutorial;
    if (settings.reviewMode) stored.debug = sent.debug;

    for (const auto date : {&PlayerBasic::year, &PlayerBasic::promotionYear}) {
        if (sent.*date <= stored.*date) continue;
        stored.*date = std::max(stored.*date, std::min(sent.*date, content.latestScenarioYear()));
    }
}

Reply<void> checkStars(int stars) {
    if (stars < 0 || stars > kMaxStars) return refuse(api::status::kBadRequest, "Stars lie from 0 to 6");
    return {};
}

}  // namespace tarkon::server
