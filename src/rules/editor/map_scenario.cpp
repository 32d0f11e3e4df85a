/*
 * Turns the battle as it stands into what a scenario file holds: arrays for the map, and script
 * text for buildings and units. The battle is only read; its cells are stored into a copy of the
 * scenario's configuration, and the arrays and the building text come from that copy. Unit lines
 * are built straight from the unit records. Names and free text pass through one quoting function,
 * so that they cannot end a string early.
 */
#include "rules/editor/map_scenario.hpp"

#include "base/json.hpp"
#include "rules/battle/setup.hpp"

namespace tarkon::mapGeneratorHelper {
namespace {

// An empty order still gives `order = {}`, and an order without a target leaves both coordinates
// out.
std::string orderPartOf(const UnitOrder& order) {
    std::string text = "order = {";
    if (!order.empty()) {
        text += fmt::format("prio={},art='{}',", order.prio, wordOf(order.art));
        if (order.target) text += fmt::format("targetX={},targetY={},", order.target->x, order.target->y);
    }
    return text + "}";
}

// One nation is written as a bare number, such as `3`, and several as a table, such as `{3,5,}`.
// An empty list would give `{}`, but the unit line leaves the field out before it comes to that.
std::string showPlayerNationOf(const std::vector<NationId>& nations) {
    if (nations.size() == 1) return std::to_string(nations.front().value());
    std::string text = "{";
    for (const NationId nation : nations) text += fmt::format("{},", nation);
    return text + "}";
}

/// Only what the editor sets, and what a building of the map may hold beyond its type.
bool isPlain(const FieldBuilding& building) {
    // Each field that the table form can write has to be tested here, or its value is lost in the
    // short form. `recruit` and `upgrade` count as plain when true, the others when unset.
    return building.text.empty() && building.target == BuildingTarget::none && !building.important &&
           building.recruit && !building.convoy && building.upgrade && !building.specialPic;
}

std::string buildingEntryOf(const FieldBuilding& building) {
    if (isPlain(building)) return fmt::format("{},", building.id);
    std::string text = fmt::format("{{id={},", building.id);
    if (!building.text.empty()) text += fmt::format("text={},", quoted(building.text));
    if (building.target == BuildingTarget::marked) text += "target=true,";
    if (building.target == BuildingTarget::important) text += "target='important',";
    if (building.important) text += "important=true,";
    // These two are written in every table, whatever their values: building 5 with only `convoy`
    // set becomes `{id=5,recruit=true,convoy=true,},`.
    text += fmt::format("recruit={},convoy={},", building.recruit, building.convoy);
    if (!building.upgrade) text += "upgrade=false,";
    if (building.specialPic) text += fmt::format("specialPic={},", *building.specialPic);
    return text + "},";
}

}  // namespace

std::string quoted(std::string_view text) {
    std::string escaped = "'";
    for (const char letter : text) {
        // The backslash has to be escaped like the quote, or a text ending in one would swallow
        // the closing quote. `it's` becomes `'it\'s'`.
        if (letter == '\'' || letter == '\\') {
            escaped += '\\';
            escaped += letter;
        } else if (letter == '\n') {
            escaped += "\\n";
        } else if (letter == '\r') {
            escaped += "\\r";
        } else {
            escaped += letter;
        }
    }
    return escaped + "'";
}

std::string unitLineOf(const Battle& battle, const UnitRecord& unit) {
    const Cell cell = unit.cell.value_or(Cell{0, 0});
    const UnitSpec& type = battle.ownType(unit);
    std::string line = fmt::format("{{localX={},localY={},artId={},owner={},general={},attack=true,move=true,honor={}",
                                   cell.x, cell.y, type.origin, unit.owner, unit.general, unit.honor);
    // The parts up to here bring their own leading comma; from `startHp` on each ends with one, so
    // optional parts can be left out freely.
    if (unit.carried()) line += fmt::format(",transport={}", unit.transport);
    line += fmt::format(",startHp={},status={{}},upgrade={},", unit.startHp, type.upgradeLevel);
    if (unit.target) line += "target=true,";
    if (!unit.special.empty()) line += fmt::format("special={},", quoted(unit.special));
    if (!unit.text.empty()) line += fmt::format("text={},", quoted(unit.text));
    if (!unit.showPlayerNation.empty())
        line += fmt::format("showPlayerNation={},", showPlayerNationOf(unit.showPlayerNation));
    return line + orderPartOf(unit.order) + " }";
}

std::string buildingTextOf(const ScenarioConfig& config) {
    std::string text = "{";
    const auto count = static_cast<std::size_t>(config.cellCount());
    // The entries carry no keys, so a building's place in the text is all that ties it to its
    // cell. No entry may be skipped, not even for an empty cell.
    for (std::size_t index = 0; index < count && index < config.buildingData.size(); ++index) {
        text += buildingEntryOf(config.buildingData[index]);
    }
    return text + " }";
}

MapScenarioFile mapScenarioOf(const Battle& battle, const std::map<UnitId, int>& honorChanges) {
    ScenarioConfig config = battle.data.config;
    // Has to come before the arrays are read, which would otherwise show the map without the
    // changes made to the cells.
    storeCells(battle, config);
    MapScenarioFile file{.terrainDataSave = config.terrainData,
                         .terrainBasicDataSave = config.terrainBasic,
                         .nationDataSave = config.nationData,
                         .buildingDataSave = buildingTextOf(config)};
    for (const auto& [id, unit] : battle.unitData) {
        // This also keeps the 0,0 that a unit line falls back on without a cell out of the file.
        if (!unit.alive() || !unit.cell) continue;
        file.unitDataSave[id] = unitLineOf(battle, unit);
        const auto changed = honorChanges.find(id);
        // Honor raised and lowered again by as much sums to 0 and is left out, as are changes to
        // units that got no line.
        if (changed != honorChanges.end() && changed->second != 0) file.honorChangeSave[id] = changed->second;
    }
    return file;
}

void describe(json::Node& node, MapScenarioFile& file) {
    node.field("unitDataSave", file.unitDataSave);
    node.field("terrainDataSave", file.terrainDataSave);
    node.field("terrainBasicDataSave", file.terrainBasicDataSave);
    node.field("nationDataSave", file.nationDataSave);
    node.field("buildingDataSave", file.buildingDataSave);
    node.field("honorChangeSave", file.honorChangeSave);
}

}  // namespace tarkon::mapGeneratorHelper
