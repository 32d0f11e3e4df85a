/*
 * Maps nations, terrains, ground covers and buildings to JSON, with one `describe` overload for
 * each. The same code serves both directions: members are passed by reference, and
 * `node.reading()` tells whether they are being filled or written out. Two local helpers build
 * keys from an enum word and a suffix, so that a set or a stock lies flat in its record. The
 * string literals are the file format: renaming a member leaves it alone, changing a literal does
 * not.
 */
#include "rules/state/tables.hpp"

#include "base/json.hpp"

namespace tarkon {
namespace {

// Spreads a set over one flag per kind: `tank` with the suffix "Durable" is the key "tankDurable".
// A set holds no bool to bind to, hence the local copy and the insert after reading. Nothing is
// erased, so a kind already in the set stays there; trains are skipped in both directions.
void describeKindFlags(json::Node& node, std::string_view suffix, std::set<UnitKind>& kinds) {
    for (const UnitKind kind : allOf<UnitKind>()) {
        if (kind == UnitKind::train) continue;
        bool flagged = kinds.contains(kind);
        node.sparse(fmt::format("{}{}", wordOf(kind), suffix), flagged);
        if (node.reading() && flagged) kinds.insert(kind);
    }
}

// Hands over `stock[currency]` in place, so there is no step back after reading as there is for
// the flags.
void describeAmounts(json::Node& node, std::string_view suffix, Stock& stock) {
    for (const Currency currency : allOf<Currency>()) {
        node.sparse(fmt::format("{}{}", wordOf(currency), suffix), stock[currency]);
    }
}

}  // namespace

void describeColour(json::Node& node, NationColour& colour) {
    node.sparse("r", colour.r);
    node.sparse("g", colour.g);
    node.sparse("b", colour.b);
    node.sparse("alpha", colour.alpha);
    node.sparse("borderAlpha", colour.borderAlpha);
}

void describe(json::Node& node, NationConfig& nation) {
    node.required("id", nation.id);
    node.required("name", nation.name);
    node.field("unitAssets", nation.unitAssets);
    node.field("soldier", nation.soldier);
    node.field("tank", nation.tank);
    node.field("artillery", nation.artillery);
    node.field("airfighter", nation.airfighter);
    node.field("bomber", nation.bomber);
    node.field("naval", nation.naval);
    // The nation is passed as its base class, so the colour lies beside "id" and "name" and not in
    // an object of its own.
    describeColour(node, nation);
    describeKindFlags(node, "Durable", nation.durable);
    describeKindFlags(node, "MassProduction", nation.massProduction);
}

// The class and the flags are taken independently: `typ` river does not set `river`.
void describe(json::Node& node, TerrainType& terrain) {
    node.required("id", terrain.id);
    node.required("typ", terrain.typ);
    node.required("tile", terrain.tile);
    node.required("moveCost", terrain.moveCost);
    node.sparse("trainMoveCost", terrain.trainMoveCost);
    node.sparse("attackBonus", terrain.attackBonus);
    node.sparse("defendBonus", terrain.defendBonus);
    node.sparse("addVisibilityRange", terrain.addVisibilityRange);
    node.sparse("water", terrain.water);
    node.sparse("transportShip", terrain.transportShip);
    node.sparse("river", terrain.river);
    node.sparse("bridge", terrain.bridge);
    node.sparse("city", terrain.city);
    node.sparse("damagedBridge", terrain.damagedBridge);
    node.sparse("forest", terrain.forest);
    node.sparse("hill", terrain.hill);
    node.sparse("mountain", terrain.mountain);
    node.sparse("railroad", terrain.railroad);
    node.sparse("road", terrain.road);
    node.sparse("palm", terrain.palm);
    node.sparse("trench", terrain.trench);
    node.sparse("urban", terrain.urban);
    node.sparse("showTile", terrain.showTile);
}

void describe(json::Node& node, GroundCoverType& cover) {
    node.required("id", cover.id);
    node.required("typ", cover.typ);
    node.sparse("gras", cover.gras);
    node.sparse("desert", cover.desert);
    node.sparse("ice", cover.ice);
    node.sparse("tundra", cover.tundra);
    node.sparse("beach", cover.beach);
}

void describe(json::Node& node, BuildingType& building) {
    node.required("id", building.id);
    node.sparse("name", building.name);
    // Both stocks share one record, and the suffix keeps them apart: gold is "goldCost" here and
    // "goldProd" below.
    describeAmounts(node, "Cost", building.cost);
    describeAmounts(node, "Prod", building.prod);
    // The extra argument repeats the initialiser in the header, as does the 1 for
    // `visibilityRange`; change both places together.
    node.sparse("recruit", building.recruit, true);
    node.sparse("visibilityRange", building.visibilityRange, 1);
    node.sparse("level", building.level);
    node.sparse("deploy", building.deploy);
    node.sparse("recruitSoldier", building.recruitSoldier);
    node.sparse("recruitTank", building.recruitTank);
    node.sparse("recruitAir", building.recruitAir);
    node.sparse("recruitNaval", building.recruitNaval);
    node.sparse("transportPlane", building.transportPlane);
}

}  // namespace tarkon
