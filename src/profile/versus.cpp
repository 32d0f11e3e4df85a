/*
 * Maps the versus records to and from JSON, with one `describe` per record serving both
 * directions.
 */
#include "profile/versus.hpp"

#include "base/json.hpp"

namespace tarkon {
namespace {

// Keeps one list per group under the group's word, so the player's slots and an opponent's army
// share a layout.
template <class Entry>
void describeGroups(json::Node& node, SlotGroups<Entry>& groups) {
    for (const SlotGroup group : allOf<SlotGroup>()) node.field(wordOf(group), groups[group]);
}

}  // namespace

void describe(json::Node& node, VersusSlot& slot) {
    node.field("unit", slot.unit);
    node.field("general", slot.general);
    node.field("level", slot.level);
    node.field("science", slot.science);
    // These bounds hold for the player's own slots; an opponent's numbers are accepted here and
    // clamped in `versusParamsOf`.
    node.expect(slot.level >= 1 && slot.level <= kHighestSlotLevel, "no such level");
    node.expect(slot.science >= 1 && slot.science <= kHighestSlotScience, "no such science");
}

void describe(json::Node& node, VersusSlots& slots) {
    describeGroups(node, slots);
}

void describe(json::Node& node, OpponentUnit& unit) {
    node.field("unit", unit.unit);
    node.field("owner", unit.owner);
    node.field("general", unit.general);
    node.field("exp", unit.exp);
}

void describe(json::Node& node, Opponent& opponent) {
    describeGroups(node, opponent);
    node.field("generalData", opponent.generalData);
    node.field("info", opponent.info);
}

void describe(json::Node& node, VersusState& state) {
    std::string status(wordOf(state.status));
    node.field("status", status);
    // The status travels as a word, set from the state beforehand so that writing has its value.
    // On reading, an unknown word becomes `none` instead of an error.
    if (node.reading()) state.status = fromWord<MatchStatus>(status).value_or(MatchStatus::none);
    node.sparse("highlight", state.highlight);
    node.field("user_score", state.user_score);
    node.field("score_old", state.score_old);
    node.field("matchTime", state.matchTime);
    node.sparse("oldStamp", state.oldStamp);
    node.field("currentStamp", state.currentStamp);
    node.field("user_versus_energy", state.user_versus_energy);
}

}  // namespace tarkon
