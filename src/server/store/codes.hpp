#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/api/account.hpp"
#include "server/store/database.hpp"

/// The verification codes that are on their way, one for each account.
namespace tarkon::server::store {

struct PendingCode {
    std::string userId;       ///< The account that the code acts on.
    std::string requesterId;  ///< The account that may enter it.
    std::string mail;
    api::SecureTyp typ = api::SecureTyp::link;
    std::string digest;
    Time expires = 0;
    int wrongTries = 0;
};

/// Replaces the account's pending code.
void storeCode(Database& db, const PendingCode& code);
std::optional<PendingCode> findCode(Database& db, std::string_view requesterId, std::string_view mail);
void countWrongTry(Database& db, std::string_view userId);
void deleteCode(Database& db, std::string_view userId);

/// Forgets the mails sent before `since`, and counts the later ones for this requester or to this address.
int countMails(Database& db, std::string_view requesterId, std::string_view mail, Time since);
void noteMail(Database& db, std::string_view requesterId, std::string_view mail, Time now);

}  // namespace tarkon::server::store
