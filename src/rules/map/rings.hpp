#pragma once

#include <array>
#include <cstddef>

#include "rules/state/grid.hpp"

/// Distance on the map. Readers keep the first or the best cell they meet, so the order of these lists decides ties.
namespace tarkon {

constexpr int kLargestRing = 6;

/// The six neighbours of a cell, clockwise. Each is opposite the one three further on.
enum class Slot { west, northWest, northEast, east, southEast, southWest };

/// May lie off the grid.
constexpr Cell neighbour(Cell cell, Slot slot) {
    const int shift = cell.y & 1;
    switch (slot) {
        case Slot::west: return {cell.x - 1, cell.y};
        case Slot::northWest: return {cell.x - 1 + shift, cell.y - 1};
        case Slot::northEast: return {cell.x + shift, cell.y - 1};
        case Slot::east: return {cell.x + 1, cell.y};
        case Slot::southEast: return {cell.x + shift, cell.y + 1};
        case Slot::southWest: break;
    }
    return {cell.x - 1 + shift, cell.y + 1};
}

/// The number of the ring around `from` in which `to` lies.
int distance(Cell from, Cell to);

/// Where ring `ring` begins in a list of all rings that starts with the centre.
constexpr int firstEntryOfRing(int ring) {
    return ring == 0 ? 0 : 3 * ring * (ring - 1) + 1;
}

struct RingEntry {
    Cell cell;  ///< Clamped onto the grid, so several entries may name one cell of the frame.
    int range;  ///< Its ring.
};

/// Cells around a centre, ring by ring; each ring clockwise from its west corner.
class HexRow {
public:
    void push_back(RingEntry entry) { entries_[size_++] = entry; }

    [[nodiscard]] std::size_t size() const { return size_; }
    const RingEntry& operator[](std::size_t index) const { return entries_[index]; }
    [[nodiscard]] const RingEntry* begin() const { return entries_.data(); }
    [[nodiscard]] const RingEntry* end() const { return entries_.data() + size_; }

private:
    std::array<RingEntry, firstEntryOfRing(kLargestRing + 1)> entries_;
    std::size_t size_ = 0;
};

/// The rings from `lowest` to `highest`, where ring 0 is the centre. There are none beyond `kLargestRing`.
HexRow getNeighborHex(const Grid& grid, Cell centre, int lowest, int highest);

/// Ring 1, in slot order.
std::array<Cell, 6> neighbours(const Grid& grid, Cell centre);

/// The largest of a list of ring numbers, or 0. Such a list stands for every ring up to that one.
int highestRing(const std::vector<int>& rings);

}  // namespace tarkon
