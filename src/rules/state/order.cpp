/*
 * Converts computer orders, their chase targets and the goal counts to and from JSON. An order can
 * hold an earlier order, which is stored nested under "oldTarget".
 */
#include "rules/state/order.hpp"

#include "base/json.hpp"

namespace tarkon {

void describe(json::Node& node, ChoiceCounts& counts) {
    node.sparse("unit", counts.unit);
    node.sparse("building", counts.building);
}

void describe(json::Node& node, Quarry& quarry) {
    node.field("enemyId", quarry.enemyId);
    node.field("enemyArtId", quarry.enemyArtId);
    node.sparse("target", quarry.target);
    node.sparse("important", quarry.important);
}

void describe(json::Node& node, UnitOrder& order) {
    node.sparse("art", order.art);
    describeCell(node, "targetX", "targetY", order.target);
    describeCell(node, "originX", "originY", order.origin);
    describeCell(node, "alternativeX", "alternativeY", order.alternative);
    node.sparse("prio", order.prio);
    node.sparse("prioPoints", order.prioPoints);
    node.sparse("special", order.special);
    node.sparse("swapTarget", order.swapTarget);
    node.sparse("breakthrough", order.breakthrough);
    // Reading has to create the inner order first, so that the next line has an object to fill. An
    // order without the member leaves the box empty, which ends the chain.
    if (node.reading() && node.has("oldTarget")) order.oldTarget = UnitOrder{};
    if (order.oldTarget) node.field("oldTarget", *order.oldTarget);
}

}  // namespace tarkon
