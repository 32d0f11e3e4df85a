/*
 * Carries the account and profile messages to and from JSON, with one `describe` per message, and
 * turns the login answer into the player's profile. The same `describe` serves both directions,
 * and where the two differ it asks `node.reading()`. `UserDataAnswer` is the large case: balances
 * that stand beside `user_basic` are folded into it, and its records are held to the bounds.
 * `makePlayerData` then builds the profile from the filled answer.
 */
#include "profile/api/account.hpp"

#include "profile/api/bounds.hpp"

namespace tarkon::api {
namespace {

/// A number that counts as set from 1 on.
void describeBlocked(json::Node& node, bool& blocked) {
    // The flag travels as a number: true is written as 1, while 1 or 2 reads as true and 0 or -1
    // as false.
    int number = blocked ? 1 : 0;
    node.field("user_blocked", number);
    if (node.reading()) blocked = number >= 1;
}

/// Only true and "true" count.
void describeReview(json::Node& node, bool& review) {
    // Writing, and reading a real boolean, need no conversion. For other kinds `word` stays empty
    // unless the node is text, so the number 1 reads as false and replaces what `review` held.
    if (!node.reading() || node.kind() == json::Kind::boolean) return node.value(review);
    std::string word;
    if (node.kind() == json::Kind::text) node.value(word);
    review = word == "true";
}

// Finds the catalogue entry by the general's `pic` and overwrites four fields; the rest of the
// record stays the player's own. Without an entry the record is left as it was.
void refreshFromCatalogue(GeneralRecord& general, const GeneralSpecs& npcGeneral) {
    const auto person = npcGeneral.find(GeneralId(general.pic));
    if (person == npcGeneral.end()) return;
    general.country = person->second.country;
    general.name = person->second.name;
    general.birth = person->second.birth;
    general.town = person->second.town;
}

template <class Request>
void describeCredentials(json::Node& node, Request& request) {
    node.required("username", request.username);
    node.required("password", request.password);
}

}  // namespace

// Expects an answer that has been read in full, because coins and the other balances are taken
// from `user_basic`. The generals are refreshed last, from the catalogue that `player` now holds.
PlayerData makePlayerData(const UserDataAnswer& answer, std::int64_t now) {
    PlayerData player{.basic = answer.user_basic,
                      .userGeneral = answer.user_userGeneral,
                      .versus = answer.user_versus,
                      .slotVersusMax = answer.slotVersusMax,
                      .versusScore = answer.versus_score,
                      .versusEnergy = answer.user_versus_energy,
                      .npcGeneral = answer.npcGeneral,
                      .gameReviewMode = answer.game_review,
                      .token = answer.user_token};
    // Turns a moment into the seconds left: a restart at 1000 with `now` at 940 gives 60, and one
    // already past gives a negative number. Without a restart `versusTime` keeps its initial
    // value.
    if (answer.restart_versus) player.versusTime = *answer.restart_versus - now;
    for (GeneralRecord& general : player.userGeneral) refreshFromCatalogue(general, player.npcGeneral);
    return player;
}

void describe(json::Node& node, SessionAnswer& answer) {
    node.required("user_id", answer.user_id);
    node.required("session", answer.session);
}

void describe(json::Node& node, CreateUser& request) {
    describeCredentials(node, request);
}

void describe(json::Node& node, LoginUser& request) {
    describeCredentials(node, request);
}

void describe(json::Node& node, UserAnswer& answer) {
    node.field("user_id", answer.user_id);
    node.required("username", answer.username);
    node.field("password", answer.password);
}

void describe(json::Node& node, GetUser& request) {
    node.required("user_id", request.user_id);
}

void describe(json::Node& /*node*/, AppOpened& /*request*/) {}

void describe(json::Node& node, UserDataAnswer& answer) {
    PlayerBasic& basic = answer.user_basic;
    node.field("user_id", answer.user_id);
    describeBlocked(node, answer.user_blocked);
    // Has to come before the balances below, since they go into the same `basic`: with 50 coins in
    // this text and 70 in `user_coins`, 70 remains.
    fieldAsText(node, "user_basic", basic);
    node.field("user_coins", basic.coins);
    node.field("user_exp", basic.exp);
    node.field("user_science", basic.science);
    node.field("user_premium", basic.premium);
    // Drops an address that came in with `user_basic`, so that after reading only `user_mail`
    // decides whether there is one. When writing, the address must stay for the next line.
    if (node.reading()) basic.mail.reset();
    node.field("user_mail", basic.mail);
    fieldAsText(node, "user_userGeneral", answer.user_userGeneral);
    fieldAsText(node, "user_scenario", answer.user_scenario);
    node.field("user_token", answer.user_token);
    fieldAsText(node, "user_versus", answer.user_versus);
    fieldAsText(node, "slotVersusMax", answer.slotVersusMax);
    node.field("versus_score", answer.versus_score);
    node.field("user_versus_energy", answer.user_versus_energy);
    node.field("restart_versus", answer.restart_versus);
    node.member("game_review", [&answer](json::Node& at) { describeReview(at, answer.game_review); });
    node.field("game_version", answer.game_version);
    node.field("maintanance_from", answer.maintanance_from);
    node.field("maintanance_to", answer.maintanance_to);
    node.sparse("npcGeneral", answer.npcGeneral);
    node.sparse("unitConfig", answer.unitConfig);
    // Comes last because it examines the generals, the catalogue and the research levels filled in
    // above.
    refuseBeyondBounds(node, answer.user_userGeneral, answer.npcGeneral, basic.research);
}

void describe(json::Node& node, GetUserData& request) {
    // A bare value, not an object, so a second field could not join it without changing the shape
    // of the body.
    node.value(request.userID);
}

void describe(json::Node& node, InitData& request) {
    node.field("userID", request.userID);
    node.field("language", request.language);
}

void describe(json::Node& node, ResetAccount& request) {
    node.value(request.userID);
}

void describe(json::Node& node, UpdateUserBasic& request) {
    node.field("userID", request.userID);
    node.field("token", request.token);
    node.required("basic", request.basic);
}

void describe(json::Node& node, InsertTransaction& request) {
    node.field("userID", request.userID);
    node.field("art", request.art);
    node.field("oldCoins", request.oldCoins);
    node.field("costCoins", request.costCoins);
    node.field("newCoins", request.newCoins);
}

void describe(json::Node& node, SecureCodeAnswer& answer) {
    if (node.reading()) {
        // The kind alone decides: any number means that the address is in use, any other kind that
        // it is not. The value itself is not looked at.
        answer.addressInUse = node.kind() == json::Kind::number;
    } else if (int one = 1; answer.addressInUse) {
        node.value(one);
    } else {
        bool sent = true;
        node.field("sent", sent);
    }
}

void describe(json::Node& node, InsertSecureCode& request) {
    node.field("userID", request.userID);
    node.required("secureMail", request.secureMail);
    // `secureTyp` starts as `link`, so a body without it must not pass as a wish to link.
    node.required("secureTyp", request.secureTyp);
}

void describe(json::Node& node, VerifyAnswer& answer) {
    node.required("typ", answer.typ);
    node.sparse("user_id", answer.user_id);
}

void describe(json::Node& node, VerifyAccount& request) {
    node.required("mail", request.mail);
    node.required("code", request.code);
}

void describe(json::Node& node, GetChangeLog& request) {
    node.field("version", request.version);
}

}  // namespace tarkon::api
