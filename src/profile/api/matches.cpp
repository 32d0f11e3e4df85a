/*
 * Carries the versus army and its matches to and from JSON. The opponent's army is the special
 * case, since it is read in two shapes but written in one.
 */
#include "profile/api/matches.hpp"

namespace tarkon::api {
namespace {

/// The army as a text, either in place or wrapped as {"opponent": text}.
void describeOpponent(json::Node& node, Opponent& opponent) {
    // The wrapped shape is only understood when reading. Writing goes on to the line below and
    // puts the text in place, so an answer read wrapped is not written back that way.
    if (node.reading() && node.has("opponent")) return fieldAsText(node, "opponent", opponent);
    describeAsText(node, opponent);
}

}  // namespace

void describe(json::Node& node, SlotAnswer& answer) {
    // An answer without the army is refused here with a text of its own.
    node.expect(node.has("user_versus"), "user_versus is missing");
    fieldAsText(node, "user_versus", answer.user_versus);
    node.sparse("prestigeCost", answer.prestigeCost);
}

void describe(json::Node& node, UpgradeSlot& request) {
    node.field("userID", request.userID);
    node.required("slotGroup", request.action.slotGroup);
    node.required("slotId", request.action.slotId);
    node.required("slotTyp", request.action.slotTyp);
    node.field("generalId", request.action.generalId);
    node.field("unitId", request.action.unitId);
}

void describe(json::Node& node, CheckVersusMatch& request) {
    node.field("userID", request.userID);
}

void describe(json::Node& node, MatchAnswer& answer) {
    node.field("match_id", answer.match_id);
    node.member("data", [&answer](json::Node& at) { describeOpponent(at, answer.data); });
    // The flag becomes a word for the wire. On the way back only "load" sets it, so "new" and any
    // unknown word both give false.
    std::string word = answer.load ? "load" : "new";
    node.field("status", word);
    if (node.reading()) answer.load = word == "load";
}

void describe(json::Node& node, GetVersusMatch& request) {
    node.field("userID", request.userID);
}

void describe(json::Node& node, ScoreAnswer& answer) {
    node.field("oldScore", answer.oldScore);
    node.field("newScore", answer.newScore);
}

void describe(json::Node& node, EndVersusMatch& request) {
    node.field("userID", request.userID);
    // The struct starts with match 0 and `loose`. Both fields are required, so that a body without
    // them is not taken for a lost match.
    node.required("matchID", request.matchID);
    node.required("status", request.status);
    node.field("stars", request.stars);
}

}  // namespace tarkon::api
