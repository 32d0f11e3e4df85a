#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "profile/api/reply.hpp"
#include "profile/player_data.hpp"
#include "rules/state/unit_spec.hpp"

/// Accounts, the login and the profile as a whole.
namespace tarkon::api {

struct SessionAnswer {
    std::string user_id;
    std::string session;
};

struct CreateUser {
    static constexpr std::string_view kPath = "/users/create";
    using Answer = SessionAnswer;

    std::string username;
    std::string password;
};

struct LoginUser {
    static constexpr std::string_view kPath = "/users/login";
    using Answer = SessionAnswer;

    std::string username;
    std::string password;
};

struct UserAnswer {
    std::string user_id;
    std::string username;

    /// Once, after a verified "login" code: a new password of that account for this device.
    std::optional<std::string> password;
};

struct GetUser {
    static constexpr std::string_view kPath = "/users/get";
    using Answer = UserAnswer;

    std::string user_id;
};

struct AppOpened {
    static constexpr std::string_view kPath = "/analytics/appOpened";
    using Answer = Done;
};

/// Best stars by campaign key (for conquest: by map) and map key. A map with several nations has "_NATION" appended.
using CampaignProgress = std::map<std::string, std::map<std::string, int>>;

struct UserDataAnswer {
    std::string user_id;
    bool user_blocked = false;

    /// Complete: `user_coins`, `user_exp`, `user_science`, `user_premium` and `user_mail` are part of it.
    PlayerBasic user_basic;
    std::vector<GeneralRecord> user_userGeneral;
    CampaignProgress user_scenario;
    std::string user_token;

    VersusSlots user_versus;
    int slotVersusMax = 0;
    int versus_score = 0;
    int user_versus_energy = 0;
    std::optional<std::int64_t> restart_versus;

    bool game_review = false;
    std::string game_version;
    std::optional<std::int64_t> maintanance_from;
    std::optional<std::int64_t> maintanance_to;

    GeneralSpecs npcGeneral;
    UnitSpecs unitConfig;
};

/// The profile of a login at `now` (seconds of the epoch), its generals refreshed from the catalogue.
PlayerData makePlayerData(const UserDataAnswer& answer, std::int64_t now);

/// Gives this device a new token. Fails with `kNoData` until `InitData` has been called.
struct GetUserData {
    static constexpr std::string_view kPath = "/api/tarkonVosk/getUserData";
    using Answer = UserDataAnswer;

    std::string userID;  ///< The whole body.
};

struct InitData {
    static constexpr std::string_view kPath = "/api/tarkonVosk/initData";
    using Answer = Done;

    std::string userID;
    std::string language;  ///< The device's country code in lower case.
};

struct ResetAccount {
    static constexpr std::string_view kPath = "/api/tarkonVosk/resetAccount";
    using Answer = Done;

    std::string userID;  ///< The whole body.
};

/// The server takes the `PlayerSettings`, and of the rest only rising years and, in review mode, `debug`.
struct UpdateUserBasic {
    static constexpr std::string_view kPath = "/api/tarkonVosk/updateUserBasic";
    using Answer = Done;

    std::string userID;
    std::string token;
    PlayerBasic basic;
};

/// A line for the coin log. It moves no coins.
struct InsertTransaction {
    static constexpr std::string_view kPath = "/api/tarkonVosk/insertTransaction";
    using Answer = Done;

    std::string userID;
    std::string art = "none";
    int oldCoins = 0;
    int costCoins = 0;
    int newCoins = 0;
};

enum class SecureTyp { link, login, unlink };
constexpr auto wordsOf(SecureTyp) {
    return words("register", "login", "delete");
}

struct SecureCodeAnswer {
    /// The address is linked to an account already, and no code was sent. It travels as the number 1.
    bool addressInUse = false;
};

struct InsertSecureCode {
    static constexpr std::string_view kPath = "/api/tarkonVosk/insertSecureCode";
    using Answer = SecureCodeAnswer;

    std::string userID;
    std::string secureMail;
    SecureTyp secureTyp = SecureTyp::link;
};

struct VerifyAnswer {
    SecureTyp typ = SecureTyp::link;
    std::string user_id;  ///< For `login`: the account to ask `GetUser` for.
};

/// Only the account that asked for a code can use it.
struct VerifyAccount {
    static constexpr std::string_view kPath = "/api/tarkonVosk/verifyAccount";
    using Answer = VerifyAnswer;

    std::string mail;
    std::string code;  ///< "123 456"
};

/// Lines by language code, "de-DE". A line that begins with "*" is a heading, with "-" a bullet.
using ChangeLogAnswer = std::map<std::string, std::vector<std::string>>;

/// The changes of that version and all before it, newest first.
struct GetChangeLog {
    static constexpr std::string_view kPath = "/api/tarkonVosk/getChangeLog";
    using Answer = ChangeLogAnswer;

    std::string version;  ///< "1_2_7_02"
};

void describe(json::Node& node, SessionAnswer& answer);
void describe(json::Node& node, CreateUser& request);
void describe(json::Node& node, LoginUser& request);
void describe(json::Node& node, UserAnswer& answer);
void describe(json::Node& node, GetUser& request);
void describe(json::Node& node, AppOpened& request);
void describe(json::Node& node, UserDataAnswer& answer);
void describe(json::Node& node, GetUserData& request);
void describe(json::Node& node, InitData& request);
void describe(json::Node& node, ResetAccount& request);
void describe(json::Node& node, UpdateUserBasic& request);
void describe(json::Node& node, InsertTransaction& request);
void describe(json::Node& node, SecureCodeAnswer& answer);
void describe(json::Node& node, InsertSecureCode& request);
void describe(json::Node& node, VerifyAnswer& answer);
void describe(json::Node& node, VerifyAccount& request);
void describe(json::Node& node, GetChangeLog& request);

}  // namespace tarkon::api
