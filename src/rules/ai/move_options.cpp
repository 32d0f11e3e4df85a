/*
 * Answers two questions for the computer's units: on which cells one can stop this round, and from
 * which cell it should attack or land. Both functions let the path search price the cells and
 * filter them by occupancy and by the terrain helpers. Neither changes the battle, and both read
 * the unit's cell unchecked, so the unit must stand on the map.
 */
#include "rules/ai/move_options.hpp"

#include <algorithm>

#include "rules/map/dijkstra.hpp"
#include "rules/map/rings.hpp"

namespace tarkon::KIHelper {
namespace {

constexpr int kLongestFiringDistance = 3;
constexpr int kLandingDistance = 3;
constexpr int kDearestApproach = 10'000;

bool isNavigable(const TerrainType& terrain) {
    return terrain.isSea() || terrain.tile == "Harbor";
}

// The tile is tested before the type, so "Water" is refused even to a carrier that crosses rivers.
bool troopsMayStopOn(const UnitSpec& carrier, const HexField& field) {
    if (field.terrain->tile == "Water") return false;
    if (field.typ == TerrainTyp::river) return carrier.crossRiver;
    return field.typ != TerrainTyp::mountain || carrier.crossMountain;
}

bool mayStopOn(const UnitSpec& carrier, const HexField& field) {
    switch (carrier.unit) {
        case UnitKind::air: return true;
        case UnitKind::train: return field.terrain->railroad;
        case UnitKind::naval:
            // A troop ship may also stop on land, but only where its own river and mountain flags
            // allow it.
            return isNavigable(*field.terrain) ||
                   (carrier.artId == unit_type::kShip && troopsMayStopOn(carrier, field));
        default: return troopsMayStopOn(carrier, field);
    }
}

// A harbor tile counts as navigable here too, so warships may fire from it and land troops may
// not.
bool suitsForFiring(const Battle& battle, const UnitRecord& unit, Cell cell) {
    const UnitKind kind = battle.baseType(unit).unit;
    const bool warship = kind == UnitKind::naval && unit.transport != unit_type::kShip;
    return kind == UnitKind::air || isNavigable(*battle.MapData[cell].terrain) == warship;
}

}  // namespace

std::vector<Cell> KIshowMoveOptions(const Battle& battle, const UnitRecord& unit) {
    if (!unit.move || !unit.order.target) return {};
    auto reach = dijkstra::flood(battle, unit, *unit.cell, {.toward = unit.order.target});
    std::ranges::stable_sort(reach, {}, &dijkstra::PathStep::totalMovePoints);

    const UnitSpec& carrier = battle.carrier(unit);
    std::vector<Cell> possibleMoves;
    for (const dijkstra::PathStep& step : reach) {
        const HexField& field = battle.MapData[step.cell];
        if (field.unit == 0 && step.moveCost >= 0 && mayStopOn(carrier, field)) possibleMoves.push_back(step.cell);
    }
    return possibleMoves;
}

std::optional<Cell> findFiringCell(const Battle& battle, const UnitRecord& unit, Cell target) {
    const int reach = highestRing(battle.baseType(unit).attackRadius);
    if (reach == 0) return std::nullopt;
    // The ring is exact, not an upper limit: a reach of 5 gives ring 3, a reach of 2 gives ring 2,
    // and cells nearer to the target are not considered.
    const int ring = unit.transport == unit_type::kShip ? kLandingDistance : std::min(reach, kLongestFiringDistance);

    std::vector<Cell> candidates;
    for (const RingEntry& entry : getNeighborHex(battle.MapData, target, ring, ring)) {
        if (battle.MapData[entry.cell].unit == 0) candidates.push_back(entry.cell);
    }

    std::optional<Cell> choice;
    int lowest = kDearestApproach;
    for (const auto& end : dijkstra::pathEnds(battle, unit, *unit.cell, candidates)) {
        if (!end || end->totalMovePoints >= lowest) continue;
        lowest = end->totalMovePoints;  // also when the cell does not suit
        if (suitsForFiring(battle, unit, end->cell)) choice = end->cell;
    }
    return choice;
}

}  // namespace tarkon::KIHelper
