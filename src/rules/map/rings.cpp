/*
 * Hex geometry for a grid whose odd rows are shifted to the right. Distances are taken in slanted
 * coordinates, while rings are walked cell by cell with neighbour(), so both have to agree on that
 * shift.
 */
#include "rules/map/rings.hpp"

#include <cstdlib>

namespace tarkon {
namespace {

// The sides in walking order from the west corner. Another order would not follow the ring and
// would change which cell wins a tie.
constexpr std::array kSidesOfARing = {Slot::northEast, Slot::east, Slot::southEast,
                                      Slot::southWest, Slot::west, Slot::northWest};

/// The column measured along the slanted axis, on which distances need no case for odd rows.
int slantedColumn(Cell cell) {
    // Taking off the odd bit first makes the division exact, for negative rows too: (3, 5) gives 3
    // - 4 / 2 = 1.
    return cell.x - (cell.y - (cell.y & 1)) / 2;
}

}  // namespace

int distance(Cell from, Cell to) {
    const int across = slantedColumn(to) - slantedColumn(from);
    const int down = to.y - from.y;
    return (std::abs(across) + std::abs(down) + std::abs(across + down)) / 2;
}

HexRow getNeighborHex(const Grid& grid, Cell centre, int lowest, int highest) {
    HexRow row;
    if (lowest <= 0) row.push_back({grid.clamp(centre), 0});
    for (int ring = std::max(lowest, 1); ring <= std::min(highest, kLargestRing); ++ring) {
        Cell cell{centre.x - ring, centre.y};
        for (const Slot side : kSidesOfARing) {
            for (int step = 0; step < ring; ++step) {
                // The entry is clamped but the walk goes on unclamped, so a ring has 6 * `ring`
                // entries even at the edge.
                row.push_back({grid.clamp(cell), ring});
                cell = neighbour(cell, side);
            }
        }
    }
    return row;
}

std::array<Cell, 6> neighbours(const Grid& grid, Cell centre) {
    std::array<Cell, 6> cells;
    for (std::size_t slot = 0; slot < cells.size(); ++slot) {
        cells[slot] = grid.clamp(neighbour(centre, static_cast<Slot>(slot)));
    }
    return cells;
}

int highestRing(const std::vector<int>& rings) {
    int highest = 0;
    for (const int ring : rings) highest = std::max(highest, ring);
    return highest;
}

}  // namespace tarkon
