#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "rules/state/battle.hpp"

/// The way to a goal over many turns, by the map alone: units are for the turn to deal with.
namespace tarkon::sim::bot {

enum class Medium { land, sea, air, rail };

/// Where a unit can go.
struct Mobility {
    Medium medium = Medium::land;
    bool crossRiver = false;
    bool crossMountain = false;
    bool embarks = false;  ///< It boards a ship in a harbour, and lands on any shore.
    int longestStep = 0;

    auto operator<=>(const Mobility&) const = default;
};

Mobility mobilityOf(const Battle& battle, const UnitRecord& unit);

/// The movement points that it covers in a turn, by lorry if it can have one.
double paceOf(const Battle& battle, const UnitRecord& unit);

/// The movement points from every cell to one goal.
class Route {
public:
    Route(const Grid& grid, Mobility mobility, Cell goal, int range);

    [[nodiscard]] bool leadsFrom(CellKey key) const { return points(key) != kNoWay; }
    [[nodiscard]] int points(CellKey key) const { return points_[keyAsIndex(key)]; }

    /// The cell that is reached by following the route from `start` for so many points.
    [[nodiscard]] Cell follow(const Grid& grid, Cell start, double budget) const;

private:
    static constexpr std::uint16_t kNoWay = std::numeric_limits<std::uint16_t>::max();

    std::vector<std::uint16_t> points_;
};

/// Keeps the routes that have been asked for while the terrain stays the same.
class Routes {
public:
    /// References that were handed out may end here.
    void beginTurn(const Grid& grid);

    /// The route to any cell within `range` rings of `goal`.
    const Route& to(const Grid& grid, Mobility mobility, Cell goal, int range);

private:
    std::map<std::tuple<Mobility, Cell, int>, Route> routes_;
    std::vector<TerrainId> terrain_;
};

}  // namespace tarkon::sim::bot
