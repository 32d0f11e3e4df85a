#include "scenario/record_check.hpp"

namespace tarkon {
namespace {

// Bounds far beyond any battle. They keep what the rules count up to, or size tables by, within reason.
constexpr int kLastTurn = 100'000;
constexpr int kLastId = 100'000;
constexpr int kLargestRadius = 100;
constexpr int kLargestHexSize = 1000;
constexpr double kLargestFactor = 100;

class RecordCheck {
public:
    RecordCheck(const ScenarioRecord& record, const Catalogue& catalogue)
        : record_(record), config_(record.config), catalogue_(catalogue) {}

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
            for (const auto* group : {&side.ground, &side.air, &side.water}) allOnMap(root / "startPosition", *group);
        }
    }

private:
    static void inRange(const Place& at, std::string_view what, double value, double low, double high) {
        at.expect(value >= low && value <= high, "{} {} is not between {} and {}", what, value, low, high);
    }

    void onMap(const Place& at, std::optional<Cell> cell) const {
        if (cell) at.expect(config_.onMap(*cell), "the cell {} is off the map", *cell);
    }

    void allOnMap(const Place& at, const std::vector<Cell>& cells) const {
        for (const Cell cell : cells) onMap(at, cell);
    }

    void knownNation(const Place& at, std::optional<NationId> id) const {
        if (id) at.expect(catalogue_.nation.contains(*id), "there is no nation {}", *id);
    }

    void takesPart(const Place& at, std::optional<NationId> id) const {
        if (id) at.expect(*id >= kFirstNation && record_.nations.contains(*id), "nation {} has no state", *id);
    }

    void unitType(const Place& at, ArtId id) const {
        at.expect(catalogue_.unitSpecs.contains(id), "there is no unit type {}", id);
    }

    void settings(const Place& at) const {
        inRange(at, "turn", config_.turn, 1, kLastTurn);
        inRange(at, "damageMultiplier", config_.damageMultiplier, 0, kLargestFactor);
        for (const int size : {config_.hexWidth, config_.hexHeight, config_.hexGridWidth, config_.hexGridHeight}) {
            inRange(at, "the cell size", size, 1, kLargestHexSize);
        }
        at.expect(config_.mapScaleMin > 0 && config_.mapScaleMax > 0, "the zoom must be above 0");
        knownNation(at / "activePlayer", config_.activePlayer);
        takesPart(at / "colorNation", config_.colorNation);
        for (const SpecialImageEntry& decoration : config_.specialImageData) {
            onMap(at / "specialImageData", decoration.cell);
            inRange(at / "specialImageData", "dimension", decoration.dimension, 0, kLargestRadius);
        }
        for (const CellKey key : config_.blockBuild) inRange(at / "blockBuild", "key", key, 1, config_.cellCount());
        for (const CellKey key : config_.revealed) inRange(at / "revealed", "key", key, 1, config_.cellCount());
    }

    /// Reports the first cell of an array that fails `known`: one wrong id tends to fill a whole region.
    template <class Value, class Known>
    void array(const Place& at, const std::vector<Value>& values, std::string_view fault, Known known) const {
        if (!at.expect(std::ssize(values) == config_.cellCount(), "does not fit the map")) return;
        const auto index = static_cast<int>(std::ranges::find_if_not(values, known) - values.begin());
        const int columns = config_.mapSizeX + 1;
        at.expect(index == config_.cellCount(), "the cell {} has {}", Cell{index % columns, index / columns}, fault);
    }

    void cells(const Place& at) const {
        array(at / "terrainData", config_.terrainData, "an unknown terrain",
              [this](TerrainId id) { return catalogue_.geography.contains(id); });
        array(at / "terrainBasic", config_.terrainBasic, "an unknown ground cover",
              [this](int id) { return id == 0 || catalogue_.basic.contains(id); });
        array(at / "nationData", config_.nationData, "an owner without a state",
              [this](NationId id) { return (id >= 0 && id < kFirstNation) || record_.nations.contains(id); });
        array(at / "buildingData", config_.buildingData, "an unknown building", [this](const FieldBuilding& building) {
            return !building || (catalogue_.ressources.contains(building.id) &&
                                 catalogue_.ressources.contains(building.specialPic.value_or(building.id)));
        });
    }

    void playable(const Place& at) const {
        const VictoryCondition& limits = record_.victoryCondition;
        at.expect(!limits.empty(), "no nation has turn limits");
        at.expect(record_.isStartState() || limits.contains(config_.activePlayer),
                  "the played nation has no turn limits");
        for (const auto& [id, turns] : limits) {
            takesPart(at, id);
            for (const int turn : turns) inRange(at / id, "turn", turn, 1, kLastTurn);
        }
    }

    void nation(const Place& at, NationId id, const NationState& state) const {
        knownNation(at, id);
        if (id < kFirstNation) return;
        takesPart(at / "conquer", state.conquer);
        // In a map of two blocs the axis conquers for the first nation, whatever `conquer` says.
        if (config_.colorNation && state.alliance == Alliance::axis) takesPart(at / "alliance", kFirstNation);
        for (const NationId ally : state.allies) knownNation(at / "allies", ally);
        for (const NationId enemy : state.enemies) knownNation(at / "enemies", enemy);
        for (const auto& factors : {state.generalModi, state.expModi}) {
            if (!factors) continue;
            for (const double factor : {factors->allies, factors->enemies})
                inRange(at, "factor", factor, 0, kLargestFactor);
        }
    }

    void general(const Place& at, GeneralId id, const GeneralRecord& entry) const {
        inRange(at, "id", id, 0, kLastId);
        inRange(at, "pic", entry.pic, 1, kGeneralAmount);
        knownNation(at / "country", entry.country);
        for (const double factor : {entry.upgrade.value, entry.upgrade.valueOwner}) {
            inRange(at, "upgrade", factor, -kLargestFactor, kLargestFactor);
        }
    }

    void order(const Place& at, const UnitOrder& entry) const {
        for (const auto& cell : {entry.target, entry.origin, entry.alternative}) onMap(at, cell);
        at.expect(entry.empty() || entry.target, "has no target");
        if (entry.oldTarget) order(at / "oldTarget", *entry.oldTarget);
    }

    /// What placed units and those that events bring in have in common.
    template <class Unit>
    void troop(const Place& at, const Unit& entry) const {
        onMap(at, entry.cell);
        unitType(at, entry.artId);
        if (entry.transport != 0) unitType(at / "transport", entry.transport);
        takesPart(at / "owner", entry.owner);
        at.expect(entry.general == 0 || record_.generalSpecs.contains(entry.general), "there is no general {}",
                  entry.general);
        order(at / "order", entry.order);
    }

    void unit(const Place& at, UnitId id, const UnitRecord& entry) const {
        inRange(at, "id", id, 1, kLastId);
        troop(at, entry);
        at.expect(entry.cell || !entry.alive(), "is alive but has no cell");
        at.expect(entry.transport != 0 || !entry.hpDone, "has been placed but has no transport");
        for (const int radius : entry.attackRadius) inRange(at, "attackRadius", radius, 0, kLargestRadius);
        for (const int radius : {entry.hide, entry.radarRange, entry.sonarRange}) {
            inRange(at, "the radius", radius, 0, kLargestRadius);
        }
        if (!entry.cell || !config_.onMap(*entry.cell)) return;
        if (entry.randomX) shift(at / "randomX", *entry.randomX, entry.cell->x, config_.mapSizeX);
        if (entry.randomY) shift(at / "randomY", *entry.randomY, entry.cell->y, config_.mapSizeY);
    }

    static void shift(const Place& at, std::array<int, 2> bounds, int start, int last) {
        at.expect(bounds[0] <= bounds[1], "the lower bound comes first");
        at.expect(bounds[0] >= -start && bounds[1] <= last - start, "reaches off the map");
    }

    void objective(const Place& at, const MissionObjective& entry) const {
        knownNation(at / "owner", entry.owner);
        allOnMap(at / "coords", entry.coords);
        for (const NationId id : entry.nation.value_or(std::vector<NationId>{})) knownNation(at / "nation", id);
    }

    void spawn(const Place& at, const EventUnitSpawn& entry) const {
        troop(at, entry);
        if (entry.moveTo) onMap(at / "moveTo", entry.moveTo->cell);
    }

    void change(const Place& at, const EventUnitChange& entry) const {
        if (entry.changeOrder) order(at / "changeOrder", *entry.changeOrder);
        if (entry.changeValue) takesPart(at / "changeValue", entry.changeValue->owner);
        if (entry.create) spawn(at, *entry.create);
    }

    void eventCells(const Place& at, const ScenarioEvent& entry) const {
        for (const auto& cell : {entry.condition.cell, entry.condition.building, entry.condition.buildUnit})
            onMap(at, cell);
        if (entry.location) onMap(at / "location", entry.location->cell);
        if (entry.bridges) allOnMap(at / "bridgeCoords", entry.bridges->bridgeCoords);
        if (!entry.showField) return;
        onMap(at / "showField", entry.showField->cell);
        inRange(at / "showField", "range", entry.showField->range, 0, kLargestRadius);
    }

    void eventNations(const Place& at, const ScenarioEvent& entry) const {
        knownNation(at / "owner", entry.owner);
        takesPart(at / "nation", entry.nation);
        if (entry.moral) takesPart(at / "moral", entry.moral->nation);
        if (entry.ressources) takesPart(at / "ressources", entry.ressources->nation);
        for (const auto& [id, amounts] : entry.removeRessources) takesPart(at / "removeRessources", id);
        if (entry.surrender) takesPart(at / "surrender", entry.surrender->surrenderNation);
        if (entry.changeKI) takesPart(at / "changeKI", entry.changeKI->nation);
        if (!entry.allies) return;
        takesPart(at / "option", entry.allies->nation);
        knownNation(at / "option", entry.allies->nationAdd);
    }

    void event(const Place& at, const ScenarioEvent& entry) const {
        eventCells(at, entry);
        eventNations(at, entry);
        inRange(at, "showTutorPic", entry.panel.showTutorPic.value_or(1), 1, kGeneralAmount);
        eachEntry(at / "units", entry.units, [this](const Place& line, const auto& unit) { spawn(line, unit); });
        eachEntry(at / "units", entry.changes, [this](const Place& line, const auto& unit) { change(line, unit); });
    }

    const ScenarioRecord& record_;
    const ScenarioConfig& config_;
    const Catalogue& catalogue_;
};

}  // namespace

Findings checkRecord(const ScenarioRecord& record, const Catalogue& catalogue) {
    Findings findings;
    RecordCheck(record, catalogue).run(Place(findings));
    return findings;
}

}  // namespace tarkon
