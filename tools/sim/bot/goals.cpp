/*
 * Turns what the objectives ask and what the staff knows of the enemy into goals, whose weight,
 * haste and crowding bestAssignment later prices for a unit. They come from the briefing's cells,
 * the enemy's buildings, the known contacts, the wards and the ground that has gone unseen. The
 * functions after the list find ways for units through the staff's shared routes and wrap them as
 * assignments, whose cost is left to the caller.
 */
#include "sim/bot/goals.hpp"

#include <algorithm>

#include "rules/map/rings.hpp"
#include "rules/units/hiding.hpp"

namespace tarkon::sim::bot {
namespace {

constexpr double kObjective = 10;  ///< The weight of what the mission asks for.
constexpr int kOdds = 2;           ///< Attackers for each defender.
constexpr double kCrowdingOfAnAssault = 0.6;
constexpr double kHeadStart = 0.25;  ///< The share of the way that is forgiven.
constexpr double kHasteOfARaid = 2.5;
constexpr int kAlarmRadius = 6;
constexpr int kIntruderRadius = 4;
constexpr int kConvoyAlarmRadius = 12;
constexpr int kSectorSize = 4;
constexpr double kUnexplored = 6;  ///< The weight of enemy ground that has never been seen.
constexpr double kStalest = 0.7;   ///< The share of that which ground once seen regains.
constexpr double kTurnsToGoStale = 14;
constexpr int kLastTurnsForRaids = 4;
constexpr double kCellsPerTurn = 4;
constexpr double kEscortLead = 1.2;  ///< Turns by which an escort goes ahead of its convoy.
constexpr std::size_t kNearestTried = 6;

bool isNear(const std::set<Cell>& cells, Cell cell, int radius) {
    return std::ranges::any_of(cells, [&](Cell other) { return distance(cell, other) <= radius; });
}

class GoalList {
public:
    explicit GoalList(const Staff& staff)
        : staff_(staff), battle_(staff.battle), briefing_(staff.briefing), army_(staff.army()) {}

    // Moves the list out, so it is called once, on a temporary.
    std::vector<Goal> make() && {
        addSpots();
        addRaids();
        addHunts();
        addEscorts();
        addBlockades();
        addSearches();
        return std::move(goals_);
    }

private:
    /// An objective far from everybody must not wait until the near ones are done.
    [[nodiscard]] double headStart(Cell cell) const {
        // Sixteen cells from the nearest unit give 16 / 4 * 0.25 = 1, to be set against the turns
        // of the march. Without an army the largest map width serves as the distance.
        int nearest = kLargestMapSizeX;
        for (const UnitRecord* unit : army_) nearest = std::min(nearest, distance(*unit->cell, cell));
        return nearest / kCellsPerTurn * kHeadStart;
    }

    [[nodiscard]] int enemiesNear(Cell cell, int radius) const {
        const auto near = [&](const auto& entry) { return distance(entry.second.cell, cell) <= radius; };
        return static_cast<int>(std::ranges::count_if(staff_.intelligence.contacts(), near));
    }

    void addSpots() {
        for (const Cell cell : briefing_.toTake) {
            // Knowing of no enemy is not enough to call a spot open; it must have been seen this
            // turn. An open spot is for one unit, as the second already pays a crowding of 2.
            // Otherwise three enemies within 3 cells ask for 2 * 3 = 6 units, and a spot without
            // contacts for 2.
            const bool inSight = staff_.intelligence.lastSeen(battle_.MapData.keyOf(cell)) == battle_.turn();
            const bool open = inSight && enemiesNear(cell, 2) == 0;
            const int needed = open ? 0 : kOdds * std::max(1, enemiesNear(cell, kIntruderRadius - 1));
            goals_.push_back({.task = Task::take,
                              .cell = cell,
                              .weight = kObjective + headStart(cell),
                              .crowding = open ? 2 : kCrowdingOfAnAssault,
                              .needed = needed});
        }
        for (const Cell cell : briefing_.toBomb) goals_.push_back({Task::bomb, cell, kObjective + 2, 1, 1.5});
        for (const Cell cell : briefing_.toHold) {
            // Help gathers with the pressure. An exposed cell with 3 enemies near has weight 10 -
            // 3 + 3 = 10 and crowding 4 / 4 = 1, while a quiet one that is not exposed has -2 and
            // 4.
            const int pressure = enemiesNear(cell, kAlarmRadius);
            const bool exposed = isExposed(staff_, cell);
            if (exposed || !briefing_.callsForAction()) goals_.push_back({Task::garrison, cell});
            goals_.push_back(
                {Task::defend, cell, kObjective - (exposed ? 3 : 12) + std::min(pressure, 4), 1, 4.0 / (1 + pressure)});
        }
        for (const Cell cell : briefing_.toKeep) {
            // A cell that matters at the end can wait for its garrison until an enemy is known to
            // be near, unlike one of toHold, for which exposure alone is enough.
            if (enemiesNear(cell, kAlarmRadius) > 0 && isExposed(staff_, cell))
                goals_.push_back({Task::garrison, cell});
            goals_.push_back({Task::defend, cell, -5.0 + enemiesNear(cell, kIntruderRadius), 1, 2});
        }
    }

    /// Any other building of the enemy's, for a unit that is near it anyway.
    void addRaids() {
        if (briefing_.turnsLeft < kLastTurnsForRaids) return;
        for (const HexField& field : battle_.MapData) {
            if (!field.building || field.blocked() || !battle_.isEnemy(battle_.player(), field.owner)) continue;
            if (briefing_.toTake.contains(field.cell) || briefing_.toBomb.contains(field.cell)) continue;
            const BuildingType& type = battle_.buildingType(field.building);
            const bool recruits = type.recruitSoldier || type.recruitTank || type.recruitAir || type.recruitNaval;
            if (briefing_.destroyAll && recruits) {
                goals_.push_back({Task::raid, field.cell, kObjective - 1, 1, 1.5});
            } else if (!briefing_.callsForAction()) {
                // Weight 8 against haste 6 leaves a gain of 2 at one turn's march and a loss of 4
                // at two, so that the defenders do not stray far.
                goals_.push_back({Task::raid, field.cell, kObjective - 2, 6, 6});
            } else if (type.prod != Stock{}) {
                goals_.push_back({Task::raid, field.cell, kObjective - (recruits ? 0.5 : 2), kHasteOfARaid, 4});
            }
        }
    }

    [[nodiscard]] bool threatensConvoy(const Contact& enemy) const {
        return std::ranges::any_of(briefing_.convoy, [&](UnitId id) {
            // The lookup throws for an unknown id, so the set must hold ids of existing units, as
            // it does when the briefing has just been read.
            const UnitRecord& ward = battle_.unitData.at(id);
            return distance(*ward.cell, enemy.cell) <= kConvoyAlarmRadius && enemy.stats.canHurt({battle_, ward});
        });
    }

    void addHunts() {
        for (const auto& [id, contact] : staff_.intelligence.contacts()) {
            // A casual hunt to begin with: weight 3 and haste 2 break even at a turn and a half.
            // The cases below replace it where the mission gives a reason.
            Goal hunt{.task = Task::hunt, .cell = contact.cell, .weight = 3, .haste = 2, .crowding = 2, .prey = id};
            const bool intrudes = isNear(briefing_.toHold, contact.cell, kIntruderRadius) || threatensConvoy(contact);
            // Barriers are tested for last. One that is quarry, stands on a cell to bomb or falls
            // under destroyAll is therefore still hunted, and the others are skipped.
            if (briefing_.wantsDestroyed(id, *contact.stats.type) || briefing_.toBomb.contains(contact.cell)) {
                hunt = {Task::hunt, contact.cell, kObjective + 1, 1, 0.8, id};
            } else if (briefing_.destroyAll || (intrudes && !contact.stats.type->isBarrier())) {
                hunt = {Task::hunt, contact.cell, kObjective - 1, 1, 1.5, id};
            } else if (contact.stats.type->isBarrier()) {
                continue;
            }
            goals_.push_back(hunt);
        }
    }

    void addEscorts() {
        for (const UnitId id : briefing_.wards) {
            const UnitRecord& ward = battle_.unitData.at(id);
            if (presenceOf(battle_, ward) == Presence::hidden) continue;
            if (briefing_.convoy.contains(id)) {
                // The convoy's own assignment comes from the same function, so the escort goes
                // ahead on the way that the convoy will take. Without a way it stays by the
                // convoy's cell.
                const auto way = deliveryOf(staff_, ward);
                const double lead = kEscortLead * paceOf(battle_, ward);
                const Cell ahead = way ? way->route->follow(battle_.MapData, *ward.cell, lead) : *ward.cell;
                goals_.push_back({Task::escort, ahead, kObjective - 1, 1, 1.5});
            } else if (ward.owner != battle_.player() || ward.immobile || battle_.carrier(ward).movePoints <= 0) {
                const int pressure = enemiesNear(*ward.cell, kAlarmRadius);
                goals_.push_back({Task::escort, *ward.cell, kObjective - 4 + std::min(pressure, 5), 1, 2});
            }
        }
    }

    /// A convoy that has not been found will still come to its port.
    void addBlockades() {
        if (!briefing_.stopConvoy) return;
        for (const HexField& field : battle_.MapData) {
            // The wait at the port is put as an escort goal, because that brings a unit to within
            // one cell of the place.
            if (field.building.convoy) goals_.push_back({Task::escort, field.cell, kObjective, 0.7, 1.5});
        }
    }

    /// How much there is to be found on a cell: more the longer it has gone unseen, and on the enemy's ground.
    [[nodiscard]] double promise(const HexField& field) const {
        const int seen = staff_.intelligence.lastSeen(field.key);
        // Enemy ground promises 6 if it was never seen, 7 / 14 * 6 = 3 if it was seen 7 turns ago,
        // and 0.7 * 6 = 4.2 from 10 turns on. A cell in sight this turn promises 0, which drops it
        // from the search.
        const double neglect = seen == 0 ? 1 : std::min(kStalest, (battle_.turn() - seen) / kTurnsToGoStale);
        return neglect * (battle_.isEnemy(battle_.player(), field.owner) ? kUnexplored : kUnexplored / 2);
    }

    /// The enemy's buildings, and the land and the sea of every sector of the map, each by its most promising cell.
    void addSearches() {
        struct Sector {
            double sum = 0;
            double best = 0;
            Cell cell;
        };
        std::map<std::tuple<int, int, bool>, Sector> sectors;
        for (const HexField& field : battle_.MapData) {
            const bool water = field.terrain->water;
            // Both flags stay false unless something is to be destroyed, so a mission of mere
            // defence lists no searches.
            if (field.blocked() || !(water ? briefing_.preyAtSea : briefing_.preyOnLand)) continue;
            const double weight = promise(field);
            if (weight <= 0) continue;
            if (field.building && battle_.isEnemy(battle_.player(), field.owner)) {
                goals_.push_back({Task::search, field.cell, weight * 1.5, 1, 2});
            }
            const Cell corner{field.cell.x / kSectorSize * kSectorSize, field.cell.y / kSectorSize * kSectorSize};
            // The small deduction settles ties in favour of the sector's middle, from where more
            // of it can be reached.
            const double rank =
                weight - distance(field.cell, {corner.x + kSectorSize / 2, corner.y + kSectorSize / 2}) * 0.01;
            Sector& sector = sectors[{corner.x, corner.y, water}];
            sector.sum += weight;
            // The running sum must be carried over, since the whole entry is replaced.
            if (rank > sector.best) sector = {sector.sum, rank, field.cell};
        }
        for (const auto& [place, sector] : sectors) {
            // Divides by all 16 cells even if few are of this kind, so that a scrap of land or
            // water counts for less. With a best of 6, a sector full of such cells weighs about (6
            // + 12) / 3 = 6, and one with four of them (6 + 3) / 3 = 3.
            const double mean = sector.sum / (kSectorSize * kSectorSize);
            if (sector.best > 0) goals_.push_back({Task::search, sector.cell, (sector.best + 2 * mean) / 3, 1, 2});
        }
    }

    const Staff& staff_;
    const Battle& battle_;
    const Briefing& briefing_;
    const std::vector<UnitRecord*> army_;
    std::vector<Goal> goals_;
};

}  // namespace

std::vector<Goal> listGoals(const Staff& staff) {
    return GoalList(staff).make();
}

// Leans towards alarm. A known enemy that could take the cell counts within 8 cells, and so does
// enemy ground within 6 that is out of sight this turn, as it may hide one.
bool isExposed(const Staff& staff, Cell cell) {
    const Battle& battle = staff.battle;
    const auto couldTakeIt = [&](const auto& entry) {
        const UnitKind kind = entry.second.stats.ownType->unit;
        const bool takes = isLandKind(kind) || (kind == UnitKind::naval && battle.MapData[cell].terrain->water);
        return takes && distance(entry.second.cell, cell) <= kAlarmRadius + 2;
    };
    const auto mayHideOne = [&](const RingEntry& entry) {
        const HexField& field = battle.MapData[entry.cell];
        return !field.blocked() && battle.isEnemy(battle.player(), field.owner) &&
               staff.intelligence.lastSeen(field.key) < battle.turn();
    };
    return std::ranges::any_of(staff.intelligence.contacts(), couldTakeIt) ||
           std::ranges::any_of(getNeighborHex(battle.MapData, cell, 1, kAlarmRadius), mayHideOne);
}

// The result points to a route that belongs to the staff's routes and does not own it. Turns may
// be fractions: 12 points at pace 8 make 1.5. It is empty if the route does not lead from the
// unit's cell, which must be set.
std::optional<Assignment> wayTo(const Staff& staff, const UnitRecord& unit, Task task, Cell cell, int range) {
    const Battle& battle = staff.battle;
    const Route& route = staff.routes.to(battle.MapData, mobilityOf(battle, unit), cell, range);
    const CellKey start = battle.MapData.keyOf(*unit.cell);
    if (!route.leadsFrom(start)) return std::nullopt;
    return Assignment{.task = task, .cell = cell, .route = &route, .turns = route.points(start) / paceOf(battle, unit)};
}

std::optional<Assignment> wayToNearest(const Staff& staff, const UnitRecord& unit, Task task,
                                       const std::function<bool(const HexField&)>& test) {
    std::vector<Cell> cells;
    for (const HexField& field : staff.battle.MapData) {
        if (field.building && !field.blocked() && test(field)) cells.push_back(field.cell);
    }
    // Straight distance is a cheap guess that saves route searches: six candidates at most are
    // tried, and the shortest march among them wins, which may not be the nearest cell. The result
    // is empty if none of these can be reached.
    std::ranges::stable_sort(cells, {}, [&unit](Cell cell) { return distance(*unit.cell, cell); });
    cells.resize(std::min(cells.size(), kNearestTried));

    std::optional<Assignment> nearest;
    for (const Cell cell : cells) {
        const auto way = wayTo(staff, unit, task, cell, 0);
        if (way && (!nearest || way->turns < nearest->turns)) nearest = way;
    }
    return nearest;
}

// Empty for a unit outside a convoy, which lets the first stage of the assignment pass over the
// rest of the army.
std::optional<Assignment> deliveryOf(const Staff& staff, const UnitRecord& unit) {
    if (!unit.isConvoy()) return std::nullopt;
    return wayToNearest(staff, unit, Task::deliver, [](const HexField& field) { return field.building.convoy; });
}

}  // namespace tarkon::sim::bot
