#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/api/account.hpp"
#include "profile/campaign.hpp"
#include "profile/player_data.hpp"
#include "server/store/database.hpp"

namespace tarkon::server {

/// All that the server keeps of one player's game: a row of `user_data`.
struct Profile {
    PlayerData player;
    api::CampaignProgress progress;
    std::map<std::string, std::vector<EventDoneEntry>> eventDone;  ///< By campaign key.
    std::int64_t season = 0;                                       ///< To which `versusScore` belongs.
    store::Time energyStamp = 0;                                   ///< Up to which `versusEnergy` has refilled.
};

namespace store {

std::optional<Profile> loadProfile(Database& db, std::string_view userId);

/// Creates or replaces the profile, except for its mail address.
void saveProfile(Database& db, std::string_view userId, const Profile& profile);

/// Deletes the profile with its address, coin log, own scores, pending code and open match.
void deleteProfile(Database& db, std::string_view userId);

/// Adds a line to the account's coin log, of which the newest `rowsKept` stay, and all since `keptSince`.
void addTransaction(Database& db, const api::InsertTransaction& line, Time now, Time keptSince, int rowsKept);
/// The account's lines since then.
int countTransactions(Database& db, std::string_view userId, Time since);

struct MailOwner {
    std::string userId;
    std::string mail;  ///< As it was linked; letter case does not tell addresses apart.
};

std::optional<MailOwner> findMailOwner(Database& db, std::string_view mail);

/// False when there is no such profile or the address belongs to another.
[[nodiscard]] bool linkMail(Database& db, std::string_view userId, std::string_view mail);
void unlinkMail(Database& db, std::string_view userId);

/// The accounts, other than `userId` and blocked ones, whose score lies within `reach` of `score`: a few, the nearest.
std::vector<std::string> findRivals(Database& db, std::string_view userId, int score, int reach);

}  // namespace store
}  // namespace tarkon::server
