/*
 * Works out the movement points from the cells of the map to a goal, by one search that runs
 * backwards from the goal, and keeps the results for later turns. mobilityOf reduces a unit to
 * what matters for its way, so units with equal mobility share a route. Routes builds a Route on
 * first request, and Route::follow walks down its points to find how far a unit gets. beginTurn
 * has to come before the requests of a turn, since it drops routes that no longer fit the terrain.
 */
#include "sim/bot/routes.hpp"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

#include "rules/map/rings.hpp"

namespace tarkon::sim::bot {
namespace {

constexpr int kFlyingCost = 3;
constexpr int kChangeOfCarrier = 15;  ///< Boarding and landing each end a move.
constexpr int kDearestStep = 15;
constexpr int kMountaineersRelief = 2;
constexpr double kLorryPace = 22;  ///< Less than a lorry's points: it stops for every fight.
constexpr std::size_t kRoutesKept = 4000;

// The longest step limits land units on dry ground only, and is compared with the cost before any
// mountaineers' relief.
bool canStand(const Mobility& mobility, const HexField& field) {
    const TerrainType& terrain = *field.terrain;
    if (field.blocked()) return false;
    switch (mobility.medium) {
        case Medium::air: return field.typ != TerrainTyp::building;
        case Medium::sea: return terrain.water;
        case Medium::rail: return terrain.railroad;
        case Medium::land: break;
    }
    if (terrain.water) return mobility.embarks;
    if (field.typ == TerrainTyp::river && !mobility.crossRiver) return false;
    if (field.typ == TerrainTyp::mountain && !mobility.crossMountain) return false;
    return field.moveCost <= mobility.longestStep;
}

/// Nothing when the step is not possible.
std::optional<int> stepCost(const Mobility& mobility, const HexField& from, const HexField& to) {
    if (mobility.medium == Medium::air) return kFlyingCost;
    if (mobility.medium == Medium::rail) return to.trainMoveCost.value_or(to.moveCost);
    if (mobility.medium == Medium::sea) return to.moveCost;
    const bool climbs = mobility.crossMountain && (to.terrain->hill || to.terrain->mountain);
    const int cost = to.moveCost - (climbs ? kMountaineersRelief : 0);
    if (from.terrain->water == to.terrain->water) return cost;
    // Boarding needs terrain with a transport ship; landing does not. Stepping ashore onto a cell
    // of cost 5 takes 5 + 15 = 20.
    if (to.terrain->water && !to.terrain->transportShip) return std::nullopt;
    return cost + kChangeOfCarrier;
}

}  // namespace

Mobility mobilityOf(const Battle& battle, const UnitRecord& unit) {
    // Only a plane replaces the unit's own type here: a unit on a lorry is still judged by its own
    // legs.
    const UnitSpec& type = unit.transport == unit_type::kPlane ? battle.carrier(unit) : battle.ownType(unit);
    if (type.unit == UnitKind::air) return {.medium = Medium::air};
    if (type.unit == UnitKind::naval) return {.medium = Medium::sea};
    if (type.unit == UnitKind::train) return {.medium = Medium::rail};
    return {.crossRiver = type.crossRiver,
            .crossMountain = type.crossMountain,
            .embarks = type.transportOptions.ship || unit.transport == unit_type::kShip,
            .longestStep = std::min(kDearestStep, static_cast<int>(type.movePoints))};
}

double paceOf(const Battle& battle, const UnitRecord& unit) {
    const UnitSpec& type = battle.carrier(unit);
    // At least 1, so that points can be divided by it.
    return std::max({1.0, type.movePoints, type.transportOptions.lorry ? kLorryPace : 0});
}

Route::Route(const Grid& grid, Mobility mobility, Cell goal, int range)
    : points_(static_cast<std::size_t>(grid.size()) + 1, kNoWay) {
    using Entry = std::pair<int, CellKey>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto reach = [&](CellKey key, int cost) {
        // Cells start at kNoWay, so a cost of 65535 or more is turned away here and the cast below
        // cannot cut it short.
        if (cost >= points(key)) return;
        points_[keyAsIndex(key)] = static_cast<std::uint16_t>(cost);
        open.emplace(cost, key);
    };
    for (const RingEntry& entry : getNeighborHex(grid, goal, 0, range)) {
        const HexField& field = grid[entry.cell];
        // A land unit that only has to come near the goal must not end on water; with range 0 the
        // water cell is itself the goal.
        const bool helplessAfloat = mobility.medium == Medium::land && field.terrain->water && range > 0;
        if (canStand(mobility, field) && !helplessAfloat) reach(field.key, 0);
    }
    while (!open.empty()) {
        const auto [cost, key] = open.top();
        open.pop();
        const HexField& to = grid.at(key);
        // A cell that was improved after it was queued leaves its dearer entry behind, which is
        // skipped here.
        if (cost > points(key) || !canStand(mobility, to)) continue;  // A unit may still start from such a cell.
        for (const Cell cell : neighbours(grid, to.cell)) {
            const HexField& from = grid[cell];
            if (const auto step = stepCost(mobility, from, to)) reach(from.key, cost + *step);
        }
    }
}

Cell Route::follow(const Grid& grid, Cell start, double budget) const {
    const auto pointsAt = [&](Cell cell) { return grid[cell].blocked() ? int{kNoWay} : points(grid.keyOf(cell)); };
    Cell cell = start;
    // The last step may overrun the budget: from 20 points with a budget of 10, cells at 14 and
    // then 9 are entered, and the walk ends at 9.
    while (points(grid.keyOf(start)) - points(grid.keyOf(cell)) < budget) {
        const Cell next = std::ranges::min(neighbours(grid, cell), {}, pointsAt);
        // Points must fall with each step, which ends the walk at the goal and keeps it from
        // circling.
        if (pointsAt(next) >= points(grid.keyOf(cell))) break;
        cell = next;
    }
    return cell;
}

void Routes::beginTurn(const Grid& grid) {
    std::vector<TerrainId> terrain;
    for (const HexField& field : grid) terrain.push_back(field.geography);
    // The limit is tested only here, so the references handed out during a turn stay good until
    // the next one.
    if (terrain != terrain_ || routes_.size() > kRoutesKept) routes_.clear();
    terrain_ = std::move(terrain);
}

const Route& Routes::to(const Grid& grid, Mobility mobility, Cell goal, int range) {
    // The search runs only for a new key, and a map leaves its other entries in place when one is
    // added.
    return routes_.try_emplace({mobility, goal, range}, grid, mobility, goal, range).first->second;
}

}  // namespace tarkon::sim::bot
