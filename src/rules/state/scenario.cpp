/*
 * Converts a whole scenario or saved game to and from JSON, using the same functions both ways.
 * The record's describe handles the named parts and then takes the remaining top-level members as
 * nations. Within the config, the map's size has to be known before the cell arrays, because
 * reading sizes the arrays first and then fills in the cells the file gives. Settings that are
 * merely carried along are kept as raw JSON text and written back under their old names.
 */
#include "rules/state/scenario.hpp"

#include "base/json.hpp"
#include "rules/state/flag_set.hpp"

namespace tarkon {
namespace {

// A key listed here survives loading and saving as text. Its name must differ from those that the
// config describes itself, or it would be written twice.
constexpr auto kUnreadKeys =
    words("scaleFactor", "zoomModiX", "zoomModiY", "ressourceMode", "naval", "mapSizeWidth", "mapSizeHeight",
          "mapNextUnitMaxX", "mapNextUnitMaxY", "mapSeacoverHeight", "mapBase", "mapCoast", "mapStartX", "mapStartY");

void describeMission(json::Node& node, ScenarioConfig& config) {
    node.field("mapName", config.mapName);
    node.sparse("mapCampaign", config.mapCampaign);
    node.sparse("scenarioTyp", config.scenarioTyp);
    node.field("missionMode", config.missionMode);
    node.field("turn", config.turn);
    node.field("activePlayer", config.activePlayer);
    node.field("damageMultiplier", config.damageMultiplier);
    node.field("autoSave", config.autoSave);
    node.sparse("tutorial", config.tutorial);
    node.field("mapMaxAmountGeneral", config.mapMaxAmountGeneral);
    node.required("scenarioYear", config.scenarioYear);
    node.field("scienceMaxYear", config.scienceMaxYear);
    node.sparse("scenarioResearch", config.scenarioResearch);
    node.sparse("showFriendlyBorder", config.showFriendlyBorder);
}

void describeLook(json::Node& node, ScenarioConfig& config) {
    node.field("mapTile", config.mapTile);
    node.field("hexWidth", config.hexWidth);
    node.field("hexHeight", config.hexHeight);
    node.field("hexGridWidth", config.hexGridWidth);
    node.field("hexGridHeight", config.hexGridHeight);
    node.field("mapScaleMin", config.mapScaleMin);
    node.field("mapScaleMax", config.mapScaleMax);
    // The default is spelled out to match the member's initializer; the two must change together.
    node.sparse("playerDirection", config.playerDirection, Facing::right);
    node.field("colorNation", config.colorNation);
    node.sparse("specialImageData", config.specialImageData);
}

/// Reads into an array that already has its size and its defaults: a file may leave cells out or go past the last.
template <class Value>
void describeArray(json::Node& node, std::string_view name, std::vector<Value>& cells) {
    if (!node.reading()) return node.field(name, cells);
    node.member(name, [&cells](json::Node& array) {
        array.eachMember([&cells](std::string_view key, json::Node& entry) {
            // A cell stands at its key less 1, so key 7 goes to cells[6].
            const std::size_t index = indexInKeyOrder(entry.keyOf<CellKey>(key));
            // Entries past the end are skipped rather than growing the array, which keeps its
            // length equal to the cell count. Cells without an entry keep their defaults.
            if (index < cells.size()) entry.value(cells[index]);
        });
    });
}

void describeCells(json::Node& node, ScenarioConfig& config) {
    node.required("mapSizeX", config.mapSizeX);
    node.required("mapSizeY", config.mapSizeY);
    if (node.reading()) {
        // A config with just the limits set lends its onMap as a range check: both sizes must lie
        // between 0 and their limit, so -1 or 1000 rows fail.
        const ScenarioConfig largest{.mapSizeX = kLargestMapSizeX, .mapSizeY = kLargestMapSizeY};
        if (!largest.onMap({config.mapSizeX, config.mapSizeY})) {
            // Both sizes are reset before anything is allocated, so fitArrays below makes arrays
            // of (0 + 1) * (0 + 1) = 1 cell instead of using the bad numbers.
            config.mapSizeX = config.mapSizeY = 0;
            node.fail("the map's size is out of range");
        }
        // This must stand between the sizes and the arrays: describeArray drops keys beyond the
        // current length. Sizes 2 and 1 are last indexes, so they give 3 * 2 = 6 cells.
        config.fitArrays();
    }
    describeArray(node, "terrainData", config.terrainData);
    describeArray(node, "nationData", config.nationData);
    describeArray(node, "buildingData", config.buildingData);
    describeArray(node, "terrainBasic", config.terrainBasic);
}

void describeUnread(json::Node& node, std::map<std::string, std::string>& unread) {
    for (const std::string_view name : kUnreadKeys) {
        // Checked first because the operator[] below would insert an empty text for an absent key.
        if (!node.reading() && !unread.contains(std::string(name))) continue;
        node.member(name, [&](json::Node& entry) {
            std::string& text = unread[std::string(name)];
            json::Raw raw{text};
            entry.value(raw);
            // Reading fills the temporary, so the text has to be copied back into the map.
            if (entry.reading()) text = raw.text;
        });
    }
}

// These are the top-level names in the record's describe. A new part must be added in both places,
// or reading would take its name for a nation's id.
constexpr auto kParts = words("config", "victoryCondition", "targetObjective", "bonusObjective", "eventTable",
                              "startPosition", "unitData", "generalSpecs", "countChoosenTarget");

/// Every member of the record that is not one of its parts.
void describeNations(json::Node& node, std::map<NationId, NationState>& nations) {
    if (!node.reading()) {
        // Nation 3 is written as the member "3", next to the parts.
        for (auto& [id, nation] : nations) node.field(std::to_string(id), nation);
        return;
    }
    node.eachMember([&nations](std::string_view key, json::Node& entry) {
        // The filter has to run before keyOf, since a part's name is not a nation's id. operator[]
        // creates the nation that is then read into.
        if (!contains(kParts, key)) entry.value(nations[entry.keyOf<NationId>(key)]);
    });
}

}  // namespace

// Entries keep their index, not their cell. If mapSizeX goes from 2 to 3, index 3 changes from
// cell (0, 1) to cell (3, 0), so a new width does not rearrange existing rows.
void ScenarioConfig::fitArrays() {
    const auto size = static_cast<std::size_t>(cellCount());
    // Land is named explicitly, while the other arrays pad with value-initialized entries. The
    // fill value applies to added cells alone.
    terrainData.resize(size, terrain_id::kLand);
    nationData.resize(size);
    buildingData.resize(size);
    terrainBasic.resize(size);
}

void describe(json::Node& node, SpecialImageEntry& entry) {
    node.field("owner", entry.owner);
    describeCell(node, "x", "y", entry.cell);
    node.field("layer", entry.layer);
    node.sparse("image", entry.image);
    node.sparse("width", entry.width);
    node.sparse("height", entry.height);
    // An omitted alpha means 1, as in the struct, not 0.
    node.sparse("alpha", entry.alpha, 1);
    node.sparse("text", entry.text);
    node.sparse("textColor", entry.textColor);
    node.sparse("size", entry.size);
    node.sparse("iterate", entry.iterate);
    node.sparse("dimension", entry.dimension);
    // Which member is needed depends on `iterate`: a tiled picture with dimension 0 fails even if
    // it has a cell, and a single one fails without a cell. The check stands last because it uses
    // values read above.
    node.expect(entry.iterate ? entry.dimension > 0 : entry.cell.has_value(),
                "needs a cell, or a dimension to be tiled");
}

// KI is not described, so reading leaves it as it was.
void describe(json::Node& node, ScenarioConfig& config) {
    describeMission(node, config);
    describeLook(node, config);
    describeCells(node, config);
    node.field("saveGame", config.saveGame);
    node.field("match_id", config.match_id);
    describeFlagSet(node, "blockBuild", config.blockBuild);
    describeFlagSet(node, "revealed", config.revealed);
    describeUnread(node, config.unread);
}

void describe(json::Node& node, StartCells& cells) {
    node.field("ground", cells.ground);
    node.field("air", cells.air);
    node.field("water", cells.water);
}

void describe(json::Node& node, ScenarioRecord& record) {
    node.required("config", record.config);
    node.required("victoryCondition", record.victoryCondition);
    node.required("targetObjective", record.targetObjective);
    node.required("bonusObjective", record.bonusObjective);
    node.required("eventTable", record.eventTable);
    node.sparse("startPosition", record.startPosition);
    node.required("unitData", record.unitData);
    node.required("generalSpecs", record.generalSpecs);
    node.sparse("countChoosenTarget", record.countChoosenTarget);
    describeNations(node, record.nations);
    if (!node.reading()) return;
    // The map key is the authority on a unit's id and replaces whatever unitId held. This must
    // follow the reading of unitData; writing returns before it and changes no unit.
    for (auto& [id, unit] : record.unitData) unit.unitId = id;
}

}  // namespace tarkon
