/*
 * Rates the cells around a unit in one pass over the ring list. Ring 1 is judged by the unit's own
 * movement rules; further out, each cell takes the points and the path of an entry rated earlier
 * in the list and pays its own move cost. The list therefore has to be worked through in order.
 * Detours are not searched for, so a negative result does not prove that a cell is out of reach.
 */
#include "rules/map/ring_costs.hpp"

#include <array>
#include <string_view>

namespace tarkon {
namespace {

// Below zero like any cell that costs more than the unit has, so readers need to test only the
// sign.
constexpr double kImpassable = -1;
constexpr std::array<std::string_view, 5> kRiverTiles = {"River", "Forest/Hill/River", "Forest/River", "River/Hill",
                                                         "River/Mountain"};
// "River/Mountain" stands in both lists, so a ground unit needs `crossRiver` as well as
// `crossMountain` to enter it.
constexpr std::array<std::string_view, 2> kMountainTiles = {"Mountain", "River/Mountain"};

bool isHarbour(const HexField& field) {
    return field.terrain->tile == "Harbor";
}

bool floatsShips(const HexField& field) {
    return field.terrain->isSea() || isHarbour(field);
}

double getMovement(const HexField& field, const UnitRecord& unit, const UnitSpec& type, double movePoints) {
    const bool naval = type.unit == UnitKind::naval;
    const bool grounded = isLandKind(type.unit) || type.unit == UnitKind::train;
    if (type.movePoints <= 0) return kImpassable;
    if (grounded && !unit.crossMountain && contains(kMountainTiles, field.terrain->tile)) return kImpassable;
    if (grounded && !unit.crossRiver && contains(kRiverTiles, field.terrain->tile)) return kImpassable;
    if (grounded && field.terrain->isSea()) return kImpassable;
    // The harbour can be entered but uses up whatever points are left.
    if (!naval && isHarbour(field)) return 0;
    if (naval && unit.transport != unit_type::kShip && !floatsShips(field)) return kImpassable;
    // May fall below zero: 2 points against a cost of 3 give -1, which reads as no way in.
    return field.blocked() ? kImpassable : movePoints - field.moveCost;
}

// Such a cell can be entered, but a way leading on through it starts with 0 points.
bool endsTheMove(const HexField& field, UnitKind kind) {
    if (field.typ == TerrainTyp::river && kind != UnitKind::air) return true;
    return kind == UnitKind::naval ? !floatsShips(field) : isHarbour(field);
}

/// Rates `entry` from the better of its inner neighbours; on a tie the first stays.
void getPath(const Battle& battle, const UnitRecord& unit, RatedEntry& entry, const RatedEntry& first,
             const RatedEntry* second) {
    // Stays 0, with an empty path, when units that are not allies hold the inner cells; any
    // positive move cost then makes the result negative.
    double available = 0;
    const auto comeThrough = [&](const RatedEntry& inner) {
        const UnitRecord* occupant = battle.unitAt(inner.cell);
        if (occupant != nullptr && !battle.isAlly(unit.owner, occupant->owner)) return;
        available = endsTheMove(battle.MapData[inner.cell], battle.carrier(unit).unit) ? 0 : inner.mp;
        entry.path = inner.path;
        entry.path.push_back(inner.cell);
    };
    comeThrough(first);
    // Compared with what the first leaves, not with its own points. If the first holds 4 but is a
    // river, a land unit has 0 from it, and a second with 3 takes over and replaces the path.
    if (second != nullptr && second->mp > available) comeThrough(*second);
    entry.mp = available - battle.MapData[entry.cell].moveCost;
}

}  // namespace

std::vector<RatedEntry> getMovementCost(const Battle& battle, const UnitRecord& unit, Cell centre, int highest,
                                        double movePoints) {
    std::vector<RatedEntry> row;
    for (const RingEntry& entry : getNeighborHex(battle.MapData, centre, 0, highest)) row.push_back({entry});

    for (int index = 1; index < std::ssize(row); ++index) {
        RatedEntry& entry = row[index];
        const int ring = entry.range;
        if (ring == 1) {
            entry.mp = getMovement(battle.MapData[entry.cell], unit, battle.carrier(unit), movePoints);
            continue;
        }
        const int position = index - firstEntryOfRing(ring);
        const int stepFromCorner = position % ring;
        // Finds the matching place one ring further in, side by side. Index 8 in ring 2 has
        // position 1, one step past the west corner, so `inner` is 1 + 0 + 1 = 2 and the cell is
        // rated from entries 1 and 2. Index 9 is a corner and has entry 2 alone.
        const int inner = firstEntryOfRing(ring - 1) + position / ring * (ring - 1) + stepFromCorner;
        if (stepFromCorner == 0) {
            getPath(battle, unit, entry, row[inner], nullptr);
        } else {
            getPath(battle, unit, entry, row[inner - 1], &row[inner]);
        }
    }
    return row;
}

}  // namespace tarkon
