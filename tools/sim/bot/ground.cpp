/*
 * Puts a single number on ending the turn on a cell, so that the march can simply pick the
 * highest. It adds the way made good along the assigned route to the worth of the site, then takes
 * off the expected harm, turned into the same currency and scaled by caution. The constructor
 * fixes drive, caution and the unit's forms on land and water; the scoring methods only read them.
 * An object refers to its staff and unit and must not outlive either.
 */
#include "sim/bot/ground.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "rules/map/rings.hpp"
#include "sim/bot/goals.hpp"

namespace tarkon::sim::bot {
namespace {

constexpr double kTurnOfMarching = 70;
constexpr double kTakingAnObjective = 400;
constexpr double kTurnsOfIncome = 5;  ///< What taking any other building is worth.
constexpr double kHoldingAPost = 600;
constexpr double kKeepingAnObjective = 120;
constexpr double kBlockingRecruits = 12;
constexpr double kBlockingAPort = 300;
// Counted in turns, not in worth: at a drive of 70 it makes -70000, far beyond the fixed site
// values here.
constexpr double kOffTheRoute = 1000;
constexpr double kCaution = 0.8;
constexpr double kWorthOfAWard = 6;  ///< Times its own.
constexpr double kRestingCaution = 2;
constexpr double kUnseenHarm = 2;  ///< Hit points.
constexpr int kWardsHorizon = 4;
constexpr double kScreeningAPost = 45;
constexpr double kSlackOfAConvoy = 3;  ///< With fewer turns to spare it takes any risk.

/// Only so many enemies get at one unit, and the later ones may find it gone or choose another.
constexpr std::array kShareOfThreat = {1.0, 0.8, 0.6, 0.4, 0.2};
constexpr double kDrawnOffByAFriend = 0.25;

}  // namespace

// Harm is reckoned for the form in which the enemy would meet the unit: out of its lorry ashore,
// in a ship afloat. The order of the members matters, since afloat_ asks ashore_ for its kind, and
// drive_ and caution_ read ward_.
Ground::Ground(const Staff& staff, const UnitRecord& unit)
    : staff_(staff),
      battle_(staff.battle),
      unit_(unit),
      assignment_(staff.assignmentOf(unit.unitId)),
      now_(battle_, unit),
      ashore_(battle_, unit, unit.transport == unit_type::kPlane ? unit.transport : unit.artId),
      afloat_(battle_, unit, isLandKind(ashore_.type->unit) ? unit_type::kShip : unit.transport),
      pace_(paceOf(battle_, unit)),
      ward_(staff.briefing.wards.contains(unit.unitId)),
      drive_(kTurnOfMarching * (ward_ ? 1 : staff.urgency)),
      caution_(ward_ ? 1 : kCaution / staff.urgency) {
    if (assignment_ == nullptr) return;
    if (assignment_->task == Task::rest) {
        drive_ = kTurnOfMarching / 2;
        caution_ = kRestingCaution;
    } else if (assignment_->task == Task::deliver) {
        // With 10 turns left and a way of 8, the slack is 10 - 10 = 0, and the drive grows a
        // hundredfold. A way of 4 leaves 5, and only urgency counts.
        const double slack = staff.briefing.turnsLeft - assignment_->turns * 1.25;
        drive_ *= slack < kSlackOfAConvoy ? 100 : staff.urgency * staff.urgency;
    }
}

double Ground::valueOf(Cell cell, double wounds, UnitId removed) const {
    const HexField& field = battle_.MapData[cell];
    // A delivery ends the matter, so neither route nor harm is weighed against it.
    if (unit_.isConvoy() && field.building.convoy) return kHoldingAPost;
    return progressAt(field) + siteValue(field) - caution_ * costOfHarm(harmAt(field, removed), wounds);
}

double Ground::costOfHarm(double damage, double wounds) const {
    const double hp = std::max(1.0, now_.hp - wounds);
    // Damage beyond the remaining hit points costs nothing more here; the risk of death is priced
    // separately below.
    const double hurt = std::min(damage, hp) * now_.worthOfHitPoint() * (ward_ ? 2 : 1);
    if (ward_) return hurt + chanceToKill(damage * 1.3, hp) * now_.worth * kWorthOfAWard;
    return hurt + chanceToKill(damage, hp) * now_.worth * 0.6;
}

double Ground::progressAt(const HexField& field) const {
    if (assignment_ == nullptr || assignment_->route == nullptr) return 0;
    const Route& route = *assignment_->route;
    // 12 points at a pace of 6 are 2 turns, or -140 at a drive of 70. The value is never above
    // zero and rises towards the goal.
    const double turns = route.leadsFrom(field.key) ? route.points(field.key) / pace_ : kOffTheRoute;
    return -drive_ * turns;
}

double Ground::siteValue(const HexField& field) const {
    const Briefing& briefing = staff_.briefing;
    // The first case that fits decides, so the order of these tests is part of the scoring.
    if (assignment_ != nullptr && assignment_->task == Task::garrison && assignment_->cell == field.cell) {
        return briefing.toHold.contains(field.cell) ? kHoldingAPost : kKeepingAnObjective;
    }
    if (assignment_ != nullptr && assignment_->task == Task::defend && distance(field.cell, assignment_->cell) == 1) {
        if (briefing.toHold.contains(assignment_->cell) && isLandKind(now_.type->unit)) return kScreeningAPost;
    }
    if (!field.building && !field.terrain->bridge) return 0;
    if (briefing.toBomb.contains(field.cell)) return -kTakingAnObjective;  // It could not be bombed any more.
    const BuildingType& type = battle_.buildingType(field.building);
    if (wouldTake(battle_, unit_, field) && unit_.transport != unit_type::kPlane) {
        return briefing.toTake.contains(field.cell) ? kTakingAnObjective : costOf(type.prod) * kTurnsOfIncome;
    }
    if (isInTheWay(field)) return -kBlockingAPort;
    const bool needed = briefing.toKeep.contains(field.cell) || briefing.toHold.contains(field.cell);
    if (needed && !ward_ && now_.type->unit != UnitKind::air && isExposed(staff_, field.cell)) {
        const bool justTaken =
            assignment_ != nullptr && assignment_->task == Task::take && assignment_->cell == field.cell;
        // Even the 0 matters: returning here spares a unit on an exposed, needed building the
        // penalty for blocking recruits.
        return justTaken || briefing.toHold.contains(field.cell) ? kKeepingAnObjective : 0;
    }
    const bool recruits = type.recruitSoldier || type.recruitTank || type.recruitAir || type.recruitNaval;
    // The recruiter passes over occupied buildings, so a unit parked here costs a place to buy.
    return recruits && field.owner == unit_.owner ? -kBlockingRecruits : 0;
}

/// Of a convoy that is to deliver there, or of troops that may have to embark.
bool Ground::isInTheWay(const HexField& field) const {
    if (field.building.convoy && !staff_.briefing.convoy.empty()) return true;
    return field.terrain->transportShip && !isLandKind(now_.ownType->unit) && !staff_.briefing.toTake.empty();
}

double Ground::harmAt(const HexField& field, UnitId removed) const {
    const Combatant& self = field.terrain->water ? afloat_ : ashore_;
    // One slot more than there are shares. Each new blow overwrites the last slot, which holds the
    // smallest after sorting, so the five heaviest survive.
    std::array<double, kShareOfThreat.size() + 1> blows{};
    staff_.intelligence.forEachThreat(field.key, [&](const Contact& enemy) {
        if (enemy.id == removed || !enemy.stats.canHurt(self)) return;
        blows.back() = expectedDamage(enemy.stats, self, *field.terrain) * (enemy.inSight ? 1 : 0.6);
        std::ranges::sort(blows, std::greater{});
    });
    double harm = harmFromTheUnseen(field);
    // Blows of 10, 5 and 5 add up to 10 + 4 + 3 = 17.
    for (std::size_t rank = 0; rank < kShareOfThreat.size(); ++rank) harm += blows[rank] * kShareOfThreat[rank];
    if (harm <= 0) return 0;

    int friends = 0;
    for (const Cell cell : neighbours(battle_.MapData, field.cell)) {
        const UnitRecord* other = battle_.unitAt(cell);
        // The unit itself may still stand beside the cell it considers, and must not count as its
        // own friend.
        if (other != nullptr && other != &unit_ && battle_.isFriendly(other->owner)) ++friends;
    }
    // Two friends divide the harm by 1.5, but for a ward only by about 1.17.
    return harm / (1 + friends * (ward_ ? kDrawnOffByAFriend / 3 : kDrawnOffByAFriend));
}

/// What may lurk in the fog beside the cell. It keeps the frail behind those who can look after themselves.
double Ground::harmFromTheUnseen(const HexField& field) const {
    const HexRow around = getNeighborHex(battle_.MapData, field.cell, 1, ward_ ? kWardsHorizon : 1);
    const auto unseen = std::ranges::count_if(around, [this](const RingEntry& entry) {
        const HexField& next = battle_.MapData[entry.cell];
        // Water counts only for a ward, and land only if an enemy owns it.
        const bool hostile = next.terrain->water ? ward_ : battle_.isEnemy(unit_.owner, next.owner);
        return hostile && !next.blocked() && staff_.intelligence.lastSeen(next.key) < battle_.turn();
    });
    const double frailty = ward_ ? 5 : ashore_.type->closeWeakness ? 2.5 : 1;
    // A share, not a count, so that a ward's wider horizon does not raise the harm by itself. With
    // 2 of 6 cells unseen and a frailty of 1 it is 0.67.
    return kUnseenHarm * frailty * static_cast<double>(unseen) / static_cast<double>(around.size());
}

}  // namespace tarkon::sim::bot
