#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/store/database.hpp"

/// Accounts and the devices that may use them. Sessions and tokens are stored only as digests.
namespace tarkon::server::store {

/// One password of an account. Moving an account to another device adds one and leaves the others valid.
using DeviceId = std::int64_t;

struct Account {
    std::string userId;
    std::string username;
    std::string salt;  ///< Of all its passwords, so that a login costs one hash.
};

/// Who stands behind a session.
struct Caller {
    std::string userId;
    DeviceId device = 0;
    std::string tokenDigest;
    bool blocked = false;

    [[nodiscard]] bool holdsToken(std::string_view token) const;
};

/// False when the name is taken.
[[nodiscard]] bool addAccount(Database& db, const Account& account, Time now);
std::optional<Account> accountNamed(Database& db, std::string_view username);
std::optional<Account> accountWithId(Database& db, std::string_view userId);
void noteAppOpened(Database& db, std::string_view userId, Time now);

DeviceId addDevice(Database& db, std::string_view userId, std::string_view passwordHash);
std::optional<DeviceId> findDevice(Database& db, std::string_view userId, std::string_view passwordHash);

/// Returns the new session. The device's oldest ones end.
std::string openSession(Database& db, DeviceId device);
std::optional<Caller> findCaller(Database& db, std::string_view session);

/// Returns the device's new token, which replaces its earlier one.
std::string renewToken(Database& db, DeviceId device);
void dropTokens(Database& db, std::string_view userId);

/// Lets a device ask once, until `expires`, for a password of that account.
void grantLogin(Database& db, DeviceId device, std::string_view userId, Time expires);
[[nodiscard]] bool useLoginGrant(Database& db, DeviceId device, std::string_view userId, Time now);

}  // namespace tarkon::server::store
