/*
 * Judges the played nation's mission by measuring its objective records against the current
 * battle. checkMissionConditionAdvanced reduces the list to that nation's entries, runs an
 * Evaluation on each, and then settles the status record at the front. An Evaluation recounts
 * units, cells, tonnage or buildings and writes counts, percentage and verdict into the record
 * itself. Most verdicts are formed anew each time, so they can change again with the battle.
 * missionHasEnded and missionIsWon read the stored results and therefore need an evaluation first.
 */
#include "rules/mission/objectives.hpp"

#include <algorithm>

#include "base/numbers.hpp"

namespace tarkon {
namespace {

constexpr int kComplete = 100;
constexpr int kStragglers = 2;  ///< An enemy with no more units than this counts as destroyed.

// An empty whole gives 0 instead of a division by zero. Because of the rounding, 999 of 1000
// already gives 100, so a full percentage does not prove that a goal is met.
int percentage(int part, int whole) {
    return whole > 0 ? roundNearest(static_cast<double>(part) / whole * kComplete) : 0;
}

/// A listed site counts as destroyed once it is damaged.
bool isDestroyedSpot(const HexField& field) {
    return field.building.hp && !field.building.intact();
}

/// The listed units that exist, by what has become of them.
struct Roll {
    // The sum of the three counts below; ids without a unit record are left out.
    int all = 0;
    int alive = 0;
    int dead = 0;
    int arrived = 0;
};

/// The rule of each type, for one objective.
class Evaluation {
public:
    // With a last turn of 12, turn 12 is still in time and turn 13 is overdue.
    Evaluation(const Battle& battle, MissionObjective& objective)
        : battle_(battle),
          nation_(battle.nation(battle.player())),
          objective_(objective),
          overdue_(battle.turn() > lastTurn(battle)) {}

    void run() {
        switch (objective_.typ) {
            case ObjectiveTyp::status: return;
            case ObjectiveTyp::collect_tonnage: return collectTonnage();
            case ObjectiveTyp::collect_ressource: return collectRessource();
            case ObjectiveTyp::secure_convoy: return secureConvoy();
            case ObjectiveTyp::destroy_convoy: return destroyConvoy();
            case ObjectiveTyp::destroy_targets:
            case ObjectiveTyp::event_destroy_targets: return destroyTargets();
            case ObjectiveTyp::secure_unit: return secureUnit();
            case ObjectiveTyp::destroy_unit: return destroyUnit(kStragglers);
            case ObjectiveTyp::event_destroy_unit: return destroyUnit(0);
            case ObjectiveTyp::secure_spot: return secureSpot();
            case ObjectiveTyp::destroy_spot: return destroySpot();
            case ObjectiveTyp::hold_spot: return holdSpot();
            case ObjectiveTyp::hold_spot_time: return holdSpotTime();
            case ObjectiveTyp::conquer_nation: return conquerNation();
        }
    }

private:
    // Overwrites the previous verdict, a broken one included, so a rule that wants to keep it must
    // read it first, as destroyTargets does.
    void set(bool state, int percent) {
        objective_.missionState = state;
        objective_.missionBroken = false;
        objective_.missionPercentage = percent;
    }
    void open(int percent) { set(false, percent); }
    void met(int percent = kComplete) { set(true, percent); }
    void broken() {
        // Has to come before the flag is raised, because open() clears it.
        open(0);
        objective_.missionBroken = true;
    }

    /// The usual rule: met when `done` in time, broken after the last turn, and until then `percent` along.
    void byLastTurn(bool done, int percent) {
        // Tested first, so a goal that is reached but evaluated after the last turn is broken too.
        if (overdue_) return broken();
        done ? met() : open(percent);
    }

    [[nodiscard]] Roll callRoll() const {
        Roll roll;
        for (const UnitId id : objective_.id) {
            const UnitRecord* unit = battle_.findUnit(id);
            // An unknown id lowers the total instead of counting as a loss, so it cannot block a
            // rule that asks for all units.
            if (unit == nullptr) continue;
            ++roll.all;
            ++(unit->alive() ? roll.alive : unit->status.state == UnitState::dead ? roll.dead : roll.arrived);
        }
        objective_.allUnits = roll.all;
        return roll;
    }

    /// Stores how many of the objective's cells lie on the map, and returns how many of those pass `test`.
    template <class Test>
    int countSpots(Test test) {
        int count = objective_.spotsAmount = 0;
        for (const Cell cell : objective_.coords) {
            const HexField* field = battle_.MapData.find(cell);
            if (field == nullptr) continue;
            ++objective_.spotsAmount;
            if (test(*field)) ++count;
        }
        return count;
    }

    /// Stores how many are held, and returns whether all are.
    bool countHeldSpots() {
        objective_.securedSpots = countSpots([this](const HexField& field) { return nation_.isAlly(field.owner); });
        return objective_.securedSpots == objective_.spotsAmount;
    }

    void collectTonnage() {
        // Refers to the stored total, which is reset and summed anew, so repeated evaluations do
        // not count a sunk unit twice.
        int& sunk = objective_.tonnageValue = 0;
        for (const auto& [id, unit] : battle_.unitData) {
            if (unit.status.state == UnitState::dead && nation_.isEnemy(unit.owner)) sunk += tonnageOf(battle_, unit);
        }
        byLastTurn(sunk >= objective_.tonnageNeed, percentage(sunk, objective_.tonnageNeed));
    }

    void collectRessource() {
        Stock stock = nation_.stock;
        // One resource is enough, but it must exceed its amount: with 100 asked, 100 stays open
        // and 101 meets it. Spending the stock again reopens the objective.
        const auto exceeded = [&stock](const auto& amount) { return stock[amount.first] > amount.second; };
        std::ranges::any_of(objective_.amounts, exceeded) ? met() : open(0);
    }

    /// The units of a convoy, or the targets, are judged when none is left on the map or the time is up.
    Roll callConvoy() {
        const Roll roll = callRoll();
        objective_.savedUnits = roll.arrived;
        objective_.travellUnits = roll.alive;
        // Withdraws the earlier verdict but keeps its percentage, which stands if the caller
        // returns while units are still under way.
        open(objective_.missionPercentage);
        return roll;
    }

    void secureConvoy() {
        const Roll roll = callConvoy();
        objective_.lostUnits = roll.dead;
        const int needed = objective_.saveAmount.value_or(0);
        // Breaks early once too few are left to arrive: of 5 units with 4 needed, 2 dead leave
        // only 3.
        if (roll.all - roll.dead < needed) return broken();
        if (roll.alive > 0 && !overdue_) return;
        // Units still under way after the last turn do not count as arrived. With 4 of 5 arrived
        // and 4 needed, it is met at 80 percent.
        roll.arrived >= needed ? met(percentage(roll.arrived, roll.all)) : broken();
    }

    void destroyConvoy() {
        const Roll roll = callConvoy();
        objective_.destroyUnits = roll.dead;
        // Enough losses do not settle it early: while units are alive and time remains, further
        // losses can still raise the percentage.
        if (roll.alive > 0 && !overdue_) return;
        roll.dead >= objective_.destroyAmount.value_or(0) ? met(percentage(roll.dead, roll.all)) : broken();
    }

    /// As a convoy, but only the last turn breaks it, and that for good.
    void destroyTargets() {
        // Read before destroyConvoy clears the flag. If no target is left and too few were
        // destroyed, the objective stays open until the last turn has passed.
        const bool wasBroken = objective_.missionBroken;
        destroyConvoy();
        objective_.missionBroken = wasBroken || (objective_.missionBroken && overdue_);
    }

    void secureUnit() {
        const Roll roll = callRoll();
        objective_.secureUnits = roll.alive;
        if (objective_.id.empty()) return open(0);
        // A standing condition: met from the first evaluation on, and broken as soon as a listed
        // unit is no longer alive.
        roll.alive == roll.all && !overdue_ ? met() : broken();
    }

    void destroyUnit(int stragglers) {
        const Roll roll = callRoll();
        objective_.destroyedUnits = roll.dead;
        // A listed unit that got away counts in the total but not among the dead, so it keeps this
        // from being met.
        if (!objective_.id.empty()) return byLastTurn(roll.dead == roll.all, percentage(roll.dead, roll.all));
        objective_.nation ? destroyEnemies(stragglers) : open(0);
    }

    void destroyEnemies(int stragglers) {
        objective_.unitsByNation.clear();
        objective_.countAllUnits = 0;
        for (const NationId enemy : nation_.enemies) objective_.unitsByNation[enemy] = 0;
        for (const auto& [id, unit] : battle_.unitData) {
            if (!unit.alive() || !nation_.isEnemy(unit.owner)) continue;
            ++objective_.unitsByNation[unit.owner];
            ++objective_.countAllUnits;
        }
        // Few enough enemies meet it even after the last turn. With 2 stragglers allowed, 3 living
        // units leave it open and 2 meet it.
        objective_.countAllUnits <= stragglers ? met() : byLastTurn(false, kComplete);
    }

    void secureSpot() {
        // Before its start turn the record is left as it was, counts included.
        if (battle_.turn() < objective_.startTurn.value_or(0)) return;
        const bool allHeld = countHeldSpots();
        const int share = percentage(objective_.securedSpots, objective_.spotsAmount);
        const std::optional<int> enough = objective_.secureAmount;
        // After the last turn a partial hold can still succeed if secureAmount is set: holding 2
        // of 3 cells with 2 required is met at 67 percent.
        if (overdue_) return enough && objective_.securedSpots >= *enough ? met(share) : broken();
        if (allHeld) return met(share);
        // The objective's own limit applies only without a secureAmount. With maxTurn 8, a missing
        // cell leaves it open in turn 8 and breaks it in turn 9.
        const bool ownTimeIsUp = !enough && objective_.maxTurn && battle_.turn() > *objective_.maxTurn;
        ownTimeIsUp ? broken() : open(share);
    }

    void destroySpot() {
        const int destroyed = objective_.destroyedSpots = countSpots(isDestroyedSpot);
        byLastTurn(destroyed == objective_.spotsAmount, percentage(destroyed, objective_.spotsAmount));
    }

    void holdSpot() { countHeldSpots() ? met() : broken(); }

    void holdSpotTime() {
        countHeldSpots();
        objective_.holdTurn.reset();
        // Stands unless the last line of this method replaces it, so the early returns below all
        // mean met.
        met();
        if (objective_.coords.empty()) return;

        const bool gaveWay = objective_.securedSpots < objective_.saveAmount.value_or(0);
        // Giving way late enough is a success. With 2 cells needed, one held, minTurn 5 and time
        // remaining, turn 4 is broken, while turn 5 is met and noted in holdTurn.
        if (gaveWay && battle_.turn() >= objective_.minTurn) objective_.holdTurn = battle_.turn();
        const bool timeIsUp = overdue_ || (objective_.maxTurn && battle_.turn() >= *objective_.maxTurn);
        if (timeIsUp || objective_.holdTurn) return;
        gaveWay ? broken() : open(kComplete);
    }

    void conquerNation() {
        if (!objective_.owner) return;
        // An empty list stands for all enemies and is filled in the record itself, so later
        // evaluations find the names there.
        if (objective_.nation && objective_.nation->empty()) objective_.nation = nation_.enemies;
        objective_.allBuildings.clear();
        for (const NationId id : objective_.nation.value_or(std::vector<NationId>{})) objective_.allBuildings[id] = 0;

        bool conquered = true;
        for (const HexField& field : battle_.MapData) {
            if (!field.building || !objective_.allBuildings.contains(field.owner)) continue;
            ++objective_.allBuildings[field.owner];
            conquered = false;
        }
        conquered ? met() : byLastTurn(false, kComplete);
    }

    const Battle& battle_;
    const NationState& nation_;
    MissionObjective& objective_;
    const bool overdue_;
};

bool hasUnitOrBuilding(const Battle& battle) {
    const NationId played = battle.player();
    const auto isOwnUnit = [played](const auto& entry) { return entry.second.owner == played && entry.second.alive(); };
    const auto isOwnBuilding = [played](const HexField& field) { return field.owner == played && field.building; };
    return std::ranges::any_of(battle.unitData, isOwnUnit) || std::ranges::any_of(battle.MapData, isOwnBuilding);
}

/// The first entry keeps its place even when it was another nation's.
void dropOtherNations(std::vector<MissionObjective>& objectives, NationId played) {
    if (objectives.empty()) objectives.emplace_back();
    // Replaced before the erasing below. The other way round, an objective of the played nation
    // could move to the front and be overwritten by the status record.
    if (!objectives.front().appliesTo(played)) objectives.front() = {.owner = played};
    std::erase_if(objectives, [played](const MissionObjective& objective) { return !objective.appliesTo(played); });
}

}  // namespace

// A unit that is neither alive nor dead has left the map: it escaped a destroy objective, but it
// arrived for a convoy to be secured.
TargetFate fateOf(const UnitRecord& unit, ObjectiveTyp typ) {
    if (unit.alive()) return TargetFate::open;
    const bool dead = unit.status.state == UnitState::dead;
    switch (typ) {
        case ObjectiveTyp::destroy_unit:
        case ObjectiveTyp::destroy_convoy: return dead ? TargetFate::success : TargetFate::fail;
        case ObjectiveTyp::secure_convoy: return dead ? TargetFate::fail : TargetFate::success;
        case ObjectiveTyp::secure_unit: return dead ? TargetFate::fail : TargetFate::open;
        default: return TargetFate::gone;
    }
}

TargetFate fateOf(const Battle& battle, const HexField& field, ObjectiveTyp typ) {
    // Asked before ownership, because damage counts here whoever holds the cell.
    if (typ == ObjectiveTyp::destroy_spot) return isDestroyedSpot(field) ? TargetFate::success : TargetFate::open;
    if (!battle.isAlly(battle.player(), field.owner)) return TargetFate::open;
    return typ == ObjectiveTyp::hold_spot_time ? TargetFate::holding : TargetFate::success;
}

// The first limit serves as the last turn, so the nation needs an entry with at least one limit;
// at() throws when the entry is missing.
int lastTurn(const Battle& battle) {
    return battle.data.victoryCondition.at(battle.player()).front();
}

const std::vector<MissionObjective>& checkMissionConditionAdvanced(Battle& battle) {
    std::vector<MissionObjective>& objectives = battle.data.targetObjective;
    dropOtherNations(objectives, battle.player());
    for (MissionObjective& objective : objectives) Evaluation(battle, objective).run();

    // Read before the front entry is replaced, since that entry may carry the turn. A nation with
    // nothing left is not declared lost if its line held long enough.
    const bool lineWasHeld =
        std::ranges::any_of(objectives, [](const MissionObjective& entry) { return entry.holdTurn.has_value(); });
    if (hasUnitOrBuilding(battle)) {
        objectives.front() = {.owner = battle.player(), .status = MissionStatus::ok};
    } else if (!battle.data.config.tutorial && !lineWasHeld) {
        objectives.front() = lostStatus(battle.player());
    }
    return objectives;
}

bool missionHasEnded(const std::vector<MissionObjective>& objectives) {
    const auto isOpen = [](const MissionObjective& objective) { return objective.missionState == false; };
    return !missionIsWon(objectives) || std::ranges::none_of(objectives, isOpen);
}

bool missionIsWon(const std::vector<MissionObjective>& objectives) {
    // Open objectives do not count against it, so this can be true long before the mission has
    // ended.
    return std::ranges::none_of(objectives, &MissionObjective::missionBroken);
}

int tonnageOf(const Battle& battle, const UnitRecord& unit) {
    // The base type's own tonnage has precedence, even if it is 0; the carrier's counts only for a
    // unit on a ship.
    if (const auto own = battle.baseType(unit).tonnage) return *own;
    return unit.transport == unit_type::kShip ? battle.carrier(unit).tonnage.value_or(0) : 0;
}

}  // namespace tarkon
