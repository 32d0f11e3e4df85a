/*
 * Derives cell sizes and spacing from the scenario and finds the cell under a point by comparing
 * distances to centres, not by testing hexagon edges.
 */
#include "game/battle/map/geometry.hpp"

#include "base/numbers.hpp"

namespace tarkon {

MapGeometry::MapGeometry(const ScenarioConfig& config)
    : hex(config.hexWidth, roundUp(config.hexHeight / MAPSCALE)),
      pitch(config.hexGridWidth, roundUp(config.hexGridHeight / MAPSCALE)),
      extent(pitch.width * config.mapSizeX, pitch.height * config.mapSizeY) {}

Cell MapGeometry::cellAt(Point at) const {
    const auto nearestIn = [&](int row) { return Cell{roundNearest(at.x / pitch.width - (row & 1) / 2.0), row}; };
    const auto distanceTo = [&](Cell cell) {
        const Point offset = at - centerOf(cell);
        return std::hypot(offset.x, offset.y);
    };
    // The point lies between two rows of centres, so only the nearest cell of each can hold it. A
    // tie goes to the upper row.
    const int rowAbove = roundDown(at.y / pitch.height);
    const Cell above = nearestIn(rowAbove);
    const Cell below = nearestIn(rowAbove + 1);
    return distanceTo(above) <= distanceTo(below) ? above : below;
}

}  // namespace tarkon
