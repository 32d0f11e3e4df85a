/*
 * Judges a unit's standing order and applies the outcome. keepUpOrder is the entry: Upkeep
 * examines the order in place, adjusting it or acting on arrival, and returns a Verdict; carryOut
 * then replaces the unit's order if the verdict asks for it. When another order waits in
 * oldTarget, that one goes through the same two steps. Judging has to come before replacing,
 * because a finished order supplies its own successor.
 */
#include "rules/ai/orders.hpp"

#include <cmath>
#include <utility>

#include "rules/ai/appraisal.hpp"
#include "rules/ai/carriers.hpp"
#include "rules/ai/census.hpp"
#include "rules/map/dijkstra.hpp"
#include "rules/map/rings.hpp"
#include "rules/map/territory.hpp"
#include "rules/units/placement.hpp"

namespace tarkon::KIHelper {
namespace {

constexpr double kFixedPoints = 100;
constexpr double kDefaultPoints = 10;
constexpr double kHealedRatio = 0.5;
constexpr int kGarrisonRange = 8;
constexpr double kPointsWorthAGarrison = 5;
constexpr BuildingId kFirstHarbor = 21;
constexpr BuildingId kLastNavalHarbor = 23;

/// How many rounds' march a sentry looks out over.
double KImodi(Personality personality) {
    switch (personality) {
        case Personality::normal: return 2;
        case Personality::aggressive: return 2.5;
        case Personality::allIn: return 4;
        default: return 1;
    }
}

enum class Verdict {
    keep,
    drop,
    dismount,  ///< Dropped, and the unit leaves its lorry or plane.
    resume,    ///< Done: the order behind it takes over.
};

/// Judges one order of a unit, which need not be the one it is following, and does what the order asks on arrival:
/// a patrol turns, a chase follows its quarry, a pioneer bridges his river, a garrison leaves its carrier.
class Upkeep {
public:
    Upkeep(Battle& battle, UnitRecord& unit, UnitOrder& order) : battle_(battle), unit_(unit), order_(order) {}

    /// The verdict, once the order has done what it asks on the way or on arrival.
    Verdict checkCurrentOrder() {
        if (order_.empty()) return Verdict::dismount;
        // Past this line the target cell exists on the map, which the helpers rely on when they
        // dereference target(). A chase goes on without one, because followQuarry can set the
        // target anew.
        if (target() == nullptr) return order_.art == OrderArt::chase ? followQuarry() : Verdict::keep;
        dropBesideBuilding();

        switch (order_.art) {
            case OrderArt::move: return arrived() ? finish(Verdict::dismount) : Verdict::keep;
            case OrderArt::idle: return arrived() ? Verdict::dismount : Verdict::keep;
            // A guard still on its way ignores enemies; only at its post does an alarm end the
            // order.
            case OrderArt::guard: return arrived() && isAlarmed() ? Verdict::drop : Verdict::keep;
            case OrderArt::patrol: return turnPatrolAtEnd();
            case OrderArt::heal: return checkHeal();
            case OrderArt::build: return bridgeRiverOnArrival();
            case OrderArt::conquer:
            case OrderArt::conquer_enemy: return retargetConquest();
            case OrderArt::chase: return followQuarry();
            case OrderArt::secure: return garrisonOnArrival();
            case OrderArt::airfield:
            case OrderArt::airfield_enemy:
            case OrderArt::airfield_conquer: return boardPlaneOnArrival();
            case OrderArt::harbor:
            case OrderArt::harbor_enemy:
            case OrderArt::harbor_conquer: return arrived() ? finish(Verdict::drop) : Verdict::keep;
            default: return Verdict::keep;
        }
    }

private:
    [[nodiscard]] HexField* target() const { return order_.target ? battle_.MapData.find(*order_.target) : nullptr; }
    [[nodiscard]] bool arrived() const { return order_.target == unit_.cell; }
    [[nodiscard]] bool targetIsHostile() const { return battle_.isEnemy(unit_.owner, target()->owner); }
    [[nodiscard]] bool targetIsOurs() const {
        return target()->owner == unit_.owner || battle_.isAlly(unit_.owner, target()->owner);
    }
    // Resume is returned nowhere else, so it comes with an oldTarget that carryOut can
    // dereference.
    [[nodiscard]] Verdict finish(Verdict otherwise) const { return order_.oldTarget ? Verdict::resume : otherwise; }

    [[nodiscard]] bool isAlarmed() const {
        // Rounded up: 5 move points for an aggressive nation give 5 * 2.5 = 12.5, so the sentry
        // looks out over 13.
        const double reach = std::ceil(battle_.carrier(unit_).movePoints * KImodi(battle_.data.config.KI));
        return KIgetEnemyAdvanced(battle_, unit_, reach).has_value();
    }

    void dropBesideBuilding() {
        if (unit_.transport != unit_type::kPlane || !target()->building) return;
        const Cell site = *order_.target;
        if (site.x > 0 && site.y > 0 && distance(*unit_.cell, site) == 1) KIunitBark(battle_, unit_);
    }

    Verdict turnPatrolAtEnd() {
        // After the swap the unit is no longer at its target, so the patrol goes on. Only one
        // without an origin, or with both ends on the same cell, can finish below.
        if (arrived() && order_.origin) std::swap(order_.target, order_.origin);
        if (isAlarmed()) return Verdict::drop;
        return arrived() ? finish(Verdict::dismount) : Verdict::keep;
    }

    [[nodiscard]] Verdict checkHeal() const {
        const bool pointless = hpRatio(battle_, unit_) > kHealedRatio || targetIsHostile() || target()->unit != 0;
        return pointless ? Verdict::drop : Verdict::keep;
    }

    Verdict bridgeRiverOnArrival() {
        HexField& site = *target();
        if (arrived() && (site.typ == TerrainTyp::river || site.terrain->damagedBridge)) {
            setTerrain(battle_, site, terrain_id::kPontoonBridge);
            useUp(battle_, unit_);
        }
        return Verdict::keep;
    }

    Verdict boardPlaneOnArrival() {
        if (!arrived()) return Verdict::keep;
        if (order_.oldTarget) boardPlaneIfAble(battle_, unit_);
        return finish(Verdict::drop);
    }

    // Runs on the way as well as on arrival: the order switches between its two forms as units
    // enter or leave the hostile cell. It ends once the cell belongs to the nation or an ally,
    // even if this unit never got there.
    Verdict retargetConquest() {
        if (targetIsHostile() && target()->unit != 0) {
            order_.art = OrderArt::conquer_enemy;
        } else if (targetIsHostile() && order_.art == OrderArt::conquer_enemy) {
            order_.art = OrderArt::conquer;
            order_.alternative.reset();
        }
        return targetIsOurs() ? finish(Verdict::dismount) : Verdict::keep;
    }

    Verdict followQuarry() {
        if (!order_.special) return Verdict::keep;
        const UnitRecord* quarry = battle_.findUnit(order_.special->enemyId);
        // The null test must stay first, since the others read the quarry. One that has changed
        // its carrier no longer matches the type noted in the order and counts as lost.
        const bool lost = quarry == nullptr || !quarry->alive() || !quarry->cell || !isNoticed(*quarry) ||
                          quarry->transport != order_.special->enemyArtId;
        if (lost || order_.swapTarget) return Verdict::dismount;

        if (order_.target != quarry->cell) {
            order_.target = quarry->cell;
            order_.alternative.reset();
        }
        const bool train = battle_.carrier(unit_).unit == UnitKind::train;
        return train && !railsLeadNear(battle_, unit_, *order_.target) ? Verdict::drop : Verdict::keep;
    }

    Verdict garrisonOnArrival() {
        const bool warship = battle_.carrier(unit_).unit == UnitKind::naval && unit_.transport != unit_type::kShip;
        const BuildingId site = target()->building.id;
        if (!warship && site >= kFirstHarbor && site <= kLastNavalHarbor) return Verdict::drop;
        if (!targetIsOurs()) return Verdict::dismount;
        if (!arrived()) {
            const bool needless = target()->unit != 0 || battle_.data.config.KI == Personality::allIn;
            return needless ? Verdict::dismount : Verdict::keep;
        }
        KIunitBark(battle_, unit_);
        // The default serves an order that waits behind another, whose points keepUpOrder does not
        // fill in: it counts as 10 and is held. With 3 points the post is held only while an enemy
        // is found within the garrison range.
        const bool worthHolding = order_.prioPoints.value_or(kDefaultPoints) >= kPointsWorthAGarrison ||
                                  KIgetEnemy(battle_, unit_.owner, *unit_.cell, kGarrisonRange);
        return worthHolding ? Verdict::keep : Verdict::drop;
    }

    Battle& battle_;
    UnitRecord& unit_;
    UnitOrder& order_;
};

/// Whichever order it was passed on, a verdict falls on the order that the unit follows.
void carryOut(Battle& battle, UnitRecord& unit, Verdict verdict, const UnitOrder& judged) {
    if (verdict == Verdict::keep) return;
    // Built before the assignment, because the judged order can lie inside unit.order and would be
    // overwritten while it is being read.
    UnitOrder next = verdict == Verdict::resume ? *judged.oldTarget : UnitOrder{};
    unit.order = std::move(next);
    if (verdict == Verdict::dismount) KIunitBark(battle, unit);
}

}  // namespace

UnitOrder fixedOrder(OrderArt art, Cell target) {
    return {.art = art, .target = target, .prio = kFixedPrio, .prioPoints = kFixedPoints};
}

bool railsLeadNear(const Battle& battle, const UnitRecord& train, Cell target) {
    return !dijkstra::path(battle, train, *train.cell, target, {.maxRange = kTrainRange, .alternativeMovement = true})
                .empty();
}

std::optional<UnitOrder> keepUpOrder(Battle& battle, UnitRecord& unit) {
    if (unit.order.empty()) return std::nullopt;
    leaveCarrierNearEnemy(battle, unit);
    if (!unit.order.prioPoints) unit.order.prioPoints = kDefaultPoints;

    const Verdict first = Upkeep(battle, unit, unit.order).checkCurrentOrder();
    // A pioneer who has just built his bridge may be off the map by now, and the steps below read
    // the unit's cell.
    if (!unit.cell) return std::nullopt;
    // Copied after the upkeep and before carryOut, so it holds the order as adjusted, and its
    // oldTarget is still at hand when unit.order is emptied.
    UnitOrder current = unit.order;
    carryOut(battle, unit, first, current);
    if (!current.oldTarget) return std::nullopt;

    // Where the waiting order lives depends on the first verdict. After resume it is the unit's
    // order itself; after keep it still hangs behind that order and is changed there; after drop
    // or dismount only the copy has it.
    UnitOrder& previous = first == Verdict::resume ? unit.order
                          : first == Verdict::keep ? *unit.order.oldTarget
                                                   : *current.oldTarget;
    const Verdict second = Upkeep(battle, unit, previous).checkCurrentOrder();
    carryOut(battle, unit, second, previous);

    const bool replaced = first != Verdict::keep || second != Verdict::keep;
    // Say a move has arrived with a patrol waiting: the first verdict is resume, the patrol
    // becomes unit.order, and if it is kept the finished move is returned. If the first order is
    // dropped and the waiting one kept, unit.order is empty and nothing is returned.
    return replaced && !unit.order.empty() ? std::optional(std::move(current)) : std::nullopt;
}

}  // namespace tarkon::KIHelper
