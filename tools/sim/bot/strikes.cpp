/*
 * Fights the player's turn one command at a time. In each pass a Scout lists what every engaged
 * unit could do, bestStrike weighs those strikes against each other, and carryOut gives a single
 * command for the winner. The outcome is then awaited and the whole list is built afresh, because
 * a move or a blow can change contacts, ground and targets. Strikes hold pointers into the battle
 * and the intelligence, so they serve for one pass only.
 */
#include "sim/bot/strikes.hpp"

#include <algorithm>
#include <limits>

#include "rules/battle/commands.hpp"
#include "rules/map/rings.hpp"
#include "rules/units/damage.hpp"
#include "rules/units/options.hpp"
#include "sim/bot/ground.hpp"

namespace tarkon::sim::bot {
namespace {

constexpr double kEagerness = 1.5;      ///< Damage done counts for more than damage taken: an attacker has to get on.
constexpr double kObjectiveFactor = 2;  ///< On an enemy that the mission wants gone.
constexpr double kFocusFactor = 1.5;    ///< On one that the army can finish in this turn.
constexpr double kKillShare = 0.6;      ///< Of its worth, for the last hit point.
constexpr double kBombingAnObjective = 15;  ///< For a hit point.
// This and the next are added to a strike's gain, which sorts strikes into bands: occupying, then
// unanswered, then the rest. The order holds while gains stay small beside them.
constexpr double kUnansweredFirst = 1000;
constexpr double kOccupyingFirst = 10'000;
constexpr double kCheapestStep = 3;

/// A move, an attack, or the one and then the other.
struct Strike {
    UnitRecord* unit = nullptr;
    Cell from;
    // Empty when the strike is only a move to occupy a cell; the enemy is null then too.
    std::optional<Cell> target;
    const Contact* enemy = nullptr;  ///< Null for a building.
    double damage = 0;
    double offence = 0;  ///< What the damage is worth.
    double price = 0;    ///< The blows taken in return, and the better ground given up.
    double precedence = 0;
};

/// Lists what one unit could do.
class Scout {
public:
    Scout(const Staff& staff, UnitRecord& unit, std::vector<Strike>& strikes)
        : staff_(staff), battle_(staff.battle), unit_(unit), ground_(staff, unit), strikes_(strikes) {
        // The unit's own cell is added last, and only a higher value replaces the best, so on a
        // tie a cell it can move to wins over staying.
        for (const dijkstra::PathStep& step : moveOptions(battle_, unit)) cells_.push_back(step.cell);
        cells_.push_back(*unit.cell);
        for (const Cell cell : cells_) {
            const double value = ground_.valueOf(cell);
            if (value <= bestValue_) continue;
            bestValue_ = value;
            bestCell_ = cell;
        }
    }

    void listStrikes() {
        // An objective is occupied only by a unit for which it is also the best ground in reach.
        if (staff_.briefing.toTake.contains(bestCell_) && bestCell_ != unit_.cell &&
            wouldTake(battle_, unit_, battle_.MapData[bestCell_])) {
            // Among units that could occupy, the sturdier goes first: with 10 hit points each, one
            // that is weak in close combat counts 3 against 10. The offence of 1 without a price
            // just makes the gain positive.
            const double sturdiness = ground_.self().hp * (ground_.self().type->closeWeakness ? 0.3 : 1);
            strikes_.push_back(
                {.unit = &unit_, .from = bestCell_, .offence = 1, .precedence = kOccupyingFirst + sturdiness});
        }
        // A carried unit can still occupy an objective above, but lists no attacks.
        if (!unit_.attack || unit_.carried()) return;
        for (const auto& [id, enemy] : staff_.intelligence.contacts()) {
            if (!enemy.inSight || !ground_.self().canHurt(enemy.stats)) continue;
            keepBest(enemy.cell, [this, &contact = enemy](Cell from) { return strikeAt(contact, from); });
        }
        if (!unit_.bombBuilding) return;
        for (const Cell site : staff_.briefing.toBomb) {
            const bool bare = staff_.intelligence.contactAt(battle_, site) == nullptr;
            if (bare && battle_.isEnemy(unit_.owner, battle_.MapData[site].owner)) {
                keepBest(site, [&](Cell from) { return bombingOf(site, from); });
            }
        }
    }

private:
    // Tries each cell from which the target is in range and keeps the one with the best balance,
    // so a unit adds at most one strike for a target. Land units do not attack from water.
    template <class Plan>
    void keepBest(Cell target, Plan plan) {
        std::optional<Strike> best;
        for (const Cell from : cells_) {
            const int range = distance(from, target);
            const bool boards = isLandKind(ground_.self().type->unit) && battle_.MapData[from].terrain->water;
            if (range < 1 || range > ground_.self().range || boards) continue;
            const Strike strike = plan(from);
            if (!best || strike.offence - strike.price > best->offence - best->price) best = strike;
        }
        if (best) strikes_.push_back(*best);
    }

    /// A unit that attacks from where it stands may still move afterwards.
    [[nodiscard]] double groundGivenUp(Cell from, double wounds, UnitId removed) const {
        // With a best value of 10, moving to a cell worth 6 costs 4. A unit already on that cell
        // can attack and then go to the best one, so it pays only for what its wounds or the
        // removed enemy change.
        const bool keepsItsMove = from == unit_.cell;
        const double there = ground_.valueOf(from, wounds, removed);
        return bestValue_ - (keepsItsMove ? std::max(there, ground_.valueOf(bestCell_, wounds, removed)) : there);
    }

    [[nodiscard]] Strike bombingOf(Cell site, Cell from) const {
        const double damage = ground_.self().blow[static_cast<std::size_t>(UnitKind::building)];
        // The damage is left at 0, since it is summed only for enemies. No return blow is reckoned
        // with, hence no wounds in the price.
        return {.unit = &unit_,
                .from = from,
                .target = site,
                .offence = damage * kBombingAnObjective * staff_.urgency,
                .price = groundGivenUp(from, 0, 0),
                .precedence = kUnansweredFirst};
    }

    [[nodiscard]] Strike strikeAt(const Contact& enemy, Cell from) const {
        const Combatant& self = ground_.self();
        Combatant target = enemy.stats;
        // The lower morale raises the expected damage, which is divided by it; a target already
        // below that level keeps its own.
        if (flanks(enemy, from)) target.morale = std::min(target.morale, moraleFactor(Moral::flanked));

        const bool answered = contains(target.ownType->attackRadius, distance(from, enemy.cell));
        const TerrainType& footing = *battle_.MapData[from].terrain;
        // The sequence of the exchange matters. Defence fire comes first and weakens the unit's
        // blow; the target then answers with the strength that this blow leaves it. A unit with
        // first strike is spared the answer but not the defence fire.
        double wounds = answered ? defenceFire(enemy, footing) : 0;
        const double damage = expectedDamage(self, target, *battle_.MapData[enemy.cell].terrain, wounds);
        if (answered && !unit_.firstStrike) wounds += expectedDamage(target, self, footing, damage);

        const double kill = chanceToKill(damage, target.hp);
        // A target worth 100 with 5 of 10 hit points, struck for 4, gives 4 x 10 = 40 for the
        // damage and 0.33 x 0.6 x 100 = 20 for the chance of a kill, 60 in all. Damage beyond its
        // hit points earns nothing.
        const double worth = std::min(damage, target.hp) * target.worthOfHitPoint() + kill * kKillShare * target.worth;
        // A ward gets neither eagerness nor urgency, so its own harm weighs more heavily against
        // an attack.
        const bool ward = staff_.briefing.wards.contains(unit_.unitId);
        return {.unit = &unit_,
                .from = from,
                .target = enemy.cell,
                .enemy = &enemy,
                .damage = damage,
                .offence = worth * importanceOf(enemy) * (ward ? 1 : kEagerness * staff_.urgency),
                .price = ground_.costOfHarm(wounds) + groundGivenUp(from, wounds, kill > 0.5 ? enemy.id : 0),
                .precedence = wounds < 1.5 ? kUnansweredFirst : 0};
    }

    [[nodiscard]] bool flanks(const Contact& enemy, Cell from) const {
        if (enemy.stats.type->steadfast) return false;
        const auto around = neighbours(battle_.MapData, enemy.cell);
        for (std::size_t slot = 0; slot < around.size(); ++slot) {
            if (around[slot] != from) continue;
            // The cell across is half the ring further on: of six neighbours, slot 1 faces slot 4.
            // The unit itself does not count as its own partner, as it will have left that cell.
            const UnitRecord* opposite = battle_.unitAt(around[(slot + around.size() / 2) % around.size()]);
            return opposite != nullptr && opposite != &unit_ && battle_.isFriendly(opposite->owner);
        }
        return false;
    }

    [[nodiscard]] double defenceFire(const Contact& enemy, const TerrainType& footing) const {
        const Combatant& self = ground_.self();
        // Only land units that fight close and do not sneak draw this fire.
        if (!isLandKind(self.type->unit) || !self.type->fightsClose() || unit_.sneak) return 0;
        double damage = 0;
        // Guns next to the target add up, provided they have the same owner; the target's own blow
        // is reckoned in strikeAt.
        for (const Cell cell : neighbours(battle_.MapData, enemy.cell)) {
            const Contact* gun = staff_.intelligence.contactAt(battle_, cell);
            if (gun != nullptr && gun->defenceFire && gun->owner == enemy.owner) {
                damage += expectedDamage(gun->stats, self, footing);
            }
        }
        return damage;
    }

    [[nodiscard]] double importanceOf(const Contact& enemy) const {
        const Briefing& briefing = staff_.briefing;
        if (briefing.wantsDestroyed(enemy.id, *enemy.stats.type) || briefing.toTake.contains(enemy.cell) ||
            briefing.toBomb.contains(enemy.cell)) {
            return kObjectiveFactor;
        }
        return enemy.defenceFire || enemy.stats.range > 1 ? 1.2 : 1;
    }

    const Staff& staff_;
    const Battle& battle_;
    UnitRecord& unit_;
    const Ground ground_;
    std::vector<Strike>& strikes_;
    std::vector<Cell> cells_;
    Cell bestCell_;
    double bestValue_ = -std::numeric_limits<double>::infinity();
};

/// A quick test that spares most of the army the search.
bool isEngaged(const Staff& staff, const UnitRecord& unit) {
    // Takes the points at their most and the steps at their cheapest, for a wide estimate: 6 + 10
    // points give 16 / 3, so 5 cells. Too narrow a figure would hide a unit's strikes, too wide a
    // one only costs a search.
    const int march =
        unit.move ? static_cast<int>((unit.availableMovementPoints + unit.movePoints) / kCheapestStep) : 0;
    const auto within = [&unit](int reach) {
        return [&unit, reach](Cell cell) { return distance(*unit.cell, cell) <= reach; };
    };
    if (unit.move && std::ranges::any_of(staff.briefing.toTake, within(march))) return true;
    if (!unit.attack) return false;
    const auto inReach = within(march + highestRing(unit.attackRadius));
    const auto isTarget = [&inReach](const auto& entry) { return entry.second.inSight && inReach(entry.second.cell); };
    return std::ranges::any_of(staff.intelligence.contacts(), isTarget) ||
           std::ranges::any_of(staff.briefing.toBomb, inReach);
}

std::optional<Strike> bestStrike(const Staff& staff, const std::set<UnitId>& balked) {
    std::vector<Strike> strikes;
    for (UnitRecord* unit : staff.army()) {
        if (!balked.contains(unit->unitId) && isEngaged(staff, *unit)) Scout(staff, *unit, strikes).listStrikes();
    }
    std::map<const Contact*, double> firepower;
    for (const Strike& strike : strikes) {
        // Adds up what the army could bring to bear on each enemy, counting just the strikes that
        // would pay with the focus factor. A unit may count towards several enemies. Strikes
        // without an enemy gather under null, which is never read.
        if (strike.offence * kFocusFactor > strike.price) firepower[strike.enemy] += strike.damage;
    }

    std::optional<Strike> best;
    for (Strike& strike : strikes) {
        // Blows of 5 and 4 on an enemy with 8 hit points make 9, so each of them is valued at one
        // and a half times its offence.
        const bool doomed = strike.enemy != nullptr && firepower[strike.enemy] >= strike.enemy->stats.hp;
        const double gain = strike.offence * (doomed ? kFocusFactor : 1) - strike.price;
        strike.precedence += gain;
        // The gain must be positive whatever the band, so precedence only orders strikes that pay.
        if (gain > 0 && (!best || strike.precedence > best->precedence)) best = strike;
    }
    return best;
}

/// A move is made alone, since what it brings into sight may change the choice of target.
bool carryOut(Staff& staff, const Strike& strike) {
    const UnitId id = strike.unit->unitId;
    // The attack is not remembered: the next pass finds it again from the new cell, or something
    // better. Past this line the target is set, since a strike without one always leads to another
    // cell.
    if (strike.from != strike.unit->cell) return staff.hands.move(staff.battle, id, strike.from);
    return strike.enemy != nullptr ? staff.hands.attack(staff.battle, id, *strike.target)
                                   : staff.hands.bomb(staff.battle, id, *strike.target);
}

}  // namespace

void fight(Staff& staff) {
    std::set<UnitId> balked;
    while (const std::optional<Strike> strike = bestStrike(staff, balked)) {
        // The same strike would otherwise be chosen again without end. The unit stays out for the
        // rest of this call.
        if (!carryOut(staff, *strike)) balked.insert(strike->unit->unitId);
        staff.awaitOutcome();
    }
}

}  // namespace tarkon::sim::bot
