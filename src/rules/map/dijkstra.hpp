#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rules/state/battle.hpp"

/// The cheapest ways across the map under a unit's movement rules. Of equally cheap cells the lower key goes first.
namespace tarkon::dijkstra {

struct PathStep : StepFlags {
    Cell cell;
    int moveCost = 0;         ///< Of the step into this cell. Abilities can make it zero or less.
    int totalMovePoints = 0;  ///< From the start, whose own cost does not count.
    bool blocked = false;     ///< A unit stands here.
};

/// From the start cell to the target, both included. Empty when there is no way.
using Path = std::vector<PathStep>;

/// The start cell and every cell that can be reached, by ascending key.
using PossibleMovements = std::vector<PathStep>;

struct PathOptions {
    bool ignoreUnits = false;
    /// A chase ends as soon as the target is this near: 1 or 2 rings.
    std::optional<int> maxRange;
    /// Gives up at once when the target is land for a warship or water for a land unit.
    bool alternativeMovement = false;
};

struct FloodOptions {
    /// The points to spend; without it, those that the unit has left. No single step may cost more than the latter.
    std::optional<double> maxMovement;
    bool ignoreUnits = false;
    /// Where the unit is bound. One that closes in on its order's goal shuns the occupied cells beside it.
    std::optional<Cell> toward;
};

/// The unit's way to `target`, however many rounds it takes. An enemy on the target does not bar it. A plane bound for
/// a building, and a ship or chaser bound for an occupied shore, end beside the target.
Path path(const Battle& battle, const UnitRecord& unit, Cell start, Cell target, const PathOptions& options = {});

/// For each target, the last step of the `path` there with `alternativeMovement`, if there is one; but all at about the
/// price of a single search.
std::vector<std::optional<PathStep>> pathEnds(const Battle& battle, const UnitRecord& unit, Cell start,
                                              std::span<const Cell> targets);

PossibleMovements flood(const Battle& battle, const UnitRecord& unit, Cell start, const FloodOptions& options = {});

}  // namespace tarkon::dijkstra
