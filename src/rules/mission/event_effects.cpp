/*
 * Carries out what a scenario event does to the battle. applyEffects picks the handlers by the
 * event's type, and the general map event runs most of them in a fixed order. Nations and units
 * that the event names but the battle does not have are passed over. The changes are made at once,
 * except for bridges, whose blasts are queued on the battle's clock.
 */
#include "rules/mission/event_effects.hpp"

#include <algorithm>

#include "rules/map/fog.hpp"
#include "rules/map/territory.hpp"
#include "rules/mission/unit_operations.hpp"

namespace tarkon::eventHandler {
namespace {

constexpr Millis kBridgeInterval = 1000;
constexpr Millis kBridgePanLead = 100;
constexpr Millis kBridgeBlastLag = 800;

void addRessources(Battle& battle, const std::optional<RessourceGrant>& grant) {
    if (NationState* nation = grant ? battle.findNation(grant->nation) : nullptr) nation->stock += grant->amounts;
}

void removeRessources(Battle& battle, const std::map<NationId, Stock>& levies) {
    for (const auto& [id, amounts] : levies) {
        NationState* nation = battle.findNation(id);
        if (nation == nullptr) continue;
        // The whole levy is taken first and each currency then raised to at least 0: 50 less 80
        // leaves 0, not a debt.
        nation->stock -= amounts;
        for (const Currency currency : allOf<Currency>())
            nation->stock[currency] = std::max(0, nation->stock[currency]);
    }
}

void settleAccounts(Battle& battle, const ScenarioEvent& event) {
    // The grant comes before the levy. With 10 in stock, 50 granted and 80 levied, the nation ends
    // at 0; the other way round it would keep 50.
    addRessources(battle, event.ressources);
    removeRessources(battle, event.removeRessources);
}

/// A unit that is flanked already takes bad news as if it were surrounded.
void imposeMorale(UnitRecord& unit, Moral moral, int rounds) {
    unit.moralCounterStatus = moral;
    unit.moralCounter = rounds;
    // A milder moral than `flanked` simply replaces the present one, even on a flanked unit.
    // `moralCounterStatus` keeps what the event asked for, also when the unit ends up surrounded.
    unit.status.moral = unit.status.moral == Moral::flanked && moral >= Moral::flanked ? Moral::surrounded : moral;
}

void changeMoral(Battle& battle, const ScenarioEvent& event) {
    for (auto& [id, unit] : battle.unitData) {
        // Listed units are meant whoever owns them; the nation counts only when the list is empty.
        const bool meant = event.unit.empty() ? unit.owner == event.nation : event.unit.contains(id);
        if (meant && unit.cell) imposeMorale(unit, event.moralStatus, event.moralCounter);
    }
}

void changeNationMoral(Battle& battle, const NationMoral& moral) {
    for (auto& [id, unit] : battle.unitData) {
        // Unlike changeMoral, this reaches units that are not on a cell, but spares the fallen,
        // barriers and the steadfast.
        if (unit.owner != moral.nation || !unit.alive() || unit.hp <= 0) continue;
        if (!battle.ownType(unit).isBarrier() && !unit.steadfast) {
            imposeMorale(unit, moral.moralStatus, moral.moralCounter);
        }
    }
}

void panToLocation(const Battle& battle, const ScenarioEvent& event) {
    if (event.location) showNextUnit(battle, *event.location);
}

/// Pans to the event's place, and lifts or restores the fog there.
void showField(Battle& battle, const ScenarioEvent& event) {
    const std::optional<ShowField>& field = event.showField;
    std::optional<Cell> centre = field ? field->cell : std::nullopt;
    if (field && field->unitId) {
        const UnitRecord* unit = battle.findUnit(*field->unitId);
        // A named unit takes the place of the given cell. If it is missing or off the map there is
        // no centre, and neither the view nor the fog changes.
        centre = unit != nullptr ? unit->cell : std::nullopt;
        // Here `location` merely says whether to pan; the view goes to the unit's cell.
        if (centre && event.location) showNextUnit(battle, {*centre});
    } else {
        panToLocation(battle, event);
    }
    if (centre) setFieldVisible(battle, *centre, field->range, field->setVisible);
}

void changeNationAllies(Battle& battle, const AlliesChange& change) {
    NationState* nation = battle.findNation(change.nation);
    if (nation == nullptr) return;
    const bool befriends = change.alliesMode == AlliesMode::addAlly;
    std::vector<NationId>& joined = befriends ? nation->allies : nation->enemies;
    // Prevents a double entry. Otherwise the nation is added to one list and struck from the
    // other, and just `change.nation` gets new lists, not the nation added.
    if (contains(joined, change.nationAdd)) return;
    joined.push_back(change.nationAdd);
    std::erase(befriends ? nation->enemies : nation->allies, change.nationAdd);
}

void blowBridge(Battle& battle, Cell cell) {
    setTerrain(battle, battle.MapData[cell], terrain_id::kDamagedBridge);
    // The unit is looked up when the blast goes off, so it hits whoever stands there by then. Its
    // destruction takes the place of the bare explosion.
    if (UnitRecord* unit = battle.unitAt(cell)) return destroyUnit(battle, *unit, 0);
    battle.play(cue::Explosion{cell});
}

/// The first blast waits a second for each bridge, and the others follow a second apart.
void destroyBridges(Battle& battle, const BridgeBlast& blast) {
    std::vector<Cell> bridges = blast.bridgeCoords;
    // Bridges that `bridgeOwner` does not hold are spared, and they do not lengthen the wait
    // either.
    std::erase_if(bridges, [&](Cell cell) { return battle.MapData[cell].owner != blast.bridgeOwner; });
    // With two bridges the view moves at 1900 and 2900, and the blasts follow at 2800 and 3800.
    Millis time = kBridgeInterval * static_cast<double>(bridges.size());
    for (const Cell cell : bridges) {
        showNextUnit(battle, {cell, time - kBridgePanLead});
        // The cell is captured by value because the loop is over when this runs. The battle is
        // captured by reference and has to outlive the queue.
        battle.settleAfter(time + kBridgeBlastLag, [&battle, cell] { blowBridge(battle, cell); });
        time += kBridgeInterval;
    }
}

void destroyListed(Battle& battle, const std::set<UnitId>& ids) {
    for (const UnitId id : ids) {
        UnitRecord* unit = battle.findUnit(id);
        if (unit == nullptr) continue;
        // Marks units without a cell as well, for which destroyUnit is not called.
        unit->status.state = UnitState::dead;
        if (unit->cell) destroyUnit(battle, *unit);
    }
}

void changeKI(Battle& battle, NationId id, std::optional<Personality> mode) {
    if (NationState* nation = battle.findNation(id)) nation->KI = mode.value_or(nation->KI);
}

void surrender(Battle& battle, const Surrender& terms) {
    for (auto& [id, unit] : battle.unitData) {
        // Runs while `unitData` is being walked, so it relies on destroyUnit leaving the records
        // in place.
        if (unit.owner == terms.surrenderNation && unit.alive() && unit.cell) destroyUnit(battle, unit);
    }
    changeKI(battle, terms.surrenderNation, terms.surrenderMode);
}

void ingameMapEvent(Battle& battle, const ScenarioEvent& event) {
    // Comes first, so that the steps below already find what it adds to the battle.
    createSpawnUnitEvent(battle, event.units);
    if (event.unitStatus) grant(battle, *event.unitStatus);
    showField(battle, event);
    settleAccounts(battle, event);
    if (event.moral) changeNationMoral(battle, *event.moral);
    destroyListed(battle, event.unitsDestroy);
    if (event.surrender) surrender(battle, *event.surrender);
    // After the surrender, so if both name the same nation, this mode is the one that stays.
    if (event.changeKI) changeKI(battle, event.changeKI->nation, event.changeKI->newMode);
}

}  // namespace

void applyEffects(Battle& battle, const ScenarioEvent& event) {
    switch (event.eventTyp) {
        case EventTyp::intro: return settleAccounts(battle, event);
        case EventTyp::ingameMapEvent: return ingameMapEvent(battle, event);
        // Spawns first, because showField may look up its centre by unit id.
        case EventTyp::newUnit: createSpawnUnitEvent(battle, event.units); return showField(battle, event);
        case EventTyp::changeUnit: panToLocation(battle, event); return changeUnits(battle, event);
        case EventTyp::changeMoral: return changeMoral(battle, event);
        case EventTyp::showField: return showField(battle, event);
        case EventTyp::showTarget: return panToLocation(battle, event);
        case EventTyp::changeNationAllies:
            if (event.allies) changeNationAllies(battle, *event.allies);
            return;
        case EventTyp::destroyBridge:
            if (event.bridges) destroyBridges(battle, *event.bridges);
            return;
        // These types change nothing in the battle here.
        case EventTyp::generalSpeech:
        case EventTyp::bonusTarget:
        case EventTyp::tutorial: return;
    }
}

}  // namespace tarkon::eventHandler
