/*
 * Gives the army its tasks for the turn in stages, each of which takes the units it serves out of
 * one shared list of free ones. Convoys go to port first, then posts are manned, the badly hurt
 * rest, and whoever remains bids for the other goals. A bid is a cost, lower being better, made of
 * the goal's weight, its crowding and the way to it. Each claim raises the goal's count of units
 * sent, so the order of the claims shapes what later units choose.
 */
#include "sim/bot/assignment.hpp"

#include <algorithm>

#include "rules/map/buildings.hpp"
#include "rules/map/rings.hpp"
#include "sim/bot/goals.hpp"

namespace tarkon::sim::bot {
namespace {

constexpr double kLoyalty = 1;       ///< Turns of detour that it takes to change a unit's mind.
constexpr double kBadlyHurt = 0.35;  ///< Shares of full health.
constexpr double kRecovered = 0.65;
constexpr int kTurnsWorthResting = 5;    ///< With fewer left there is no time for it.
constexpr double kFarthestWorkshop = 2;  ///< Turns.
constexpr double kCheapestStep = 3;
constexpr int kCover = 2;  ///< Rings within which a unit helps at a place.

/// How a unit would serve a goal.
struct Part {
    int range = 0;
    double reluctance = 0;  ///< Added to the goal's cost.
};

bool canMove(const Battle& battle, const UnitRecord& unit) {
    return !unit.immobile && battle.carrier(unit).movePoints > 0;
}

bool canOccupy(const Battle& battle, const UnitRecord& unit, Cell cell) {
    const UnitKind kind = battle.ownType(unit).unit;
    return isLandKind(kind) || (kind == UnitKind::naval && battle.MapData[cell].terrain->water);
}

/// Troops go onto the cell; guns, aircraft and ships to where they can help.
std::optional<Part> partInAssault(const Battle& battle, const UnitRecord& unit, const Combatant& self,
                                  const Goal& goal) {
    const UnitKind kind = self.ownType->unit;
    if (unit.transport == unit_type::kPlane) return Part{1};
    // Going onto the cell itself is for units that may conquer and have a range of 1, and for
    // ships on water. The rest fall through to a supporting place, or to none in a raid.
    if (canOccupy(battle, unit, goal.cell) && !unit.doNotConquer && (self.range == 1 || kind == UnitKind::naval)) {
        return Part{0};
    }
    if (goal.task == Task::raid) return std::nullopt;
    if (isLandKind(kind)) return Part{self.range};
    return Part{kind == UnitKind::air ? kCover : self.range + kCover, 3};
}

std::optional<Part> partInHunt(const Staff& staff, const Combatant& self, const Goal& goal) {
    const auto found = staff.intelligence.contacts().find(goal.prey);
    if (found == staff.intelligence.contacts().end() || !self.canHurt(found->second.stats)) return std::nullopt;
    const Combatant& prey = found->second.stats;
    const double damage = expectedDamage(self, prey, *staff.battle.MapData[goal.cell].terrain);
    // Below 6, each missing point of damage costs one: 4 expected gives a reluctance of 2. For a
    // ship or an aircraft the same 4 gives -3 if the goal's haste is above 1, as it is for the
    // casual hunts of GoalList.
    if (damage < 1.5) return std::nullopt;
    // Those who take no ground have nothing better to do.
    const bool hunter = !isLandKind(self.ownType->unit) && goal.haste > 1;
    return Part{self.range, (hunter ? -5 : 0) + std::max(0.0, 6 - damage)};
}

std::optional<Part> partIn(const Staff& staff, const UnitRecord& unit, const Combatant& self, const Goal& goal) {
    const UnitKind kind = self.ownType->unit;
    const bool atSea = staff.battle.MapData[goal.cell].terrain->water;
    const bool outOfElement = atSea ? isLandKind(kind) : kind == UnitKind::naval;
    // Reluctance still lets a unit take a poor part when nothing better offers, while an empty
    // part bars it from the goal. Garrison goals end in the default branch, since postGarrisons
    // hands them out.
    switch (goal.task) {
        case Task::take:
        case Task::raid: return partInAssault(staff.battle, unit, self, goal);
        case Task::hunt: return partInHunt(staff, self, goal);
        case Task::bomb: return unit.bombBuilding ? Part{self.range} : Part{kCover + 1, 8};
        case Task::defend: return Part{isLandKind(kind) ? 1 : kCover + 1, outOfElement ? 3.0 : 0};
        case Task::escort: return Part{1, outOfElement ? 6.0 : 0};
        case Task::search: return outOfElement ? std::nullopt : std::optional(Part{1});
        default: return std::nullopt;
    }
}

bool heals(const UnitSpec& type, BuildingId id) {
    const BuildingClass building = classOf(id);
    if (type.unit == UnitKind::air) return building == BuildingClass::airfield;
    if (type.unit == UnitKind::naval) return building == BuildingClass::harbor;
    return (building == BuildingClass::city && id > 1) || building == BuildingClass::depot ||
           (building == BuildingClass::factory && type.unit == UnitKind::tank);
}

class Assigner {
public:
    Assigner(Staff& staff, const Assignments& before) : staff_(staff), battle_(staff.battle), before_(before) {}

    // The order matters: a hurt convoy that has a way to its port is sent on before anyone is told
    // to rest, and the claims come last because they take any unit that finds a goal.
    void run() {
        free_ = staff_.army();
        std::erase_if(free_, [this](const UnitRecord* unit) { return !canMove(battle_, *unit); });
        assignEach([this](const UnitRecord& unit) { return deliveryOf(staff_, unit); });
        postGarrisons();
        assignEach([this](const UnitRecord& unit) { return restOf(unit); });
        sortByClaim();
        assignEach([this](const UnitRecord& unit) { return claimGoal(unit); });
    }

private:
    [[nodiscard]] const Assignment* previous(const UnitRecord& unit) const {
        const auto found = before_.find(unit.unitId);
        return found == before_.end() ? nullptr : &found->second;
    }

    // A unit without a choice stays free for the next stage. Each choice is stored at once, so
    // that the next unit already finds its cell spoken for. The chooser must leave free_ alone,
    // which is being compacted meanwhile.
    template <class Choose>
    void assignEach(Choose choose) {
        std::erase_if(free_, [&](const UnitRecord* unit) {
            const std::optional<Assignment> chosen = choose(*unit);
            if (chosen) staff_.assignments[unit->unitId] = *chosen;
            return chosen.has_value();
        });
    }

    /// Turns of marching that a better garrison is worth waiting for.
    [[nodiscard]] double unfitness(const UnitRecord& unit, Cell post) const {
        const UnitSpec& type = battle_.ownType(unit);
        const double wounds = 1 - static_cast<double>(unit.hp) / unit.hpOld;
        // Away from toHold, a vehicle at half health that costs 100 gold comes to 0.75 + 0.3 + 0.5
        // = 1.55 turns, if it is fit for close combat and can attack ground.
        return wounds * 1.5 + (type.closeWeakness || !type.groundAttack ? 1.5 : 0) + (type.vehicle ? 0.3 : 0) +
               (staff_.briefing.toHold.contains(post) ? 0 : type.ressources.gold / 200.0);
    }

    /// The best pair of post and unit first, so that no unit is called away from the post beside it.
    void postGarrisons() {
        std::vector<std::pair<Assignment, const UnitRecord*>> offers;
        for (const Goal& goal : staff_.goals) {
            if (goal.task != Task::garrison) continue;
            const UnitRecord* holder = battle_.unitAt(goal.cell);
            // A friend outside the free list, such as one that is busy or immobile, keeps the
            // post. A free one must make an offer like the others.
            if (holder != nullptr && battle_.isFriendly(holder->owner) && !contains(free_, holder)) continue;
            for (const UnitRecord* unit : free_) {
                if (!canOccupy(battle_, *unit, goal.cell) || staff_.briefing.wards.contains(unit->unitId)) continue;
                auto way = wayTo(staff_, *unit, Task::garrison, goal.cell, 0);
                if (!way || (way->turns > 2 && !staff_.briefing.toHold.contains(goal.cell))) continue;
                way->cost = way->turns + unfitness(*unit, goal.cell);
                offers.emplace_back(*way, unit);
            }
        }
        std::ranges::stable_sort(offers, {}, [](const auto& offer) { return offer.first.cost; });
        std::set<Cell> manned;
        for (const auto& [way, unit] : offers) {
            // The test for a free unit must come first, as the insertion marks the cell as manned.
            // Say A offers 0.3 for P and 0.5 for Q, and B 0.8 for P and 1.0 for Q: A gets P, its
            // offer for Q is passed over without closing Q, and B gets Q.
            if (!contains(free_, unit) || !manned.insert(way.cell).second) continue;
            staff_.assignments[unit->unitId] = way;
            std::erase(free_, unit);
        }
    }

    [[nodiscard]] bool isSpokenFor(Cell cell) const {
        return std::ranges::any_of(staff_.assignments, [cell](const auto& entry) { return entry.second.cell == cell; });
    }

    [[nodiscard]] std::optional<Assignment> restOf(const UnitRecord& unit) const {
        const bool resting = previous(unit) != nullptr && previous(unit)->task == Task::rest;
        const bool precious = staff_.briefing.wards.contains(unit.unitId);
        // Two thresholds keep a unit from breaking off its rest too soon. With a full health of 20
        // it goes to rest below 7 and, once resting, stays until it has 13. A ward goes as soon as
        // it is below 13.
        const bool hurt = unit.hp < unit.hpOld * (resting || precious ? kRecovered : kBadlyHurt);
        if (!hurt || unit.carried() || (staff_.briefing.turnsLeft < kTurnsWorthResting && !precious))
            return std::nullopt;
        const auto workshop = wayToNearest(staff_, unit, Task::rest, [&](const HexField& field) {
            return battle_.isFriendly(field.owner) && (field.unit == 0 || field.unit == unit.unitId) &&
                   !isSpokenFor(field.cell) && heals(battle_.ownType(unit), field.building.id);
        });
        // With no workshop in reach the unit rests where it stands, and its cell then counts as
        // spoken for.
        if (workshop && workshop->turns <= kFarthestWorkshop) return workshop;
        return Assignment{.task = Task::rest, .cell = *unit.cell};
    }

    /// Whoever is nearest to a goal chooses first.
    void sortByClaim() {
        // Worked out once, before the claims are counted, so that sorting needs no further search
        // for ways. The costs settle just the order; claimGoal asks again, because earlier claims
        // may have crowded a goal.
        std::map<const UnitRecord*, double> costs;
        for (const UnitRecord* unit : free_) {
            costs[unit] = bestAssignment(staff_, *unit, previous(*unit)).value_or(Assignment{}).cost;
        }
        std::ranges::stable_sort(free_, {}, [&costs](const UnitRecord* unit) { return costs.at(unit); });
    }

    std::optional<Assignment> claimGoal(const UnitRecord& unit) {
        const auto chosen = bestAssignment(staff_, unit, previous(unit));
        if (!chosen) return airliftOf(unit);
        for (Goal& goal : staff_.goals) goal.sent += goal.task == chosen->task && goal.cell == chosen->cell ? 1 : 0;
        return chosen;
    }

    /// For troops that get nowhere by land or by sea.
    [[nodiscard]] std::optional<Assignment> airliftOf(const UnitRecord& unit) const {
        if (!battle_.ownType(unit).transportOptions.plane || staff_.briefing.toTake.empty()) return std::nullopt;
        return wayToNearest(staff_, unit, Task::airlift, [this](const HexField& field) {
            return field.owner == battle_.player() && battle_.buildingType(field.building).transportPlane;
        });
    }

    Staff& staff_;
    const Battle& battle_;
    const Assignments& before_;
    std::vector<UnitRecord*> free_;
};

}  // namespace

void assignGoals(Staff& staff, const Assignments& before) {
    Assigner(staff, before).run();
}

// Prices the goals by straight distance first, then searches real ways from the most promising on.
// The unit's cell must be set. The result is empty if the unit has no part in any goal or no way
// to one.
std::optional<Assignment> bestAssignment(const Staff& staff, const UnitRecord& unit, const Assignment* before) {
    struct Candidate {
        const Goal* goal;
        int range;
        double fixedCost;
        double leastCost;  ///< Were the way straight and cheap.
    };
    const Combatant self(staff.battle, unit, unit.artId);
    const double pace = paceOf(staff.battle, unit);
    std::vector<Candidate> candidates;
    for (const Goal& goal : staff.goals) {
        const std::optional<Part> part = partIn(staff, unit, self, goal);
        if (!part) continue;
        // One cell of difference still counts as the same goal, since a prey or an escort's place
        // may have moved a step.
        const bool asBefore = before != nullptr && before->task == goal.task && distance(before->cell, goal.cell) <= 1;
        // Weight 10, crowding 0.6, 2 needed and 5 sent give 0.6 * 3 - 10 = -8.2, and -9.2 for a
        // unit that had the goal before.
        const double fixed = goal.crowding * std::max(0, goal.sent - goal.needed) - goal.weight + part->reluctance -
                             (asBefore ? kLoyalty : 0);
        // At distance 7, range 1 and pace 9 this is 6 * 3 / 9 = 2 turns. It has to stay a lower
        // bound: were a step cheaper than kCheapestStep, the loop below could stop before it
        // reached the best goal.
        const double turns = std::max(0, distance(*unit.cell, goal.cell) - part->range) * kCheapestStep / pace;
        candidates.push_back({&goal, part->range, fixed, fixed + goal.haste * turns});
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::leastCost);

    std::optional<Assignment> best;
    for (const Candidate& candidate : candidates) {
        if (best && best->cost <= candidate.leastCost) break;
        auto way = wayTo(staff, unit, candidate.goal->task, candidate.goal->cell, candidate.range);
        if (!way) continue;
        // A search takes the whole turn, so one that is nearer than a turn's march wastes the rest of it.
        const double idling = candidate.goal->task == Task::search ? 2 * std::max(0.0, 1 - way->turns) : 0;
        way->cost = candidate.fixedCost + candidate.goal->haste * way->turns + idling;
        if (!best || way->cost < best->cost) best = way;
    }
    return best;
}

}  // namespace tarkon::sim::bot
