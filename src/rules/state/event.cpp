/*
 * Maps a scenario's event table to and from JSON. Each `describe` serves both directions, and
 * `node.reading()` marks the steps that differ, mostly the creation of optional parts before they
 * are filled. An event is one flat object: its condition, popup and effects are handled by helpers
 * that all work on the same node. The event's kind has to be known before its effects, because it
 * decides how "units" is understood.
 */
#include "rules/state/event.hpp"

#include "base/json.hpp"
#include "rules/state/flag_set.hpp"

namespace tarkon {
namespace {

constexpr std::string_view kSpecialKey = "special";

/// A member that is a record of its own: {"localX", "localY"}.
void describeCellMember(json::Node& node, std::string_view name, std::optional<Cell>& cell) {
    // An unset cell writes no member at all. When reading, the cell is created inside the
    // callback, before it is dereferenced there.
    if (!node.reading() && !cell) return;
    node.member(name, [&cell](json::Node& entry) {
        if (entry.reading()) cell.emplace();
        describeCell(entry, "localX", "localY", *cell);
    });
}

void describeCondition(json::Node& node, EventCondition& condition) {
    describeCell(node, "localX", "localY", condition.cell);
    node.field("unitId", condition.unitId);
    // The unit id sits in a record of its own, {"unitId": n}, so the wrapper is written only if
    // there is an id to put in it.
    if (node.reading() || condition.addGeneral) {
        node.member("addGeneral", [&condition](json::Node& entry) { entry.required("unitId", condition.addGeneral); });
    }
    describeCellMember(node, "building", condition.building);
    describeCellMember(node, "buildUnit", condition.buildUnit);
    node.field("tonnage", condition.tonnage);
    node.field("check", condition.check);
}

/// The member "option", which two kinds of event also use for settings of their own.
struct OptionOf {
    ScenarioEvent& event;
};

void describe(json::Node& node, OptionOf& view) {
    ScenarioEvent& event = view.event;
    if (node.reading()) {
        // Reading creates the extras for every "option", even one that holds nothing but bridge or
        // alliance settings.
        if (!event.option) event.option.emplace();
        // One key stands for its whole group: "bridgeCoords" creates the bridge settings, after
        // which "bridgeOwner" is required too. "alliesMode" does the same for the alliance
        // settings.
        if (node.has("bridgeCoords")) event.bridges.emplace();
        if (node.has("alliesMode")) event.allies.emplace();
    }
    if (event.option) describe(node, *event.option);
    if (event.bridges) {
        node.required("bridgeCoords", event.bridges->bridgeCoords);
        node.required("bridgeOwner", event.bridges->bridgeOwner);
    }
    if (event.allies) {
        node.required("alliesMode", event.allies->alliesMode);
        node.required("nation", event.allies->nation);
        node.required("nationAdd", event.allies->nationAdd);
    }
}

void describePopup(json::Node& node, ScenarioEvent& event) {
    node.sparse("delay", event.delay);
    describe(node, event.panel);
    OptionOf option{event};
    // Three separate fields share this member, so when writing, any one of them is enough to
    // produce it.
    if (node.reading() || event.option || event.bridges || event.allies) node.field("option", option);

    // The word is derived from `turn` and not stored. A turn of 5 is written as "specialTyp":
    // "turn" with "turn": 5; when reading, "turn" is looked at only if the word asks for it.
    std::string specialTyp = event.turn ? "turn" : "";
    node.sparse("specialTyp", specialTyp);
    if (specialTyp == "turn") node.required("turn", event.turn);
}

void describeUnitEffects(json::Node& node, ScenarioEvent& event) {
    // The same key holds two different record types. `eventTyp` picks the list, so it must already
    // be set when this runs.
    if (event.eventTyp == EventTyp::changeUnit) {
        node.sparse("units", event.changes);
    } else {
        node.sparse("units", event.units);
    }
    node.field("nation", event.nation);
    node.field("changeMovementPoints", event.changeMovementPoints);
    describeFlagSet(node, "unit", event.unit);
    node.sparse("moralStatus", event.moralStatus, Moral::normal);
    // The default is the same 2 that the field starts with, so a left-out member and an untouched
    // field mean the same.
    node.sparse("moralCounter", event.moralCounter, NationMoral{}.moralCounter);
    node.field("moral", event.moral);
    node.field("unitStatus", event.unitStatus);
    describeFlagSet(node, "unitsDestroy", event.unitsDestroy);
}

/// A single event is read as a list of one.
void readEvents(json::Node& node, std::vector<ScenarioEvent>& events) {
    // An object with "eventTyp" is itself an event; anything else is taken as a list. Writing does
    // not use the short form, so a single event comes back out as a list.
    node.has("eventTyp") ? node.value(events.emplace_back()) : node.value(events);
}

}  // namespace

void describe(json::Node& node, EventCheck& check) {
    node.field("owner", check.owner);
    node.field("hp", check.hp);
}

void describe(json::Node& node, TonnageCondition& tonnage) {
    node.required("nation", tonnage.nation);
    node.required("amount", tonnage.amount);
}

void describe(json::Node& node, ShowField& field) {
    describeCell(node, "localX", "localY", field.cell);
    node.field("unitId", field.unitId);
    node.field("range", field.range);
    node.field("setVisible", field.setVisible);
    node.expect(field.cell || field.unitId, "needs a cell or a unit");
}

void describe(json::Node& node, RessourceGrant& grant) {
    node.required("nation", grant.nation);
    // The amounts are members of the grant itself, next to "nation".
    describe(node, grant.amounts);
}

void describe(json::Node& node, NationMoral& moral) {
    node.required("nation", moral.nation);
    node.field("moralStatus", moral.moralStatus);
    node.field("moralCounter", moral.moralCounter);
}

void describe(json::Node& node, UnitGrant& grant) {
    node.required("unitId", grant.unitId);
    node.sparse("attack", grant.attack);
    node.sparse("move", grant.move);
    node.field("movePoints", grant.movePoints);
}

void describe(json::Node& node, Surrender& surrender) {
    node.required("surrenderNation", surrender.surrenderNation);
    node.field("surrenderMode", surrender.surrenderMode);
}

void describe(json::Node& node, ChangeKI& change) {
    node.required("nation", change.nation);
    node.required("newMode", change.newMode);
}

void describe(json::Node& node, ScenarioEvent& event) {
    // Comes first because `describeUnitEffects` branches on it.
    node.required("eventTyp", event.eventTyp);
    // Files store the opposite of `taken`, so a local carries the value and is copied back only
    // when reading. A pending event leaves "status" out; a taken one writes false.
    bool pending = !event.taken;
    node.sparse("status", pending, true);
    if (node.reading()) event.taken = !pending;
    node.field("owner", event.owner);
    describeCondition(node, event.condition);
    describePopup(node, event);
    node.field("location", event.location);
    node.field("showField", event.showField);
    describeUnitEffects(node, event);
    node.field("ressources", event.ressources);
    node.sparse("removeRessources", event.removeRessources);
    node.field("surrender", event.surrender);
    node.field("changeKI", event.changeKI);
    node.sparse("tutorialStep", event.tutorialStep);
    node.field("typ", event.typ);
}

void describe(json::Node& node, EventTable& table) {
    if (node.reading()) {
        // Turn numbers and "special" are keys of the same object, so reading sorts them one by
        // one: "3" goes to `turns[3]`. The special key is tested first and is never converted to a
        // number.
        node.eachMember([&table](std::string_view key, json::Node& list) {
            readEvents(list, key == kSpecialKey ? table.special : table.turns[list.keyOf<int>(key)]);
        });
        return;
    }
    // Puts the numbered turns straight into the table's object, where the special list then joins
    // them.
    node.value(table.turns);
    node.sparse(kSpecialKey, table.special);
}

}  // namespace tarkon
