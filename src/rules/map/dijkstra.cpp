#include "rules/map/dijkstra.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "rules/map/rings.hpp"
#include "rules/state/bonus.hpp"

namespace tarkon::dijkstra {
namespace {

constexpr int kFlyingCost = 3;
constexpr int kTrainStartCost = 4;
constexpr int kCostCeiling = 100'000;

struct Node {
    std::uint32_t search = 0;  ///< The search that recorded it; a node of an earlier one counts as absent.
    int pointCost = 0;
    int moveCost = 0;
    CellKey fromNode = 0;
    StepFlags flags;
    bool expanded = false;
};

/// The cells waiting to be expanded, by their cost: costs are small whole numbers, so a small heap of keys for each is
/// quicker than one heap of all. A heap may hold keys of cells that have since been reached more cheaply.
class OpenCells {
public:
    void clear() {
        for (int cost = lowest_; cost <= highest_; ++cost) listOf(cost).clear();
        lowest_ = std::numeric_limits<int>::max();
        highest_ = std::numeric_limits<int>::min();
    }

    void push(int cost, CellKey key) {
        std::vector<CellKey>& list = listOf(cost);
        list.push_back(key);
        std::ranges::push_heap(list, std::greater{});
        lowest_ = std::min(lowest_, cost);
        highest_ = std::max(highest_, cost);
    }

    /// The lowest key of the lowest cost, which is taken out; 0 when there is none.
    CellKey pop(int& cost) {
        for (; lowest_ <= highest_; ++lowest_) {
            std::vector<CellKey>& list = listOf(lowest_);
            if (list.empty()) continue;
            std::ranges::pop_heap(list, std::greater{});
            const CellKey key = list.back();
            list.pop_back();
            cost = lowest_;
            return key;
        }
        return 0;
    }

private:
    std::vector<CellKey>& listOf(int cost) {
        std::vector<std::vector<CellKey>>& lists = cost >= 0 ? ahead_ : behind_;
        const auto index = static_cast<std::size_t>(cost >= 0 ? cost : -1 - cost);
        if (index >= lists.size()) lists.resize(index + 1);
        return lists[index];
    }

    std::vector<std::vector<CellKey>> ahead_;   ///< By cost.
    std::vector<std::vector<CellKey>> behind_;  ///< By -1 - cost, for abilities that make steps cost less than nothing.
    int lowest_ = std::numeric_limits<int>::max();
    int highest_ = std::numeric_limits<int>::min();
};

/// Kept between searches, so that a short one does not pay for clearing the whole map.
struct Workspace {
    std::vector<Node> nodes;  ///< By cell key.
    std::vector<CellKey> recorded;
    OpenCells open;
    std::uint32_t search = 0;
};

/// A workspace of the thread's own for as long as a search lives. Searches that live at the same time, one begun
/// while another still runs, each hold a different one, so that none can spoil another's nodes.
class WorkspaceLease {
public:
    explicit WorkspaceLease(const Grid& grid) : work_(take()) {
        if (++work_.search == 0) {
            work_.nodes.clear();
            work_.search = 1;
        }
        if (std::ssize(work_.nodes) <= grid.size()) work_.nodes.resize(static_cast<std::size_t>(grid.size()) + 1);
        work_.recorded.clear();
        work_.open.clear();
    }
    WorkspaceLease(const WorkspaceLease&) = delete;
    WorkspaceLease& operator=(const WorkspaceLease&) = delete;
    WorkspaceLease(WorkspaceLease&&) = delete;
    WorkspaceLease& operator=(WorkspaceLease&&) = delete;
    ~WorkspaceLease() { --pool().inUse; }

    [[nodiscard]] Workspace& get() const { return work_; }

private:
    struct Pool {
        std::vector<std::unique_ptr<Workspace>> workspaces;
        std::size_t inUse = 0;
    };

    static Pool& pool() {
        thread_local Pool pool;
        return pool;
    }

    /// Searches end in the reverse order of their start, so the workspaces in use are always the first ones.
    static Workspace& take() {
        Pool& own = pool();
        if (own.inUse == own.workspaces.size()) own.workspaces.push_back(std::make_unique<Workspace>());
        return *own.workspaces[own.inUse++];
    }

    Workspace& work_;
};

class Search {
public:
    Search(const Battle& battle, const UnitRecord& unit, bool ignoreUnits)
        : battle_(battle),
          grid_(battle.MapData),
          unit_(unit),
          carrier_(battle.carrier(unit)),
          kind_(carrier_.unit),
          lease_(grid_),
          work_(lease_.get()),
          budget_(movementBudget()),
          ignoreUnits_(ignoreUnits),
          convoy_(unit.isConvoy()),
          onLand_(isLandKind(kind_) || unit.transport == unit_type::kLorry),
          goal_(unit.order.target) {}

    Path findPath(Cell start, Cell target, const PathOptions& options) {
        target_ = &grid_[target];
        aimBesideBuilding();
        if (options.alternativeMovement && cannotStandOnTarget()) return {};

        const bool chasing = options.maxRange && unit_.order.art == OrderArt::chase;
        const HexField* current = begin(start);
        while (current != nullptr) {
            const bool reached = chasing ? targetInRange(*current, *options.maxRange) : current == target_;
            if (!reached) offerNeighbours(*current);
            const HexField* next = expandCheapest();
            if (next == target_) return revertPath(*next);
            if (reached) return revertPath(*current);
            current = next;
        }
        return {};
    }

    /// Where a search for `target` really aims. Null when it is plain that no way leads there.
    const HexField* aimOf(Cell target) {
        target_ = grid_.find(target);
        if (target_ == nullptr) return nullptr;
        aimBesideBuilding();
        const bool hopeless = cannotStandOnTarget() || (target_->blocked() && target_->unit == 0);
        const HexField* aim = std::exchange(target_, nullptr);
        return hopeless ? nullptr : aim;
    }

    /// Whether being the target changes how the cell is approached.
    [[nodiscard]] bool bendsTheSearch(const HexField& aim) const { return aim.unit != 0 || goal_ == aim.cell; }

    /// Searches without a target from the cell given to `setOutFrom`, going on where the last call stopped.
    std::optional<PathStep> searchOnTo(const HexField& aim) {
        while (frontier_ != nullptr && !isExpanded(aim.key)) {
            offerNeighbours(*frontier_);
            frontier_ = expandCheapest();
        }
        return isExpanded(aim.key) ? std::optional(stepInto(aim.key)) : std::nullopt;
    }

    void setOutFrom(Cell start) { frontier_ = begin(start); }

    PossibleMovements findReach(Cell start, const FloodOptions& options) {
        floodBudget_ = options.maxMovement.value_or(budget_);
        if (options.toward) target_ = grid_.find(*options.toward);
        if (target_ != nullptr) aimBesideBuilding();
        for (const HexField* current = begin(start); current != nullptr; current = expandCheapest()) {
            offerNeighbours(*current);
        }
        std::ranges::sort(work_.recorded);
        PossibleMovements reach;
        reach.reserve(work_.recorded.size());
        for (const CellKey key : work_.recorded) reach.push_back(stepInto(key));
        return reach;
    }

private:
    [[nodiscard]] double movementBudget() const {
        const bool getsExtra = kind_ != UnitKind::naval && kind_ != UnitKind::air && unit_.movePoints > 0;
        return std::floor(unit_.availableMovementPoints) + (getsExtra ? unit_.movePoints : 0);
    }

    [[nodiscard]] Node& node(CellKey key) const { return work_.nodes[keyAsIndex(key)]; }
    [[nodiscard]] bool isRecorded(CellKey key) const { return node(key).search == work_.search; }
    [[nodiscard]] bool isExpanded(CellKey key) const { return isRecorded(key) && node(key).expanded; }
    [[nodiscard]] bool flooding() const { return floodBudget_.has_value(); }

    /// The first neighbour not yet expanded that passes the test; those of column 0 and row 0 do not count.
    template <class Test>
    const HexField* firstNeighbour(const HexField& field, Test test) const {
        // Column and row steps in the order of the slots: W, NW, NE, E, SE, SW on even rows, and W, NE, NW, E, SE, SW
        // on odd ones.
        static constexpr std::array<std::array<int, 6>, 2> kColumnSteps = {
            {{-1, -1, 0, 1, 0, -1}, {-1, 1, 0, 1, 1, 0}}};
        static constexpr std::array kRowSteps = {0, -1, -1, 0, 1, 1};
        const auto& columnSteps = kColumnSteps[static_cast<std::size_t>(field.cell.y & 1)];
        for (std::size_t slot = 0; slot < kRowSteps.size(); ++slot) {
            const int x = field.cell.x + columnSteps[slot];
            const int y = field.cell.y + kRowSteps[slot];
            if (x <= 0 || y <= 0 || x > grid_.mapSizeX() || y > grid_.mapSizeY()) continue;
            const CellKey key = grid_.keyOf({x, y});
            if (isExpanded(key)) continue;
            if (test(grid_.at(key))) return &grid_.at(key);
        }
        return nullptr;
    }

    [[nodiscard]] bool touchesTarget(const HexField& field) const {
        return firstNeighbour(field, [this](const HexField& next) { return &next == target_; }) != nullptr;
    }

    [[nodiscard]] bool targetInRange(const HexField& field, int maxRange) const {
        return touchesTarget(field) ||
               (maxRange > 1 && firstNeighbour(field, [this](const HexField& next) { return touchesTarget(next); }));
    }

    /// Paratroops do not drop onto a building, nor does an aircraft chase onto one.
    void aimBesideBuilding() {
        const bool paratroops = unit_.transport == unit_type::kPlane;
        const bool chasingAircraft = kind_ == UnitKind::air && unit_.order.art == OrderArt::chase;
        if (!target_->building || !(paratroops || chasingAircraft)) return;

        const double reach =
            battle_.ownType(unit_).movePoints + getUnitBonus(unit_.honor, battle_.generalOf(unit_), carrier_).movement;
        const HexField* beside = firstNeighbour(*target_, [&](const HexField& field) {
            const UnitRecord* occupant = battle_.unitAt(field.cell);
            return (occupant == nullptr || battle_.isEnemy(unit_.owner, occupant->owner)) && !field.building &&
                   !(paratroops && field.terrain->isSea()) && field.moveCost <= reach;
        });
        if (beside != nullptr) target_ = beside;
    }

    [[nodiscard]] bool cannotStandOnTarget() const {
        if (kind_ == UnitKind::naval) return unit_.transport != unit_type::kShip && !target_->terrain->water;
        return kind_ != UnitKind::air && target_->terrain->water;
    }

    const HexField* begin(Cell start) {
        const HexField& field = grid_[start];
        const int cost = kind_ == UnitKind::air     ? kFlyingCost
                         : kind_ == UnitKind::train ? kTrainStartCost
                                                    : field.moveCost;
        node(field.key) = {.search = work_.search, .moveCost = cost, .expanded = true};
        work_.recorded.push_back(field.key);
        return &field;
    }

    const HexField* expandCheapest() {
        int cost = 0;
        for (CellKey key = work_.open.pop(cost); key != 0; key = work_.open.pop(cost)) {
            Node& next = node(key);
            if (next.expanded || next.pointCost != cost) continue;  // left over from a dearer way
            next.expanded = true;
            return &grid_.at(key);
        }
        return nullptr;
    }

    void offerNeighbours(const HexField& from) {
        firstNeighbour(from, [&](const HexField& to) {
            offer(from, to);
            return false;
        });
    }

    void offer(const HexField& from, const HexField& to) {
        if (to.blocked()) return;
        const Node& origin = node(from.key);
        Node step{.search = work_.search, .moveCost = stepCost(to), .fromNode = from.key};
        // What follows cannot make the step cheaper, and only a unit on the cell can make it matter otherwise.
        const bool cheaperThere = isRecorded(to.key) && node(to.key).pointCost <= origin.pointCost + step.moveCost;
        if (cheaperThere && to.unit == 0 && !origin.flags.transportPlane) return;
        if (!mayEnter(from, origin.flags, to, step) || step.moveCost > budget_) return;
        if (to.unit != 0 && (isBarredByUnit(to) || isTurnedAsideByOrder(from, to))) return;

        step.flags.convoy = convoy_ && to.building.convoy;
        step.pointCost = origin.pointCost + step.moveCost;
        if (flooding() && step.pointCost > *floodBudget_) return;
        record(to.key, step);
    }

    void record(CellKey key, const Node& step) {
        if (!isRecorded(key)) {
            if (flooding()) work_.recorded.push_back(key);
        } else if (node(key).pointCost <= step.pointCost) {
            return;
        }
        node(key) = step;
        if (step.pointCost >= kCostCeiling) return;
        work_.open.push(step.pointCost, key);
    }

    [[nodiscard]] int stepCost(const HexField& to) const {
        if (kind_ == UnitKind::air) return kFlyingCost;
        int cost = kind_ == UnitKind::train ? to.trainMoveCost.value_or(to.moveCost) : to.moveCost;
        if (unit_.geography) cost -= 1;
        if (unit_.crossMountain && (to.terrain->hill || to.terrain->mountain)) cost -= 2;
        if (unit_.ranger && to.terrain->forest) cost -= 2;
        return cost;
    }

    /// The terrain rules of the unit's carrier. They also note on `step` what entering the cell sets off.
    bool mayEnter(const HexField& from, const StepFlags& came, const HexField& to, Node& step) const {
        if (onLand_) return mayMarch(came, to, step);
        if (unit_.transport == unit_type::kShip) return maySail(from, to, step.flags);
        switch (kind_) {
            case UnitKind::air:
                return to.typ != TerrainTyp::building && (!to.building || battle_.isAlly(unit_.owner, to.owner));
            case UnitKind::train: return to.terrain->railroad;
            case UnitKind::naval: return to.terrain->water;
            default: return true;
        }
    }

    bool maySail(const HexField& from, const HexField& to, StepFlags& flags) const {
        if (to.terrain->water) return flags.transportShip = true;
        if (from.terrain->water) return flags.embark = to.unit == 0;
        return !flooding();
    }

    bool mayMarch(const StepFlags& came, const HexField& to, Node& step) const {
        const TerrainType& terrain = *to.terrain;
        if (terrain.transportShip && to.unit != 0) return false;
        if (terrain.river && !unit_.crossRiver && !terrain.bridge && !terrain.city) return false;
        if (terrain.water) {
            const bool boards = terrain.transportShip && carrier_.transportOptions.ship && !came.transportPlane;
            const bool fliesOver = terrain.transportShip && came.transportPlane;
            if (!boards && !fliesOver && !came.transportShip) return false;
            step.flags.embark = boards;
            step.flags.transportShip = boards || came.transportShip;
        }
        if (to.building && carrier_.transportOptions.plane && to.unit == 0 &&
            battle_.buildingType(to.building).transportPlane) {
            step.flags.transportPlane = step.flags.embark = true;
        }
        if (came.transportPlane) {
            step.moveCost = kFlyingCost;
            step.flags.transportPlane = true;
        }
        return true;
    }

    /// Hidden units bar nobody, and aircraft only aircraft.
    [[nodiscard]] bool isBarredByUnit(const HexField& to) const {
        if (ignoreUnits_ || (&to == target_ && !flooding())) return false;
        const UnitRecord& occupant = battle_.unitData.at(to.unit);
        if (occupant.isInvisible || battle_.isAlly(unit_.owner, occupant.owner)) return false;
        return battle_.ownType(occupant).unit != UnitKind::air || battle_.ownType(unit_).unit == UnitKind::air;
    }

    /// Closing in on the order's goal, the unit shuns the occupied cells beside it; and when it comes from the sea and
    /// finds the goal occupied, it makes for the beach next to it.
    bool isTurnedAsideByOrder(const HexField& from, const HexField& to) {
        const OrderArt art = unit_.order.art;
        const bool closesIn = art == OrderArt::chase || art == OrderArt::conquer_enemy ||
                              unit_.transport == unit_type::kPlane || unit_.transport == unit_type::kShip;
        if (!closesIn || target_ == nullptr || goal_ != target_->cell) return false;
        if (&to != target_) return touchesTarget(to);
        if (!from.terrain->water) return false;

        const HexField* beach =
            firstNeighbour(to, [](const HexField& field) { return !field.terrain->water && field.unit == 0; });
        if (beach == nullptr) return false;
        target_ = beach;
        goal_ = beach->cell;
        return true;
    }

    [[nodiscard]] PathStep stepInto(CellKey key) const {
        const Node& entered = node(key);
        const HexField& field = grid_.at(key);
        return {entered.flags, field.cell, entered.moveCost, entered.pointCost,
                entered.fromNode != 0 && field.unit != 0};
    }

    [[nodiscard]] Path revertPath(const HexField& end) const {
        Path steps;
        for (CellKey key = end.key; key != 0; key = node(key).fromNode) steps.push_back(stepInto(key));
        std::ranges::reverse(steps);
        return steps;
    }

    const Battle& battle_;
    const Grid& grid_;
    const UnitRecord& unit_;
    const UnitSpec& carrier_;
    const UnitKind kind_;
    WorkspaceLease lease_;
    Workspace& work_;
    const double budget_;
    const bool ignoreUnits_;
    const bool convoy_;
    const bool onLand_;

    std::optional<Cell> goal_;            ///< The order's target, which moves along with `target_`.
    const HexField* target_ = nullptr;    ///< Null in a search for many cells, and in most floods.
    const HexField* frontier_ = nullptr;  ///< The cell that a search for many goes on from.
    std::optional<double> floodBudget_;   ///< Set in a flood.
};

}  // namespace

Path path(const Battle& battle, const UnitRecord& unit, Cell start, Cell target, const PathOptions& options) {
    if (!battle.MapData.contains(start) || !battle.MapData.contains(target)) return {};
    return Search(battle, unit, options.ignoreUnits).findPath(start, target, options);
}

std::vector<std::optional<PathStep>> pathEnds(const Battle& battle, const UnitRecord& unit, Cell start,
                                              std::span<const Cell> targets) {
    std::vector<std::optional<PathStep>> ends(targets.size());

    Search shared(battle, unit, false);
    std::vector<const HexField*> aims;
    for (const Cell target : targets) aims.push_back(shared.aimOf(target));
    shared.setOutFrom(start);
    for (std::size_t index = 0; index < aims.size(); ++index) {
        if (aims[index] == nullptr) continue;
        if (shared.bendsTheSearch(*aims[index])) {
            const Path way = path(battle, unit, start, targets[index], {.alternativeMovement = true});
            if (!way.empty()) ends[index] = way.back();
        } else {
            ends[index] = shared.searchOnTo(*aims[index]);
        }
    }
    return ends;
}

PossibleMovements flood(const Battle& battle, const UnitRecord& unit, Cell start, const FloodOptions& options) {
    return Search(battle, unit, options.ignoreUnits).findReach(start, options);
}

}  // namespace tarkon::dijkstra
