/*
 * Walks a whole scenario record and reports each value that the rules could not work with: cells
 * off the map, ids without an entry and numbers out of bounds. `checkRecord` starts the walk with
 * a `Place` made on the list of findings, and the path in it grows with `/` on the way down, so
 * that a finding tells where it belongs. A fault does not end the walk; a step is left out only
 * where it builds on a value that has just failed. Nothing is changed in the record or the
 * catalogue, which are held by reference and have to outlive the check.
 */
#include "scenario/record_check.hpp"

#include "rules/units/general_career.hpp"
#include "rules/units/record_bounds.hpp"

namespace tarkon {
namespace {

using namespace record_bounds;

// Both bounds belong to the range. As a double the value may come from an int or a fraction alike,
// and a NaN is reported too, because it fails both comparisons.
void inRange(const Place& at, std::string_view what, double value, double low, double high) {
    at.expect(value >= low && value <= high, "{} {} is not between {} and {}", what, value, low, high);
}

// Two strengths of test for a nation run through the class: `knownNation` asks the catalogue,
// `takesPart` asks for a state in this very record. Which of them a field gets decides whether it
// may name a nation that is not in the battle.
class RecordCheck {
public:
    RecordCheck(const ScenarioRecord& record, const Catalogue& catalogue)
        : record_(record), config_(record.config), catalogue_(catalogue) {}

    // The parts do not wait for each other: a fault in the settings does not keep the units from
    // being checked. The order here is the order in which findings arise, and `SavedGames::accept`
    // shows the first one.
    void run(const Place& root) const {
        settings(root / "config");
        cells(root / "config");
        playable(root / "victoryCondition");
        for (const auto& [id, state] : record_.nations) nation(root / id, id, state);
        for (const auto& [id, entry] : record_.generalSpecs) general(root / "generalSpecs" / id, id, entry);
        for (const auto& [id, entry] : record_.unitData) unit(root / "unitData" / id, id, entry);
        eachEntry(root / "targetObjective", record_.targetObjective,
                  [this](const Place& at, const MissionObjective& entry) { objective(at, entry); });
        for (const BonusObjective& bonus : record_.bonusObjective) onMap(root / "bonusObjective", bonus.cell);
        eachEvent(root, record_.eventTable, [this](const Place& at, const ScenarioEvent& entry) { event(at, entry); });
        for (const StartCells& side : record_.startPosition) {
            // The list holds pointers so that the three vectors of cells are not copied into it.
            for (const auto* group : {&side.ground, &side.air, &side.water}) allOnMap(root / "startPosition", *group);
        }
    }

private:
    // A missing cell passes, so optional fields can be handed over as they are. Where a cell is a
    // must, the caller tests that itself, as `unit` does for living units and `order` for the
    // target.
    void onMap(const Place& at, std::optional<Cell> cell) const {
        if (cell) at.expect(config_.onMap(*cell), "the cell {} is off the map", *cell);
    }

    void allOnMap(const Place& at, const std::vector<Cell>& cells) const {
        for (const Cell cell : cells) onMap(at, cell);
    }

    // Enough for a nation that is merely named, such as an ally or the owner of an objective; it
    // needs no state in the record.
    void knownNation(const Place& at, std::optional<NationId> id) const {
        if (id) at.expect(catalogue_.nation.contains(*id), "there is no nation {}", *id);
    }

    // An entry in `nations` alone is not enough: ids below `kFirstNation` may have one, but they
    // do not count as taking part. No id at all passes.
    void takesPart(const Place& at, std::optional<NationId> id) const {
        if (id) at.expect(*id >= kFirstNation && record_.nations.contains(*id), "nation {} has no state", *id);
    }

    void unitType(const Place& at, ArtId id) const {
        at.expect(catalogue_.unitSpecs.contains(id), "there is no unit type {}", id);
    }

    void settings(const Place& at) const {
        // A battle's own turn starts at 1, whereas turns in objectives and in `lastBuild` may be
        // 0.
        inRange(at, "turn", config_.turn, 1, kLastTurn);
        inRange(at, "damageMultiplier", config_.damageMultiplier, 0, kLargestFactor);
        inRange(at, "mapMaxAmountGeneral", config_.mapMaxAmountGeneral, 0, kLastId);
        inRange(at, "scenarioYear", config_.scenarioYear, 0, kLatestYear);
        for (const int size : {config_.hexWidth, config_.hexHeight, config_.hexGridWidth, config_.hexGridHeight}) {
            inRange(at, "the cell size", size, 1, kLargestHexSize);
        }
        // Only the lower limit matters here, and 0 itself is refused for either end of the zoom.
        at.expect(config_.mapScaleMin > 0 && config_.mapScaleMax > 0, "the zoom must be above 0");
        // For a start state it is enough that the catalogue knows this nation; `playable` asks
        // more of a saved game.
        knownNation(at / "activePlayer", config_.activePlayer);
        takesPart(at / "colorNation", config_.colorNation);
        for (const SpecialImageEntry& decoration : config_.specialImageData) {
            onMap(at / "specialImageData", decoration.cell);
            inRange(at / "specialImageData", "dimension", decoration.dimension, 0, kLargestRadius);
        }
        // Keys count from 1 up to and including the number of cells: with 50 cells, 1 and 50 pass,
        // 0 and 51 do not.
        for (const CellKey key : config_.blockBuild)
            inRange(at / "blockBuild", "key", key.value(), 1, config_.cellCount());
        for (const CellKey key : config_.revealed) inRange(at / "revealed", "key", key.value(), 1, config_.cellCount());
    }

    /// Reports the first cell of an array that fails `known`: one wrong id tends to fill a whole region.
    template <class Value, class Known>
    void array(const Place& at, const std::vector<Value>& values, std::string_view fault, Known known) const {
        // The search below takes an index equal to the cell count to mean that no value failed,
        // which holds only if the lengths agree. With 40 sound values for 50 cells it would stop
        // at 40 and report a cell that has no fault.
        if (!at.expect(std::ssize(values) == config_.cellCount(), "does not fit the map")) return;
        // `find_if_not` gives the end of the array if all values are known, and the index then
        // equals the cell count.
        const auto index = static_cast<int>(std::ranges::find_if_not(values, known) - values.begin());
        const int columns = config_.mapSizeX + 1;
        // Cells are stored row by row, and `mapSizeX` is the last column rather than their number.
        // With `mapSizeX` 9 there are 10 columns, so index 23 is column 3 of row 2.
        at.expect(index == config_.cellCount(), "the cell {} has {}", Cell{index % columns, index / columns}, fault);
    }

    void cells(const Place& at) const {
        array(at / "terrainData", config_.terrainData, "an unknown terrain",
              [this](TerrainId id) { return catalogue_.geography.contains(id); });
        // 0 stands for no ground cover and needs no entry in the catalogue.
        array(at / "terrainBasic", config_.terrainBasic, "an unknown ground cover",
              [this](int id) { return id == 0 || catalogue_.basic.contains(id); });
        // Ids from 0 up to just below `kFirstNation` may own cells without a state; any other
        // owner must have one. `takesPart` would not do here, as it refuses those low ids.
        array(at / "nationData", config_.nationData, "an owner without a state",
              [this](NationId id) { return (id >= 0 && id < kFirstNation) || record_.nations.contains(id); });
        array(at / "buildingData", config_.buildingData, "an unknown building", [this](const FieldBuilding& building) {
            // A cell without a building passes. If there is no `specialPic`, the building's own id
            // is looked up a second time, which cannot fail once the first lookup has succeeded.
            return !building || (catalogue_.ressources.contains(building.id) &&
                                 catalogue_.ressources.contains(building.specialPic.value_or(building.id)));
        });
    }

    void playable(const Place& at) const {
        const VictoryCondition& limits = record_.victoryCondition;
        at.expect(!limits.empty(), "no nation has turn limits");
        // In a start state the active nation may still be one without limits. A saved game is
        // already being played, so its nation must be among those with limits.
        at.expect(record_.isStartState() || limits.contains(config_.activePlayer),
                  "the played nation has no turn limits");
        for (const auto& [id, turns] : limits) {
            // The ids that can be played come from the keys of the limits, so each key must have a
            // state as well.
            takesPart(at, id);
            for (const int turn : turns) inRange(at / id, "turn", turn, 1, kLastTurn);
        }
    }

    void nation(const Place& at, NationId id, const NationState& state) const {
        knownNation(at, id);
        // For ids below `kFirstNation` the catalogue entry suffices, and nothing else in their
        // state is looked at.
        if (id < kFirstNation) return;
        takesPart(at / "conquer", state.conquer);
        // In a map of two blocs the axis conquers for the first nation, whatever `conquer` says.
        if (config_.colorNation && state.alliance == Alliance::axis) takesPart(at / "alliance", kFirstNation);
        // Allies and enemies may be nations without a state, hence the weaker test.
        for (const NationId ally : state.allies) knownNation(at / "allies", ally);
        for (const NationId enemy : state.enemies) knownNation(at / "enemies", enemy);
        for (const auto& factors : {state.generalModi, state.expModi}) {
            // Either set of factors may be missing; one that is there must have both of its
            // factors in bounds.
            if (!factors) continue;
            for (const double factor : {factors->allies, factors->enemies})
                inRange(at, "factor", factor, 0, kLargestFactor);
        }
        amounts(at, state.stock);
        amounts(at / "prod", state.prod);
        for (const BuildLevel& level : {state.soldier, state.tank, state.air, state.naval}) {
            inRange(at, "the recruits' model steps", level.upgrade, 0, kLargestModelSteps);
            inRange(at, "the recruits' honor", level.honor, 0, kLargestHonor);
        }
        const Holdings& held = state.holdings;
        for (const int sum : {held.land, held.cityLevel, held.factoryLevel, held.airfieldLevel, held.harborLevel,
                              held.depotLevel, held.otherLevel}) {
            inRange(at / "holdings", "sum", sum, 0, kLargestAmount);
        }
        // The lambda needs no capture, since `inRange` is a free function and `amounts` is static.
        eachEntry(at / "lastBuild", state.lastBuild, [](const Place& line, const BuildEntry& entry) {
            inRange(line, "turn", entry.turn, 0, kLastTurn);
            amounts(line, entry.stock);
        });
    }

    // Amounts may be negative, down to the same size as the upper bound. Stocks, production, past
    // builds and the amounts in events all go through here.
    static void amounts(const Place& at, const Stock& stock) {
        inRange(at, "gold", stock.gold, -kLargestAmount, kLargestAmount);
        inRange(at, "material", stock.material, -kLargestAmount, kLargestAmount);
        inRange(at, "supply", stock.supply, -kLargestAmount, kLargestAmount);
    }

    void general(const Place& at, GeneralId id, const GeneralRecord& entry) const {
        // An entry may have the id 0, but `troop` reads 0 in a unit as having no general.
        inRange(at, "id", id, 0, kLastId);
        knownNation(at / "country", entry.country);
        // The bounds of a general are tested elsewhere and come back as finished sentences, so
        // each one is reported without a condition. The text goes in as an argument, not as the
        // format, so that braces in it are not taken for placeholders.
        for (const std::string& fault : generalBeyondBounds(entry)) at.expect(false, "{}", fault);
    }

    // An order may carry the one it replaced in `oldTarget`, which may carry another. The method
    // calls itself along this chain, adding one `oldTarget` to the path each time, and ends at an
    // order without one.
    void order(const Place& at, const UnitOrder& entry) const {
        for (const auto& cell : {entry.target, entry.origin, entry.alternative}) onMap(at, cell);
        // Only an order that counts as empty may lack a target.
        at.expect(entry.empty() || entry.target, "has no target");
        if (entry.oldTarget) order(at / "oldTarget", *entry.oldTarget);
    }

    /// What placed units and those that events bring in have in common.
    template <class Unit>
    void troop(const Place& at, const Unit& entry) const {
        // A missing cell is no fault at this point, since it passes `onMap`; `unit` adds the rule
        // for living units.
        onMap(at, entry.cell);
        unitType(at, entry.artId);
        // 0 means that the unit has no transport, and likewise no general further down, so neither
        // is looked up.
        if (entry.transport != 0) unitType(at / "transport", entry.transport);
        takesPart(at / "owner", entry.owner);
        at.expect(entry.general == 0 || record_.generalSpecs.contains(entry.general), "there is no general {}",
                  entry.general);
        order(at / "order", entry.order);
    }

    void unit(const Place& at, UnitId id, const UnitRecord& entry) const {
        // Unit ids count from 1, unlike those of generals.
        inRange(at, "id", id.value(), 1, kLastId);
        troop(at, entry);
        // A unit that is no longer alive may be without a cell.
        at.expect(entry.cell || !entry.alive(), "is alive but has no cell");
        at.expect(entry.transport != 0 || !entry.hpDone, "has been placed but has no transport");
        for (const int radius : entry.attackRadius) inRange(at, "attackRadius", radius, 0, kLargestRadius);
        for (const int radius : {entry.hide, entry.radarRange, entry.sonarRange}) {
            inRange(at, "the radius", radius, 0, kLargestRadius);
        }
        // This has to come before the return below, or units without a sound cell would keep their
        // numbers unchecked.
        unitNumbers(at, entry);
        // The random shifts are measured from the unit's cell, so without a cell on the map there
        // is nothing to measure them from. A cell off the map has been reported by `troop`
        // already.
        if (!entry.cell || !config_.onMap(*entry.cell)) return;
        if (entry.randomX) shift(at / "randomX", *entry.randomX, entry.cell->x, config_.mapSizeX);
        if (entry.randomY) shift(at / "randomY", *entry.randomY, entry.cell->y, config_.mapSizeY);
    }

    static void unitNumbers(const Place& at, const UnitRecord& entry) {
        inRange(at, "honor", entry.honor, 0, kLargestHonor);
        inRange(at, "upgrade", entry.upgrade, 0, kLargestModelSteps);
        inRange(at, "startHp", entry.startHp, 0, kLargestFactor);
        // A value that is missing counts as 0 here and below. 0 lies within each of these ranges,
        // so leaving a field out is never a fault.
        inRange(at, "startFuel", entry.startFuel.value_or(0), 0, kLargestFactor);
        // Hit points may be negative within the bound, so a value below 0 is not reported.
        for (const int points : {entry.hp, entry.hpOld})
            inRange(at, "hp", points, -kLargestHitPoints, kLargestHitPoints);
        inRange(at, "exp", entry.exp, -kLargestExperience, kLargestExperience);
        inRange(at, "moralCounter", entry.moralCounter, 0, kLastTurn);
        inRange(at, "showFOW", entry.showFOW.value_or(0), 0, kLastTurn);
        const Fuel& fuel = entry.fuel;
        for (const int amount : {fuel.store, fuel.current, fuel.cost, fuel.idle}) {
            inRange(at / "fuel", "the amount", amount, -kLargestAmount, kLargestAmount);
        }
        for (const double points : {entry.movePoints, entry.availableMovementPoints}) {
            inRange(at, "the movement points", points, -kLargestPoints, kLargestPoints);
        }
        for (const int points : {entry.scoutMove.value_or(0), entry.secondMove}) {
            inRange(at, "the movement points", points, -kLargestPoints, kLargestPoints);
        }
        inRange(at, "visibilityRange", entry.visibilityRange, 0, kLargestRadius);
        for (const int chance : {entry.critical, entry.evade})
            inRange(at, "the chance", chance, -kLargestPercent, kLargestPercent);
        for (const int amount : {entry.regeneration, entry.supporter, entry.industry, entry.economist}) {
            inRange(at, "the amount", amount, -kLargestHitPoints, kLargestHitPoints);
        }
        inRange(at, "additionalExp", entry.additionalExp, 0, kLargestFactor);
        inRange(at, "depthCharge", entry.depthCharge.value_or(0), 0, kLargestFactor);
        inRange(at, "eliteTyp", entry.eliteTyp.value_or(0), 0, kLastId);
        inRange(at, "preferedUnitTyp", entry.preferedUnitTyp.value_or(0), 0, kLastId);
        if (entry.load) inRange(at / "load", "amount", entry.load->amount, -kLargestAmount, kLargestAmount);
    }

    // The bounds are steps relative to `start`, and `last` is the highest index on that axis. From
    // column 3 with a last column of 9, the steps -3 to 6 just pass, while -4 to 2 reach off the
    // map. Testing one end against each edge is enough because the first line demands that the
    // ends are in order.
    static void shift(const Place& at, std::array<int, 2> bounds, int start, int last) {
        at.expect(bounds[0] <= bounds[1], "the lower bound comes first");
        at.expect(bounds[0] >= -start && bounds[1] <= last - start, "reaches off the map");
    }

    void objective(const Place& at, const MissionObjective& entry) const {
        knownNation(at / "owner", entry.owner);
        allOnMap(at / "coords", entry.coords);
        // A missing list becomes an empty one and the loop does nothing. `value_or` returns a
        // vector of its own, which the loop keeps alive until it ends.
        for (const NationId id : entry.nation.value_or(std::vector<NationId>{})) knownNation(at / "nation", id);
        inRange(at, "missionPercentage", entry.missionPercentage, 0, kLargestPercent);
        for (const int amount : {entry.tonnageNeed, entry.tonnageValue}) {
            inRange(at, "the tonnage", amount, 0, kLargestAmount);
        }
        for (const auto& [currency, amount] : entry.amounts) {
            inRange(at / "amounts", "amount", amount, -kLargestAmount, kLargestAmount);
        }
        // A count that is not set passes as 0.
        for (const std::optional<int> count : {entry.saveAmount, entry.destroyAmount, entry.secureAmount}) {
            inRange(at, "the amount of units or cells", count.value_or(0), 0, kLastId);
        }
        // `minTurn` is always set and is wrapped only because the values in a braced list must
        // share one type.
        for (const std::optional<int> turn :
             {entry.startTurn, std::optional(entry.minTurn), entry.maxTurn, entry.holdTurn}) {
            inRange(at, "turn", turn.value_or(0), 0, kLastTurn);
        }
    }

    // Units that events bring in pass the same `troop` test as placed ones, but a missing cell is
    // not reported for them.
    void spawn(const Place& at, const EventUnitSpawn& entry) const {
        troop(at, entry);
        inRange(at, "honor", entry.honor, 0, kLargestHonor);
        inRange(at, "unitDelay", entry.unitDelay, 0, kLongestDelay);
        if (entry.load) inRange(at / "load", "amount", entry.load->amount, -kLargestAmount, kLargestAmount);
        if (!entry.moveTo) return;
        onMap(at / "moveTo", entry.moveTo->cell);
        inRange(at / "moveTo", "delay", entry.moveTo->delay, 0, kLongestDelay);
    }

    // The three parts are independent, and a change may have several of them. A unit to be created
    // is checked just like one from the list of spawns.
    void change(const Place& at, const EventUnitChange& entry) const {
        if (entry.changeOrder) order(at / "changeOrder", *entry.changeOrder);
        if (entry.changeValue) {
            const ChangeValue& value = *entry.changeValue;
            takesPart(at / "changeValue", value.owner);
            inRange(at / "changeValue", "hp", value.hp.value_or(0), -kLargestHitPoints, kLargestHitPoints);
            inRange(at / "changeValue", "movePoints", value.movePoints.value_or(0), -kLargestPoints, kLargestPoints);
        }
        if (entry.create) spawn(at, *entry.create);
    }

    void eventCells(const Place& at, const ScenarioEvent& entry) const {
        // Each of these cells is optional, and `onMap` lets the missing ones pass.
        for (const auto& cell : {entry.condition.cell, entry.condition.building, entry.condition.buildUnit})
            onMap(at, cell);
        if (entry.location) onMap(at / "location", entry.location->cell);
        if (entry.bridges) allOnMap(at / "bridgeCoords", entry.bridges->bridgeCoords);
        // The rest concerns `showField` alone, so a check for another part of the event has to go
        // above this return.
        if (!entry.showField) return;
        onMap(at / "showField", entry.showField->cell);
        inRange(at / "showField", "range", entry.showField->range, 0, kLargestRadius);
    }

    void eventNations(const Place& at, const ScenarioEvent& entry) const {
        // The owner of an event need only be in the catalogue. Nations that the event acts on need
        // a state, because there would be nothing to change without one.
        knownNation(at / "owner", entry.owner);
        takesPart(at / "nation", entry.nation);
        if (entry.moral) takesPart(at / "moral", entry.moral->nation);
        if (entry.ressources) takesPart(at / "ressources", entry.ressources->nation);
        for (const auto& [id, amounts] : entry.removeRessources) takesPart(at / "removeRessources", id);
        if (entry.surrender) takesPart(at / "surrender", entry.surrender->surrenderNation);
        if (entry.changeKI) takesPart(at / "changeKI", entry.changeKI->nation);
        // As above, whatever does not concern `allies` belongs before this return.
        if (!entry.allies) return;
        takesPart(at / "option", entry.allies->nation);
        // The nation added may be without a state, in line with what `nation` allows in `allies`
        // and `enemies`.
        knownNation(at / "option", entry.allies->nationAdd);
    }

    static void eventNumbers(const Place& at, const ScenarioEvent& entry) {
        inRange(at, "delay", entry.delay, 0, kLongestDelay);
        if (entry.location) inRange(at / "location", "delay", entry.location->delay, 0, kLongestDelay);
        inRange(at, "moralCounter", entry.moralCounter, 0, kLastTurn);
        if (entry.moral) inRange(at / "moral", "moralCounter", entry.moral->moralCounter, 0, kLastTurn);
        // An event without a turn passes as 1; an explicit 0 is accepted too.
        inRange(at, "turn", entry.turn.value_or(1), 0, kLastTurn);
        if (entry.condition.check) {
            inRange(at, "hp", entry.condition.check->hp.value_or(0), -kLargestHitPoints, kLargestHitPoints);
        }
        if (entry.condition.tonnage) {
            inRange(at, "amount", entry.condition.tonnage->amount, -kLargestAmount, kLargestAmount);
        }
        if (entry.unitStatus) {
            inRange(at / "unitStatus", "movePoints", entry.unitStatus->movePoints.value_or(0), -kLargestPoints,
                    kLargestPoints);
        }
        if (entry.changeMovementPoints) {
            inRange(at, "changeMovementPoints", entry.changeMovementPoints->amount, -kLargestPoints, kLargestPoints);
        }
        if (entry.ressources) amounts(at / "ressources", entry.ressources->amounts);
        for (const auto& [id, taken] : entry.removeRessources) amounts(at / "removeRessources", taken);
    }

    void event(const Place& at, const ScenarioEvent& entry) const {
        eventCells(at, entry);
        eventNations(at, entry);
        eventNumbers(at, entry);
        // The lowest number allowed is 1, so a missing value has to be replaced by 1; the usual 0
        // would be reported.
        inRange(at, "showTutorPic", entry.panel.showTutorPic.value_or(1), 1, kGeneralAmount);
        // Spawns and changes are two lists in memory, but findings for both are placed under
        // `units`.
        eachEntry(at / "units", entry.units, [this](const Place& line, const auto& unit) { spawn(line, unit); });
        eachEntry(at / "units", entry.changes, [this](const Place& line, const auto& unit) { change(line, unit); });
    }

    const ScenarioRecord& record_;
    // The same object as `record_.config`, kept as a reference of its own for short.
    const ScenarioConfig& config_;
    const Catalogue& catalogue_;
};

}  // namespace

// The findings come back in the order of the walk, and an empty list means that the record has
// passed.
Findings checkRecord(const ScenarioRecord& record, const Catalogue& catalogue) {
    Findings findings;
    RecordCheck(record, catalogue).run(Place(findings));
    return findings;
}

}  // namespace tarkon
