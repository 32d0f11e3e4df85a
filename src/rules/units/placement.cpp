/*
 * Brings units onto the map and takes them off, keeping a cell's `unit` and the unit's `cell` in
 * step. Recruits and scenario units both pass through `enterBattle`, which derives their values,
 * occupies the cell and only then lays their sight. Leaving is built in layers: `takeOffMap`
 * undoes the link, `markDead` adds the dead state and `useUp` also withdraws the sight. Whoever
 * calls `markDead` alone must keep the former cell, because the fog is reset from it later.
 */
#include "rules/units/placement.hpp"

#include "rules/map/buildings.hpp"
#include "rules/map/fog.hpp"
#include "rules/units/derivation.hpp"
#include "rules/units/fuel.hpp"
#include "rules/units/hiding.hpp"
#include "rules/units/honor.hpp"
#include "rules/units/morale.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon {
namespace {

// The base time, which `getGameSpeed` adapts for the unit's owner.
constexpr Millis kAppearTime = 250;

int startHonor(const Battle& battle, const NewUnit& option, NationId owner) {
    if (option.honorOverride) return std::clamp(*option.honorOverride, 1, kHighestHonor);
    // A research entry counts even at level 0.
    const auto research = battle.settings.research.find(option.artId);
    // Research counts only for the player's unit on a cell that he owns. With research level 2 and
    // `honor` 1 the unit starts at 3, if the cap allows it; without research it starts at 1 + 1 =
    // 2. Level 0 with no extra honor is lifted to 1.
    const bool researched = research != battle.settings.research.end() && owner == battle.player() &&
                            battle.MapData[option.cell].owner == owner;
    return researched ? std::clamp(research->second + option.honor, 1, kHighestHonor) : 1 + option.honor;
}

ArtId startCarrier(const Battle& battle, const NewUnit& option) {
    // A land unit on water starts in a ship whatever carrier was asked for, unless that is a
    // plane.
    const bool afloat = battle.MapData[option.cell].typ == TerrainTyp::water && option.transport != unit_type::kPlane &&
                        isLandKind(battle.spec(option.artId).unit);
    return afloat ? unit_type::kShip : option.transport;
}

/// A recruit on one of the player's deployment sites uses it up and may act at once.
void useDeploymentSite(Battle& battle, UnitRecord& unit) {
    HexField& field = battle.MapData[*unit.cell];
    if (!field.building || field.owner != battle.player() || !battle.buildingType(field.building).deploy) return;
    removeBuilding(battle, *unit.cell);
    unit.move = unit.attack = true;
}

void enterBattle(Battle& battle, UnitRecord& unit) {
    // A unit without a carrier is its own, and this has to be settled before the derivation and
    // the fuel cost are worked out.
    if (!unit.carried()) unit.transport = unit.artId;
    changeUnitData(battle, unit, Derivation::init);
    if (unit.immobile) unit.move = false;
    unit.fuelFull = unit.carried();
    // The tank is that of the unit's own type, not of its carrier.
    if (unit.fuelFull) unit.fuel.current = battle.ownType(unit).fuel.store;
    // Judged after the tank is filled, so that a carried unit is measured by its full store. A
    // unit that cannot pay loses its ability to hide before its status is checked below.
    if (unit.fuel.current < getFuelCost(battle, unit)) unit.isInvisible = false;

    putOnCell(battle, unit, *unit.cell);
    if (unit.general > 0) changeUnitData(battle, unit, Derivation::init_general);
    checkUnitFlank(battle, unit);

    unit.shown = unit.alpha != Alpha::hidden;
    if (unit.alpha == Alpha::blind) battle.play(cue::Appear{unit.unitId, battle.getGameSpeed(kAppearTime, unit.owner)});
    checkInvisibleStatus(battle, unit);
    setFogOfWarUnit(battle, unit);
    useDeploymentSite(battle, unit);
}

}  // namespace

UnitRecord* createNewUnit(Battle& battle, const NewUnit& option) {
    const HexField* field = battle.MapData.find(option.cell);
    if (field == nullptr || field->unit != 0) return nullptr;
    const NationId owner = option.owner.value_or(field->owner);
    if (battle.findNation(owner) == nullptr) return nullptr;
    battle.play(cue::CloseFieldMenu{});

    // One above the highest id, so ids 1, 2 and 7 give 8. Counting starts at 1 because 0 in a
    // cell's `unit` means that it is free. The dead keep their records, so their ids are not given
    // out again.
    const UnitId id = battle.unitData.empty() ? 1 : UnitId(battle.unitData.rbegin()->first.value() + 1);
    UnitRecord& unit = battle.unitData[id];
    unit.unitId = id;
    unit.cell = option.cell;
    unit.artId = option.artId;
    unit.transport = startCarrier(battle, option);
    unit.owner = owner;
    unit.general = option.general;
    unit.honor = startHonor(battle, option, owner);
    unit.attack = unit.move = option.state;
    unit.order = option.order;
    unit.target = option.target;
    unit.important = option.important;
    unit.immobile = option.immobile;
    unit.doNotConquer = option.doNotConquer;
    unit.showFOW = option.showFOW;
    unit.special = option.special;
    unit.load = option.load;
    enterBattle(battle, unit);
    return &unit;
}

void placeStoredUnit(Battle& battle, UnitRecord& unit) {
    unit.artId =
        changeUnitScience(battle.catalogue.unitSpecs, unit.artId, unit.upgrade, battle.data.config.scenarioYear);
    // The stored steps have just been turned into a model; left in place, they would be counted a
    // second time.
    unit.upgrade = unit.exp = 0;

    const HexField* field = unit.cell ? battle.MapData.find(*unit.cell) : nullptr;
    // The list names the nations under which the unit is left out, not those that see it. The map
    // generator keeps it in any case.
    const bool withdrawn = !battle.settings.MAPGENERATOR && contains(unit.showPlayerNation, battle.player());
    if (field != nullptr && field->unit == 0 && !withdrawn) return enterBattle(battle, unit);

    if (!unit.carried()) unit.transport = unit.artId;
    // Must come before `markDead`, which would otherwise clear the `unit` of that cell and so
    // unlink the one that already stands there.
    unit.cell.reset();
    unit.alpha = Alpha::blind;
    markDead(battle, unit);
}

void putOnCell(Battle& battle, UnitRecord& unit, Cell cell) {
    // The former cell is not freed here. A unit that still stands elsewhere has to leave that cell
    // first, or two cells would name it.
    unit.cell = cell;
    battle.MapData[cell].unit = unit.unitId;
}

void takeOffMap(Battle& battle, UnitRecord& unit) {
    if (unit.cell) battle.MapData[*unit.cell].unit = 0;
    unit.cell.reset();
    unit.arrival.reset();
}

void markDead(Battle& battle, UnitRecord& unit) {
    takeOffMap(battle, unit);
    unit.status.state = UnitState::dead;
    unit.hp = 0;
}

void useUp(Battle& battle, UnitRecord& unit) {
    // Copied first, because `markDead` clears the unit's cell and the fog still needs it.
    const Cell cell = *unit.cell;
    markDead(battle, unit);
    resetFogOfWarUnit(battle, unit, cell);
}

void withdrawSight(Battle& battle, UnitRecord& unit, Cell cell, Millis delay, int addVisibilityRange) {
    // The cell is captured by value, as the dead unit no longer has one. Battle and unit are held
    // by reference and must outlive the delay.
    battle.settleAfter(delay, [&battle, &unit, cell, addVisibilityRange] {
        resetFogOfWarUnit(battle, unit, cell, addVisibilityRange);
    });
}

Facing startFacing(const Battle& battle, const UnitRecord& unit) {
    // Only `left` is final on the unit itself; with any other value the nation's `side` decides,
    // and after that the alliance.
    if (unit.side == Facing::left) return Facing::left;
    const NationState& owner = battle.nation(unit.owner);
    const bool playerSide = owner.alliance == battle.nation(battle.player()).alliance;
    // With a player direction of left, his alliance looks left and the others right; with right it
    // is the reverse, so the sides face each other.
    const bool looksLeft = playerSide == (battle.data.config.playerDirection == Facing::left);
    return owner.side.value_or(looksLeft ? Facing::left : Facing::right);
}

}  // namespace tarkon
