#pragma once

#include <string_view>
#include <type_traits>

#include "base/random.hpp"
#include "profile/api/reply.hpp"
#include "server/content.hpp"
#include "server/data_folder.hpp"
#include "server/store/accounts.hpp"
#include "server/store/profiles.hpp"

namespace tarkon::server {

using api::refuse;
using api::Reply;

inline constexpr std::string_view kNotYourAccount = "This is not your account";

/// One authenticated request, on the database thread and inside its transaction. A method checks first and writes last:
/// what it has written stays, also when it then refuses.
struct Call {
    store::Database& db;
    const store::Caller& caller;
    const Settings& settings;
    const Content& content;
    Random& random;
    store::Time now;

    /// The caller's profile as of now.
    [[nodiscard]] Reply<Profile> profile() const;

    /// Hands the caller's profile to `change`, which returns a `Reply`, and stores it if that is an answer.
    template <class Change>
    std::invoke_result_t<Change, Profile&> changeProfile(Change change) const {
        Reply<Profile> loaded = profile();
        if (!loaded) return tl::unexpected(loaded.error());
        auto reply = change(*loaded);
        if (reply) store::saveProfile(db, caller.userId, *loaded);
        return reply;
    }

    /// Takes from a basic record of the device's what the device may decide: not its balances, research or year.
    void adoptSettings(PlayerBasic& stored, const PlayerBasic& sent) const;
};

/// A rule's failure as the refusal of a request.
template <class Value>
Reply<Value> orRefusal(Result<Value> outcome) {
    return std::move(outcome).map_error(
        [](const std::string& why) { return refuse(api::status::kRefused, why).value(); });
}

Reply<void> checkStars(int stars);

}  // namespace tarkon::server
