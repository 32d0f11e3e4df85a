#include "rules/ai/move.hpp"

#include <array>

#include "rules/ai/attack.hpp"
#include "rules/ai/carriers.hpp"
#include "rules/ai/goal_cascade.hpp"
#include "rules/ai/move_options.hpp"
#include "rules/ai/orders.hpp"
#include "rules/units/combat.hpp"
#include "rules/units/fuel.hpp"
#include "rules/units/movement.hpp"

namespace tarkon::KIHelper {
namespace {

/// Howitzers set out even when they could not be pushed one cell, for a lorry may pull them.
constexpr std::array<ArtId, 2> kTowedOrigins = {28, 29};
constexpr int kMovesInReserve = 2;

int fuelOffer(int supply) {
    struct Ration {
        int supplyAbove;
        int offer;
    };
    constexpr std::array<Ration, 3> kRations = {{{1000, 25}, {500, 20}, {300, 15}}};
    constexpr int kLeastOffer = 10;
    for (const Ration& ration : kRations) {
        if (supply > ration.supplyAbove) return ration.offer;
    }
    return kLeastOffer;
}

void refuelIfLow(Battle& battle, UnitRecord& unit) {
    const int cost = getFuelCost(battle, unit);
    if (cost > 0 && unit.fuel.current <= kMovesInReserve * cost) {
        refuelUnit(battle, unit, fuelOffer(battle.nation(unit.owner).stock.supply));
    }
}

/// Whether the unit is where its goal wants it, and if so it settles there: on its landing cell it leaves its carrier,
/// and with its quarry in its sights it gives up its move. A landing cell that is still to be cleared is forgotten.
bool takeUpPosition(Battle& battle, UnitRecord& unit, UnitOrder& goal) {
    bool holds = goal.target == unit.cell;
    if (goal.alternative == unit.cell) {
        const bool stillToLand = unit.transport == unit_type::kShip && goal.target && battle.unitAt(*goal.target);
        if (stillToLand) {
            goal.alternative.reset();
        } else {
            holds = true;
            KIunitBark(battle, unit);
        }
    }
    if (goal.art == OrderArt::chase && goal.special) {
        const auto target = KIchooseAttackTarget(battle, unit);
        if (target && target->id == goal.special->enemyId) {
            holds = true;
            unit.move = false;
        }
    }
    return holds;
}

/// The way towards the goal. One that closes in first looks for its firing cell, which the goal keeps as its
/// alternative.
dijkstra::Path planRoute(const Battle& battle, const UnitRecord& unit, UnitOrder& goal) {
    const bool train = battle.baseType(unit).typ == "train";
    const bool closesIn = goal.art == OrderArt::chase || goal.art == OrderArt::conquer_enemy;
    if (closesIn && !train && (!goal.alternative || battle.unitAt(*goal.alternative) != nullptr)) {
        if (const auto cell = findFiringCell(battle, unit, *goal.target)) goal.alternative = cell;
    }
    return dijkstra::path(battle, unit, *unit.cell, goal.alternative.value_or(*goal.target),
                          {.maxRange = train ? std::optional(kTrainRange) : std::nullopt});
}

/// How far along the route the points go. Boarding or landing ends the move, and may overdraw them.
Cell checkPossibleMove(const dijkstra::Path& route, double points) {
    Cell end = route.front().cell;
    for (const dijkstra::PathStep& step : route) {
        if (step.embark) return step.cell;
        if (step.totalMovePoints > points) break;
        end = step.cell;
    }
    return end;
}

/// False when no move order was given, and so nothing has been reported.
bool pursue(Battle& battle, UnitRecord& unit, UnitOrder& goal, bool hadRoom, const MoveRequest& request) {
    if (goal.empty() || takeUpPosition(battle, unit, goal)) return false;
    if (!hadRoom && !(unit.move && contains(kTowedOrigins, battle.baseType(unit).origin))) return false;
    refuelIfLow(battle, unit);
    if (!goal.target) return false;
    boardLorryIfSafe(battle, unit);

    const dijkstra::Path route = planRoute(battle, unit, goal);
    if (route.empty()) {
        unit.order = {};
        return false;
    }
    const Cell end = checkPossibleMove(route, unit.availableMovementPoints);
    moveTroops(battle, unit, end, dijkstra::path(battle, unit, *unit.cell, end),
               {.onArrival = [&battle, &unit] { KIunitBark(battle, unit); },
                .callBack = request.callBack,
                .delay = request.delay});
    return true;
}

bool decideAndMove(Battle& battle, UnitRecord& unit, const MoveRequest& request) {
    const std::vector<Cell> possibleMoves = KIshowMoveOptions(battle, unit);
    const bool hasRoom = !possibleMoves.empty();
    if (request.makeWay && hasRoom) unit.order = fixedOrder(OrderArt::move, possibleMoves.front());
    sweepForHiddenUnits(battle, unit, *unit.cell, surpriseTimer(battle, unit.owner));

    std::optional<UnitOrder> finished = keepUpOrder(battle, unit);
    if (!unit.cell) return false;
    if (unit.order.empty()) {
        runGoalCascade(battle, unit);
    } else if (!finished) {
        considerSortie(battle, unit);
    }
    return pursue(battle, unit, finished ? *finished : unit.order, hasRoom, request);
}

}  // namespace

void KIchooseMoveOption(Battle& battle, UnitRecord& unit, const MoveRequest& request) {
    if (decideAndMove(battle, unit, request)) return;
    callBack(battle, request.callBack, {1, "Unit could not move - KIchooseMoveOption", request.delay, unit.unitId});
}

}  // namespace tarkon::KIHelper
