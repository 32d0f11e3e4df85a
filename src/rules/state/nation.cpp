/*
 * Turns nation records into JSON and back with one set of functions for both directions;
 * node.reading() tells which one is running. A nation's stock, income, build levels and holdings
 * have no objects of their own in the file: their members lie flat in the nation's node, so the
 * names passed down from here must not clash.
 */
#include "rules/state/nation.hpp"

#include "base/json.hpp"

namespace tarkon {
namespace {

// The class name is the prefix that keeps four levels apart in one node: "tank" gives
// "tankUpgrade" and "tankHonor".
void describeBuildLevel(json::Node& node, const std::string& unitClass, BuildLevel& level) {
    node.sparse(unitClass + "Upgrade", level.upgrade);
    node.sparse(unitClass + "Honor", level.honor);
}

void describeHoldings(json::Node& node, Holdings& holdings) {
    node.sparse("land", holdings.land);
    node.sparse("cityLevel", holdings.cityLevel);
    node.sparse("factoryLevel", holdings.factoryLevel);
    node.sparse("airfieldLevel", holdings.airfieldLevel);
    node.sparse("harborLevel", holdings.harborLevel);
    node.sparse("depotLevel", holdings.depotLevel);
    node.sparse("otherLevel", holdings.otherLevel);
}

}  // namespace

void describe(json::Node& node, SideFactors& factors) {
    // The file order is allies first: [1.5, 0.5] reads as allies 1.5 and enemies 0.5. Starting
    // from the current factors gives writing its values.
    std::array pair = {factors.allies, factors.enemies};
    node.value(pair);
    if (node.reading()) factors = {pair[0], pair[1]};
}

void describe(json::Node& node, BuildEntry& entry) {
    node.field("turn", entry.turn);
    node.field("typ", entry.typ);
    node.sparse("artId", entry.artId);
    node.sparse("level", entry.level);
    // Passing the same node puts the stock's members beside "turn" and "typ".
    describe(node, entry.stock);
}

void describe(json::Node& node, NationState& nation) {
    describe(node, nation.stock);
    node.field("goldProd", nation.prod.gold);
    node.field("materialProd", nation.prod.material);
    node.field("supplyProd", nation.prod.supply);
    node.field("KI", nation.KI);
    node.field("status", nation.status);
    node.field("allies", nation.allies);
    node.field("enemies", nation.enemies);
    node.required("alliance", nation.alliance);
    node.field("conquer", nation.conquer);
    node.field("static", nation.isStatic);
    node.field("side", nation.side);
    describeBuildLevel(node, "soldier", nation.soldier);
    describeBuildLevel(node, "tank", nation.tank);
    describeBuildLevel(node, "air", nation.air);
    describeBuildLevel(node, "naval", nation.naval);
    node.field("generalModi", nation.generalModi);
    node.field("expModi", nation.expModi);
    // Writing skips a colour equal to a default one. Reading must always look, since the colour is
    // still unset then.
    if (node.reading() || nation.colour != NationColour{}) describeColour(node, nation.colour);
    describeHoldings(node, nation.holdings);
    node.sparse("lastBuild", nation.lastBuild);
}

}  // namespace tarkon
