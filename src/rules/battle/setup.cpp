/*
 * Turns a scenario record into a running battle and a battle back into a record. `loadBattle`
 * settles who plays, converts the generals and units of a start state, builds the grid from the
 * map arrays, lays colours and sight over it, and then puts the units on it, since they need cells
 * to stand on. `hpDone` tells a unit that is restored as saved from one that still has to be
 * worked out. On the way back `recordOf` copies the battle's data and lets `storeCells` write the
 * live grid into the copy.
 */
#include "rules/battle/setup.hpp"

#include <utility>

#include "rules/battle/turn_loop.hpp"
#include "rules/battle/unit_cycle.hpp"
#include "rules/map/buildings.hpp"
#include "rules/map/fog.hpp"
#include "rules/map/territory.hpp"
#include "rules/mission/script.hpp"
#include "rules/units/general_strength.hpp"
#include "rules/units/movement.hpp"
#include "rules/units/placement.hpp"

namespace tarkon {
namespace {

constexpr Millis kStartDelay = 200;
constexpr NationId kAxisLeader = 2;
constexpr double kStaticAlpha = 0.3;

Result<> chooseNation(ScenarioRecord& record, std::optional<NationId> choosenNation) {
    const NationId played = choosenNation.value_or(record.config.activePlayer);
    // Checked before anything is changed: the nation needs both a state and a victory condition in
    // the record.
    if (!record.nations.contains(played) || !record.victoryCondition.contains(played)) {
        return failure("Nation {} cannot be played on the map {}.", played, record.config.mapName);
    }
    if (const auto former = record.nations.find(record.config.activePlayer); former != record.nations.end()) {
        former->second.status = NationStatus::KI;
    }
    record.config.activePlayer = played;
    // Set after the former nation has gone to the computer: when the same nation plays on, it ends
    // up as the player and not as `KI`.
    record.nations.at(played).status = NationStatus::player;
    return {};
}

/// With a `colorNation` the map shows two blocs, each of which conquers for its leader.
void colourNations(Battle& battle) {
    const auto colorNation = battle.data.config.colorNation;
    for (auto& [id, state] : battle.data.nations) {
        if (colorNation) state.conquer = state.alliance == Alliance::axis ? kAxisLeader : *colorNation;
        state.colour = battle.catalogue.nation.at(colorNation ? state.conquer : id);
        // A static nation still gets its bloc's `conquer`, but is drawn in the colours of
        // catalogue entry 0, with alpha 0.3 and a full border.
        if (colorNation && state.KI == Personality::static_) {
            state.colour = battle.catalogue.nation.at(0);
            state.colour.alpha = kStaticAlpha;
            state.colour.borderAlpha = 1;
        }
        state.holdings = {};
    }
}

/// The sight of the buildings and of the cells that events have revealed. Deployment sites that are not the player's
/// are taken off the map.
void laySightOfTheMap(Battle& battle) {
    for (HexField& field : battle.MapData) {
        setBuildingVisible(battle, field.cell);
        const BuildingId id = field.building.id;
        const bool deploySite = id >= building_id::kFirstDeploySite && id <= building_id::kLastDeploySite;
        if (deploySite && field.owner != battle.player()) removeBuilding(battle, field.cell);
    }
    for (const CellKey key : battle.data.config.revealed) setFieldVisible(battle, battle.MapData.at(key).cell, 0, true);
}

void scatter(Battle& battle, UnitRecord& unit) {
    const auto draw = [&battle](std::optional<std::array<int, 2>>& bounds) {
        // Taking the range out of the record makes this a single draw: a unit that is saved later
        // carries no range and stays where it landed.
        const auto taken = std::exchange(bounds, std::nullopt);
        return taken ? battle.random.between((*taken)[0], (*taken)[1]) : 0;
    };
    if (!unit.cell) return;
    unit.cell->x += draw(unit.randomX);
    unit.cell->y += draw(unit.randomY);
}

/// A unit of a saved game is complete as it is. An aircraft that has just crashed still lies on its cell.
void restoreUnit(Battle& battle, UnitRecord& unit) {
    if (!unit.cell) return;
    // Two saved units on one cell: the one that comes first in `unitData` keeps it, the later one
    // loses its cell and is marked dead.
    if (battle.MapData[*unit.cell].unit != 0) {
        unit.cell.reset();
        return markDead(battle, unit);
    }
    putOnCell(battle, unit, *unit.cell);
    if (unit.alive()) setFogOfWarUnit(battle, unit);
}

void placeUnits(Battle& battle) {
    // Copied before the loop below touches the records. A start state has nothing to give back, so
    // its copy is empty and the second loop does nothing.
    const UnitData saved = battle.data.isStartState() ? UnitData{} : battle.unitData;
    for (auto& [id, unit] : battle.unitData) {
        if (unit.hpDone) {
            restoreUnit(battle, unit);
        } else if (unit.alive()) {
            scatter(battle, unit);
            placeStoredUnit(battle, unit);
        } else {
            unit.cell.reset();
        }
    }
    // Laying the sight again has shown and hidden units by the fog alone; the save knows better.
    for (const auto& [id, before] : saved) {
        if (!before.hpDone) continue;
        UnitRecord& unit = battle.unitData.at(id);
        unit.isInvisible = before.isInvisible;
        unit.shown = before.shown;
    }
}

/// A versus battle is saved while a unit is still on its way.
void finishWalks(Battle& battle) {
    for (auto& [id, unit] : battle.unitData) {
        if (!unit.arrival || !unit.cell) continue;
        // From and to are the same cell, so the unit ends its walk where it stands.
        moveUnitFogOfWar(battle, unit, {.from = *unit.cell, .to = *unit.cell, .final = true});
        transformUnit(battle, unit);
    }
}

/// An army comes from outside: what does not fit the catalogue or the map is left out.
void placeVersusGroup(Battle& battle, const std::vector<VersusUnit>& entries, const std::vector<Cell>& cells) {
    for (std::size_t slot = 0; slot < std::min(entries.size(), cells.size()); ++slot) {
        const VersusUnit& entry = entries[slot];
        // A skipped entry still uses up its slot, so the later units keep their own cells. With 5
        // entries and 3 cells the last 2 entries are left out.
        if (!battle.catalogue.unitSpecs.contains(entry.artId)) continue;
        createNewUnit(battle, {.artId = entry.artId,
                               .cell = cells[slot],
                               .owner = entry.owner,
                               .state = true,
                               .general = battle.generalSpecs.contains(entry.general) ? entry.general : 0,
                               .honorOverride = entry.honorOverride});
    }
}

void setupVersusUnits(Battle& battle, const VersusParams& params) {
    // Must come first: `placeVersusGroup` looks the generals up here and gives a unit general 0
    // when its key is absent.
    battle.generalSpecs = params.generalData;
    const std::array armies = {&params.unitDataPlayer1, &params.unitDataPlayer2};
    for (std::size_t side = 0; side < std::min(armies.size(), battle.data.startPosition.size()); ++side) {
        const StartCells& cells = battle.data.startPosition[side];
        placeVersusGroup(battle, armies[side]->ground, cells.ground);
        placeVersusGroup(battle, armies[side]->air, cells.air);
        placeVersusGroup(battle, armies[side]->water, cells.water);
    }
    // `loadBattle` has done this once already, but before these units existed.
    applyPendingUpgrades(battle);
}

}  // namespace

void buildGrid(Battle& battle) {
    ScenarioConfig& config = battle.data.config;
    config.fitArrays();
    battle.MapData = Grid(config.mapSizeX, config.mapSizeY);
    for (HexField& field : battle.MapData) {
        const std::size_t index = config.indexOf(field.cell);
        setTerrain(battle, field, config.terrainData[index]);
        field.trainMoveCost = field.terrain->trainMoveCost;
        field.basic = config.terrainBasic[index];
        // A record keeps one owner for a cell, so after loading a saved game `originOwner` is the
        // owner at the time of saving.
        field.owner = field.originOwner = config.nationData[index];
        field.building = config.buildingData[index];
        settleHitPoints(field.building);
        field.blockBuild = config.blockBuild.contains(field.key);
        field.fog = fogIsOn(battle) ? Fog::unexplored : Fog::clear;
        if (battle.MapData.onFrame(field.cell) || field.owner == 0) field.typ = TerrainTyp::blocked;
    }
}

Result<std::unique_ptr<Battle>> loadBattle(const Catalogue& catalogue, const TextTable& loca, ScenarioRecord record,
                                           const BattleSetup& setup) {
    if (const auto chosen = chooseNation(record, setup.choosenNation); !chosen) return failure(chosen);
    auto battle = std::make_unique<Battle>(catalogue, loca, std::move(record), setup.settings, setup.random);
    battle->script = eventHandler::hooks();

    const bool startState = battle->data.isStartState();
    if (startState) convertGenerals(*battle);
    applyPendingUpgrades(*battle);
    if (startState) convertUnits(*battle);

    buildGrid(*battle);
    colourNations(*battle);
    laySightOfTheMap(*battle);
    placeUnits(*battle);
    finishWalks(*battle);

    if (setup.versus && battle->data.config.scenarioTyp == ScenarioTyp::versus) {
        // A resumed match takes over the id as well; just its armies are not set up again.
        if (setup.versus->match_id) battle->data.config.match_id = setup.versus->match_id;
        if (!setup.versus->reconnect) setupVersusUnits(*battle, *setup.versus);
    }
    return battle;
}

void startBattle(Battle& battle) {
    goThroughMoveableUnit(battle);
    setPhase(battle, Phase::player);
    if (battle.data.config.scenarioTyp == ScenarioTyp::versus) battle.play(cue::VersusSave{});
    battle.settleAfter(kStartDelay, [&battle] { eventHandler::startTurnEvents(battle); });
    // `nextUnit` pans to a unit without selecting it, and does nothing if the battle takes no
    // commands when the delay is over.
    battle.clock.after(kStartDelay, [&battle] { nextUnit(battle, false); });
}

ScenarioRecord recordOf(const Battle& battle, SaveKind kind) {
    ScenarioRecord record = battle.data;
    ScenarioConfig& config = record.config;
    config.saveGame = kind == SaveKind::midTurn;
    config.KI = {};
    // Works on the copy, so the running battle keeps its own arrays as they were.
    storeCells(battle, config);
    return record;
}

void storeCell(const HexField& field, ScenarioConfig& config) {
    const std::size_t index = config.indexOf(field.cell);
    config.terrainData[index] = field.geography;
    config.terrainBasic[index] = field.basic;
    config.nationData[index] = field.owner;
    config.buildingData[index] = field.building;
}

void storeCells(const Battle& battle, ScenarioConfig& config) {
    config.fitArrays();
    config.blockBuild.clear();
    config.revealed.clear();
    // Reads the grid alone, not the sets just cleared. That lets the editor pass the battle's own
    // `config` as the target.
    for (const HexField& field : battle.MapData) {
        if (!config.onMap(field.cell)) continue;
        storeCell(field, config);
        if (field.blockBuild) config.blockBuild.insert(field.key);
        if (field.visible.revealed) config.revealed.insert(field.key);
    }
}

}  // namespace tarkon
