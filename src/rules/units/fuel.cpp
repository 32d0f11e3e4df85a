/*
 * Prices moves in fuel, charges them and refills tanks. Cost and tank size come from the carrier's
 * type, the fuel itself sits in the unit's record, and the nation's supply pays for refills and
 * can pay for moves. Check hasFuelToMove before decreaseSupply, which does not test whether both
 * sources together suffice.
 */
#include "rules/units/fuel.hpp"

#include <cmath>

namespace tarkon {
namespace {

constexpr double kAutarkicShare = 0.75;
constexpr int kMovesOfLowFuel = 3;

}  // namespace

int getFuelCost(const Battle& battle, const UnitRecord& unit) {
    const int cost = battle.carrier(unit).fuel.cost;
    // An autarkic unit pays 2 instead of 3, and 0 instead of 1.
    return cost > 0 && unit.autarkic ? static_cast<int>(std::floor(cost * kAutarkicShare)) : cost;
}

bool hasFuelToMove(const Battle& battle, const UnitRecord& unit) {
    const int cost = getFuelCost(battle, unit);
    // The tank may be emptied to the last point, whereas the stock has to exceed the cost.
    return cost == 0 || cost <= unit.fuel.current || (unit.carried() && cost < battle.nation(unit.owner).stock.supply);
}

void decreaseSupply(Battle& battle, UnitRecord& unit) {
    const int cost = getFuelCost(battle, unit);
    int& stock = battle.nation(unit.owner).stock.supply;
    const bool fromStock = unit.carried() && unit.owner == battle.player();
    int& first = fromStock ? stock : unit.fuel.current;
    int& second = fromStock ? unit.fuel.current : stock;

    // A cost of 5 with 3 in the first source takes 3 there and 2 from the second.
    const int covered = std::min(cost, std::max(0, first));
    first -= covered;
    second -= cost - covered;
    if (cost > 0 && unit.owner == battle.player()) battle.play(cue::FuelChange{*unit.cell, -cost});
}

int fuelNeed(const Battle& battle, const UnitRecord& unit) {
    return std::max(0, battle.carrier(unit).fuel.store - unit.fuel.current);
}

bool refuelUnit(Battle& battle, UnitRecord& unit, int offer) {
    int& stock = battle.nation(unit.owner).stock.supply;
    const int refill = std::min(offer, fuelNeed(battle, unit));
    // All or nothing: with an offer of 10, a need of 6 and a stock of 5, nothing changes.
    if (refill <= 0 || refill > stock) return false;
    unit.fuel.current += refill;
    stock -= refill;
    if (unit.owner == battle.player()) {
        battle.play(cue::FuelChange{*unit.cell, refill});
        battle.play(cue::OpenFieldMenu{*unit.cell});
    }
    return true;
}

FuelGauge checkUnitSupply(const Battle& battle, const UnitRecord& unit) {
    const int cost = getFuelCost(battle, unit);
    // With a cost of 4 the gauge is hidden above 12, low from 5 to 12 and critical up to 4.
    if (cost <= 0 || unit.carried() || unit.fuel.current > kMovesOfLowFuel * cost) return FuelGauge::hidden;
    return unit.fuel.current <= cost ? FuelGauge::critical : FuelGauge::low;
}

}  // namespace tarkon
