/*
 * Switches a unit between its own type and a lorry or plane, and judges by the enemies around it
 * when to do so. Every switch goes through ride, which changes the carrier and then has the
 * sighting redone against the old one. Leaving is refused on water, and a lorry is boarded only on
 * land, with fuel at hand and by a type that allows it.
 */
#include "rules/ai/carriers.hpp"

#include <array>

#include "rules/ai/census.hpp"
#include "rules/map/rings.hpp"
#include "rules/map/territory.hpp"
#include "rules/units/derivation.hpp"
#include "rules/units/movement.hpp"

namespace tarkon::KIHelper {
namespace {

constexpr std::array<ArtId, 4> kAirborneOrigins = {1, 2, 4, 7};
constexpr int kAlertRange = 2;
constexpr int kAlertRangeOfGuns = 1;

bool ridesLorryOrPlane(const UnitRecord& unit) {
    return unit.transport == unit_type::kLorry || unit.transport == unit_type::kPlane;
}

bool isOnWater(const Battle& battle, const UnitRecord& unit) {
    return battle.MapData[*unit.cell].terrain->water;
}

std::optional<Census> enemiesCloseBy(const Battle& battle, const UnitRecord& unit) {
    const int range = battle.ownType(unit).typ == "artillery" ? kAlertRangeOfGuns : kAlertRange;
    return KIgetEnemy(battle, unit.owner, *unit.cell, range);
}

/// Without this test a nation out of fuel would seat its foot soldiers in lorries that never start.
bool canFuelLorry(const Battle& battle, const UnitRecord& unit) {
    const int cost = battle.spec(unit_type::kLorry).fuel.cost;
    // The two sources are not added up, and their bounds differ. At a cost of 5, a unit with fuel
    // 5 may ride, but a stock of 5 is not enough.
    return cost <= unit.fuel.current || cost < battle.nation(unit.owner).stock.supply;
}

void ride(Battle& battle, UnitRecord& unit, ArtId transport) {
    // Must be looked up before changeCarrier, since afterwards battle.carrier would give the new
    // type.
    const UnitSpec& oldCarrier = battle.carrier(unit);
    battle.play(cue::CloseFieldMenu{});
    changeCarrier(battle, unit, transport);
    resightAfterCarrierChange(battle, unit, oldCarrier);
}

}  // namespace

void KIunitBark(Battle& battle, UnitRecord& unit) {
    if (!unit.alive() || !ridesLorryOrPlane(unit) || isOnWater(battle, unit)) return;
    // Read before ride overwrites unit.transport; afterwards nothing would tell paratroops from
    // lorry passengers.
    const bool paratroops = unit.transport == unit_type::kPlane;
    ride(battle, unit, unit.artId);
    if (paratroops) conquerTile(battle, unit.owner, *unit.cell);
}

void leaveCarrierNearEnemy(Battle& battle, UnitRecord& unit) {
    if (ridesLorryOrPlane(unit) && enemiesCloseBy(battle, unit)) KIunitBark(battle, unit);
}

void boardLorryIfSafe(Battle& battle, UnitRecord& unit) {
    const UnitSpec& base = battle.baseType(unit);
    if (ridesLorryOrPlane(unit) || !isLandKind(base.unit) || !base.transportOptions.lorry) return;
    if (isOnWater(battle, unit) || !canFuelLorry(battle, unit)) return;

    const auto enemies = enemiesCloseBy(battle, unit);
    // A unit with a reach above 1 boards despite enemies if at least one soldier is among them.
    // With nothing but tanks close by it stays out of the lorry.
    if (!enemies || (enemies->soldier > 0 && highestRing(base.attackRadius) > 1)) ride(battle, unit, unit_type::kLorry);
}

void boardPlaneIfAble(Battle& battle, UnitRecord& unit) {
    const UnitSpec& base = battle.baseType(unit);
    if (unit.transport == unit_type::kPlane || base.unit != UnitKind::soldier) return;
    if (contains(kAirborneOrigins, base.origin)) ride(battle, unit, unit_type::kPlane);
}

}  // namespace tarkon::KIHelper
