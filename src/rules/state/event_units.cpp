/*
 * Maps the unit entries of scenario events to and from JSON: units to place, changes to existing
 * units, and movement point changes. The same functions read and write, so the order of their
 * lines matters where one member supplies the default of another or decides whether others are
 * read.
 */
#include "rules/state/event_units.hpp"

#include "base/json.hpp"

namespace tarkon {

void describe(json::Node& node, DelayedCell& place) {
    describeCell(node, "localX", "localY", place.cell);
    node.sparse("delay", place.delay);
}

void describe(json::Node& node, EventUnitSpawn& spawn) {
    describeCell(node, "localX", "localY", spawn.cell);
    node.required("artId", spawn.artId);
    // Set between the two members so that a unit without "transport" is carried as its own type:
    // `artId` 12 alone gives `transport` 12.
    if (node.reading()) spawn.transport = spawn.artId;
    node.field("transport", spawn.transport);
    node.required("owner", spawn.owner);
    node.field("general", spawn.general);
    node.field("honor", spawn.honor);
    node.sparse("order", spawn.order);
    node.sparse("special", spawn.special);
    node.field("load", spawn.load);
    node.sparse("doNotConquer", spawn.doNotConquer);
    node.sparse("target", spawn.target);
    node.sparse("important", spawn.important);
    node.field("moveTo", spawn.moveTo);
    node.sparse("movementPointsReset", spawn.movementPointsReset);
    node.field("unitDelay", spawn.unitDelay);
    // "delay" is a second name accepted when reading. It comes after "unitDelay" and so wins if
    // both are present; writing uses "unitDelay" alone.
    if (node.reading()) node.field("delay", spawn.unitDelay);
    node.sparse("doNotGoToUnit", spawn.doNotGoToUnit);
}

void describe(json::Node& node, ChangeValue& change) {
    node.sparse("target", change.target);
    node.field("hidden", change.hidden);
    node.field("special", change.special);
    node.sparse("isInvisible", change.isInvisible);
    node.field("movePoints", change.movePoints);
    node.field("owner", change.owner);
    node.field("hp", change.hp);
}

void describe(json::Node& node, EventUnitChange& change) {
    node.field("id", change.id);
    node.field("changeOrder", change.changeOrder);
    node.sparse("resetOrder", change.resetOrder);
    node.field("changeValue", change.changeValue);

    // The unit to create stands in the entry itself, behind a flag.
    bool create = change.create.has_value();
    node.sparse("create", create);
    // The flag must be read before this, since it alone decides whether the spawn exists. Without
    // it, spawn members in the entry are not read.
    if (node.reading() && create) change.create.emplace();
    if (change.create) describe(node, *change.create);
}

void describe(json::Node& node, ChangeMovementPoints& change) {
    node.required("amount", change.amount);
    node.field("unit", change.unit);
    node.sparse("vehicle", change.vehicle);
}

}  // namespace tarkon
