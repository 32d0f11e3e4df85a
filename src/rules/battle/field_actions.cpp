/*
 * Works out what a cell offers the player, from its building, its ground and the unit on it.
 * fieldOffer collects the parts in the order of the menu, and the commands ask the same function
 * again before they act, so a rule changed here changes both the buttons and what is accepted.
 * Nothing is stored between calls.
 */
#include "rules/battle/field_actions.hpp"

#include <array>

#include "rules/map/buildings.hpp"
#include "rules/units/fuel.hpp"
#include "rules/units/hiding.hpp"

namespace tarkon {
namespace {

constexpr std::array kPartialRefills = {5, 10};
constexpr std::array kBuildableGround = {TerrainTyp::river, TerrainTyp::urban, TerrainTyp::forest, TerrainTyp::palm};

void offerOfBuilding(const Battle& battle, const HexField& field, const UnitRecord* own, FieldOffer& offer) {
    const FieldBuilding& building = field.building;
    const BuildingType& type = battle.buildingType(building);
    // blockBuild holds back a further upgrade until collectFromMap clears it with the next income.
    if (!field.blockBuild && building.upgrade && building.recruit && isUpgradable(building.id)) {
        offer.actions.push_back(FieldAction::upgrade);
    }
    // Any unit on the cell stops recruiting, since the recruit would need the place. Deployment
    // lists and upgrades don't depend on this.
    const bool recruits = field.unit == 0 && building.recruit && building.intact();
    /// Aircraft are recruited only where they can take off, but deployed on any airfield site.
    const auto sell = [&](bool kind, FieldAction action, BuildList deployList, bool runway = true) {
        if (kind && runway && recruits) offer.actions.push_back(action);
        if (kind && type.deploy) offer.deploy = deployList;
    };
    sell(type.recruitSoldier, FieldAction::recruitSoldier, BuildList::deployCity);
    sell(type.recruitTank, FieldAction::recruitTank, BuildList::deployFactory);
    sell(type.recruitAir, FieldAction::recruitAir, BuildList::deployAirfield, type.transportPlane);
    // Placed between the aircraft and naval buttons because the order of the calls is the order of
    // the menu. The unit's own type is asked, not its carrier, so a unit already in a plane still
    // gets the button and can leave.
    if (type.transportPlane && building.intact() && own != nullptr && battle.ownType(*own).transportOptions.plane) {
        offer.actions.push_back(FieldAction::airlift);
    }
    sell(type.recruitNaval, FieldAction::recruitNaval, BuildList::deployHarbor);
}

void offerOfCarriers(const Battle& battle, const HexField& field, const UnitRecord& unit, FieldOffer& offer) {
    if (field.geography <= terrain_id::kLastSea) return;
    // Away from an airport, a unit can only leave its plane, and not while transportBlock is set,
    // as it is right after boarding. The test for an airlift already offered by the building
    // avoids a second button.
    if (unit.transport == unit_type::kPlane && !unit.transportBlock && !offer.has(FieldAction::airlift)) {
        offer.actions.push_back(FieldAction::airlift);
    }
    // Here the present carrier decides, so a unit in a plane gets the lorry button only if the
    // plane's type allows it.
    if (battle.carrier(unit).transportOptions.lorry && battle.ownType(unit).origin != unit_type::kLorry) {
        offer.actions.push_back(FieldAction::lorry);
    }
}

void offerOfPioneer(const Battle& battle, const HexField& field, const UnitRecord& pioneer, FieldOffer& offer) {
    const bool freeGround = (!field.building || field.building.id == building_id::kBuildSite) &&
                            (field.terrain->tile == "Land" || contains(kBuildableGround, field.typ));
    // Building is possible on an ally's ground too, while the repair below needs a field of the
    // pioneer's own nation.
    if (freeGround && battle.isAlly(pioneer.owner, field.owner) && !battle.nation(pioneer.owner).isStatic) {
        offer.actions.push_back(FieldAction::construct);
    }
    const FieldBuilding& building = field.building;
    if (field.owner == pioneer.owner && building.hp && building.hp < building.maxHp) {
        offer.actions.push_back(FieldAction::repair);
    }
}

std::vector<int> refuelAmounts(const Battle& battle, const UnitRecord& unit) {
    // The full need comes first, followed by the smaller refills that are below it: 7 gives 7 and
    // 5, and 5 gives just 5, without a duplicate. A need of 1 or less gives no offer.
    const int need = fuelNeed(battle, unit);
    if (getFuelCost(battle, unit) <= 0 || need <= 1) return {};
    std::vector<int> amounts = {need};
    for (const int amount : kPartialRefills) {
        if (need > amount) amounts.push_back(amount);
    }
    return amounts;
}

}  // namespace

bool FieldOffer::sells(BuildList list) const {
    return deploy == list ||
           std::ranges::any_of(actions, [list](FieldAction action) { return buildListOf(action) == list; });
}

FieldOffer fieldOffer(const Battle& battle, Cell cell) {
    FieldOffer offer;
    const HexField* field = battle.MapData.find(cell);
    if (field == nullptr || field->blocked()) return offer;
    const UnitRecord* unit = battle.unitAt(cell);
    const bool visible = unit != nullptr && presenceOf(battle, *unit) != Presence::hidden;
    // Null for a unit that is foreign, dead or hidden; such a unit gives at most the info button.
    const UnitRecord* own = visible && unit->owner == battle.player() && unit->alive() ? unit : nullptr;

    if (visible) offer.actions.push_back(FieldAction::info);
    // The building has to come before the carriers, because offerOfCarriers checks whether airlift
    // is already in the list.
    if (field->building && field->owner == battle.player()) offerOfBuilding(battle, *field, own, offer);
    if (own == nullptr) return offer;
    offerOfCarriers(battle, *field, *own, offer);
    if (battle.ownType(*own).origin == unit_type::kPioneer) offerOfPioneer(battle, *field, *own, offer);
    offer.refuelAmounts = refuelAmounts(battle, *own);
    return offer;
}

std::optional<BuildList> buildListOf(FieldAction action) {
    switch (action) {
        case FieldAction::recruitSoldier: return BuildList::city;
        case FieldAction::recruitTank: return BuildList::factory;
        case FieldAction::recruitAir: return BuildList::airfield;
        case FieldAction::recruitNaval: return BuildList::harbor;
        case FieldAction::construct: return BuildList::building;
        default: return std::nullopt;
    }
}

}  // namespace tarkon
