#pragma once

#include "rules/map/rings.hpp"

/// Which piece of a road, a river or a wood joins up with the neighbouring cells. The sheets are drawn to the same
/// tables in art/map/hexes.py.
namespace tarkon {

inline constexpr std::array kSlots = {Slot::west, Slot::northWest, Slot::northEast,
                                      Slot::east, Slot::southEast, Slot::southWest};

/// The numbers (1 west to 6 south-west) of the neighbours that `qualifies` accepts, as the digits of one number: 145.
/// They are asked in that order.
template <class Test>
int neighbourCode(const Grid& grid, Cell cell, Test qualifies) {
    int code = 0;
    for (const Slot slot : kSlots) {
        const HexField* other = grid.find(neighbour(cell, slot));
        if (other != nullptr && qualifies(*other)) code = code * 10 + static_cast<int>(slot) + 1;
    }
    return code;
}

/// A river joins every other, but has one mouth only.
int riverCode(const Grid& grid, Cell cell);

enum class LineKind { road, river, railroad };

/// The frame of the line sheet. `variant`, 0 to 3, chooses among the drawings of a river's plain stretches.
int mapperHexTile(int code, LineKind kind, int variant = 0);

/// The frame of an edge sheet. `variant`, 0 to 3, chooses among the pieces that stand alone.
int mapperHexSpecialTile(int code, int variant = 0);

}  // namespace tarkon
