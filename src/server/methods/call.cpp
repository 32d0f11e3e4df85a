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

    // The year opens research and maps, and only a recorded result raises it. The device marks up to which year it
    // has shown the player the new units.
    stored.promotionYear =
        std::clamp(sent.promotionYear, stored.promotionYear, std::max(stored.promotionYear, stored.year));
}

Reply<void> checkStars(int stars) {
    if (stars < 0 || stars > kMaxStars) return refuse(api::status::kBadRequest, "Stars lie from 0 to 6");
    return {};
}

}  // namespace tarkon::server
