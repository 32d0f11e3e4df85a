#pragma once

#include "game/app/graphics.hpp"
#include "rules/state/scenario.hpp"

namespace tarkon {

/// The map is seen at a slant: all its heights are divided by this.
inline constexpr double MAPSCALE = 1.1;

/// Where the cells lie, in map units from the centre of cell (0, 0).
struct MapGeometry {
    explicit MapGeometry(const ScenarioConfig& config);

    Size hex;     ///< Of a cell's picture.
    Size pitch;   ///< From one centre to the next, across and down.
    Size extent;  ///< From the first column and row to the last.

    /// What a tile is drawn at: just enough to overlap its neighbours.
    [[nodiscard]] Size tile() const { return {hex.width - 2, hex.height - 2}; }
    [[nodiscard]] Point centerOf(Cell cell) const {
        return {(cell.x + (cell.y & 1) / 2.0) * pitch.width, cell.y * pitch.height};
    }
    /// The cell whose hexagon holds the point. It may lie off the grid.
    [[nodiscard]] Cell cellAt(Point at) const;

    bool operator==(const MapGeometry&) const = default;
};

}  // namespace tarkon
