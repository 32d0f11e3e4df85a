/*
 * Builds a ScenarioRecord from the JSON text of one scenario. `read` parses the text and lets the
 * JSON reader fill a File, whose `describe` goes through the parts in a fixed order. The config
 * comes first, because the map size and the active player decide how nations, objectives, grids
 * and buildings are read. The marks that the nations declare then decode the grid of owners.
 * Faults are reported at the node being read, and `read` turns them into a failed result.
 */
#include "scenario/scenario_file.hpp"

#include "base/json.hpp"
#include "scenario/scenario_line.hpp"

namespace tarkon::scenario_file {
namespace {

using Visitor = std::function<void(std::string_view key, json::Node& entry)>;

void eachEntry(json::Node& node, std::string_view name, const Visitor& visit) {
    node.member(name, [&visit](json::Node& entries) { entries.eachMember(visit); });
}

// The mark is kept beside the nation because it only serves to decode the grid of owners and is
// not part of the state.
struct NationEntry {
    NationState& nation;
    std::string mark;
};

void describe(json::Node& node, NationEntry& entry) {
    NationState& nation = entry.nation;
    node.field("mark", entry.mark);

    std::array stock = {0, 0, 0};
    node.field("stock", stock);
    nation.stock = {stock[0], stock[1], stock[2]};

    // Row 0 is the soldier, row 1 the tank and row 2 the air level: [[2,0],[1,0],[0,0]] sets
    // soldier to {2,0} and tank to {1,0}. All three levels are assigned, with zeros where the file
    // gives nothing.
    std::array<std::array<int, 2>, 3> builds{};
    node.field("builds", builds);
    const std::array levels = {&nation.soldier, &nation.tank, &nation.air};
    for (std::size_t index = 0; index < levels.size(); ++index) *levels[index] = {builds[index][0], builds[index][1]};

    // Calls the overload for NationState, so this is no recursion. Its members share one JSON
    // object with mark, stock and builds.
    describe(node, nation);
}

/// Returns the marks of the grid of owners.
GridMarks<NationId> readNations(json::Node& node, ScenarioRecord& record) {
    // These two marks are taken from the start, so a nation that declares one of them gets a fault
    // from `addMark`.
    GridMarks<NationId> marks = {{'.', 0}, {'-', 1}};
    eachEntry(node, "nations", [&](std::string_view key, json::Node& member) {
        const auto id = member.keyOf<NationId>(key);
        const NationStatus status = id == record.config.activePlayer ? NationStatus::player : NationStatus::KI;
        // A nation starts out allied with itself. The entry refers to the element in
        // `record.nations`, so reading the member fills the stored nation directly.
        NationEntry entry{record.nations[id] = {.status = status, .allies = {id}, .conquer = id}};
        member.value(entry);
        // A nation may go without a mark, but then it adds none for the grid of owners.
        if (!entry.mark.empty()) addMark(member, marks, entry.mark, id);
    });
    return marks;
}

void readObjectives(json::Node& node, ScenarioRecord& record) {
    // The active player is the default, and "statusRecord" can name another nation.
    std::optional<NationId> statusOwner = record.config.activePlayer;
    node.field("statusRecord", statusOwner);
    node.required("objectives", record.targetObjective);
    // Must follow the read of the objectives, so that the lost status lands at index 0 and the
    // file's own objectives move up by one.
    if (statusOwner) record.targetObjective.insert(record.targetObjective.begin(), lostStatus(statusOwner));

    std::vector<Cell> bonusCells;
    node.field("bonusObjective", bonusCells);
    for (const Cell cell : bonusCells) record.bonusObjective.push_back({cell});
}

void readEvents(json::Node& node, EventTable& table, const ScenarioSources& sources) {
    eachEntry(node, "events", [&](std::string_view key, json::Node& list) {
        // Any key other than "special" is a turn number: "3" adds to `turns[3]`.
        auto& events = key == "special" ? table.special : table.turns[list.keyOf<int>(key)];
        // A single event may stand without a list around it, so {"3": {...}} and {"3": [{...}]}
        // give the same result.
        if (list.kind() == json::Kind::object) return events.push_back(readEvent(list, sources));
        list.eachMember([&](std::string_view, json::Node& entry) { events.push_back(readEvent(entry, sources)); });
    });
}

struct GeneralEntry {
    const ScenarioSources& sources;
    GeneralRecord& general;
};

void describe(json::Node& node, GeneralEntry& entry) {
    // A bare id copies a general of the catalogue as it is. An object with "from" copies one and
    // then overrides members, and an object without it starts from an empty record. The copy has
    // to come before the members, or it would wipe them out.
    const bool isBareId = node.kind() != json::Kind::object;
    std::optional<GeneralId> original;
    isBareId ? node.value(original) : node.field("from", original);
    if (original) entry.general = entry.sources.general(node, *original);
    if (!isBareId) describe(node, entry.general);
}

void readGenerals(json::Node& node, GeneralSpecs& generals, const ScenarioSources& sources) {
    eachEntry(node, "generals", [&](std::string_view key, json::Node& member) {
        // The key is the id in this scenario, while the value may name another general: "7": 12
        // stores a copy of general 12 under id 7.
        GeneralEntry entry{sources, generals[member.keyOf<GeneralId>(key)]};
        member.value(entry);
    });
}

/// Each cell takes the id that its mark stands for.
template <class Meaning>
void readGrid(json::Node& node, const GridMarks<Meaning>& marks, const ScenarioConfig& config,
              std::vector<Meaning>& cells) {
    std::vector<std::string> rows;
    node.value(rows);
    // The map sizes are the highest indices, not counts: a `mapSizeY` of 9 needs 10 rows. The same
    // holds for the cells of a row.
    if (std::ssize(rows) != config.mapSizeY + 1) {
        return node.fail(fmt::format("has {} rows, not {}", rows.size(), config.mapSizeY + 1));
    }
    for (int y = 0; y <= config.mapSizeY; ++y) {
        std::string& row = rows[static_cast<std::size_t>(y)];
        // Spaces only lay out the row for the eye. They go before the length is checked, so "a a
        // b" counts as three cells.
        std::erase(row, ' ');
        if (std::ssize(row) != config.mapSizeX + 1) {
            return node.fail(fmt::format("row {} has {} cells, not {}", y, row.size(), config.mapSizeX + 1));
        }
        for (int x = 0; x <= config.mapSizeX; ++x) {
            const char mark = row[static_cast<std::size_t>(x)];
            if (!marks.contains(mark)) return node.fail(fmt::format("unknown mark \"{}\" at {},{}", mark, x, y));
            // Cells are assigned by index and the vector is not resized here, so it must already
            // cover the whole map. A fault further on leaves the cells before it filled.
            cells[config.indexOf({x, y})] = marks.at(mark);
        }
    }
}

void readGrids(json::Node& node, ScenarioConfig& config, const Legend& legend, const GridMarks<NationId>& owners) {
    // Only the cover grid may be left out.
    node.expect(node.has("terrain") && node.has("owners"), "needs the grids terrain and owners");
    node.member("terrain", [&](json::Node& grid) { readGrid(grid, legend.terrain, config, config.terrainData); });
    node.member("owners", [&](json::Node& grid) { readGrid(grid, owners, config, config.nationData); });
    node.member("cover", [&](json::Node& grid) { readGrid(grid, legend.cover, config, config.terrainBasic); });
}

void readBuildings(json::Node& node, ScenarioConfig& config, const ScenarioSources& sources) {
    eachEntry(node, "buildings", [&](std::string_view, json::Node& entry) {
        ScenarioLine line(entry);
        const Cell cell = line.next<Cell>("cell");
        // The type is the second word, so it must be taken after the cell. It goes back into the
        // line as the member "id", which `finish` reads into the building.
        line.set("id", line.next<BuildingId>("building type").value());
        // Tested before `indexOf`, so that a cell off the map is not used as an index.
        if (!config.onMap(cell)) return line.fail("the cell is off the map");
        FieldBuilding& building = config.buildingData[config.indexOf(cell)];
        if (building) return line.fail("the cell has a building already");
        // The text is taken out while the argument is built, before `finish` runs. Otherwise the
        // quoted word would be read as a member of the building.
        building = line.finish(FieldBuilding{.text = sources.text(entry, line.takeText().value_or(""))});
    });
}

void readUnits(json::Node& node, UnitData& units, const ScenarioSources& sources) {
    eachEntry(node, "units", [&](std::string_view key, json::Node& army) {
        const auto owner = army.keyOf<NationId>(key);
        army.eachMember([&](std::string_view, json::Node& line) {
            const UnitRecord unit = readUnitLine(line, owner, sources);
            // Ids are unique across all armies, not just within one nation. The first unit with an
            // id stays and the later line gets the fault.
            if (!units.emplace(unit.unitId, unit).second) line.fail(fmt::format("the id {} is taken", unit.unitId));
        });
    });
}

struct File {
    const ScenarioSources& sources;
    ScenarioRecord record;
};

void describe(json::Node& node, File& file) {
    const ScenarioSources& sources = file.sources;
    ScenarioRecord& record = file.record;
    ScenarioConfig& config = record.config;

    node.required("config", config);
    config.mapName = sources.mapName;
    // The file holds references here, which are replaced by the texts they stand for.
    for (SpecialImageEntry& decoration : config.specialImageData) decoration.text = sources.text(node, decoration.text);
    node.required("victoryCondition", record.victoryCondition);
    node.field("startPosition", record.startPosition);
    readObjectives(node, record);
    readEvents(node, record.eventTable, sources);
    readGenerals(node, record.generalSpecs, sources);
    // `readNations` runs first, as an argument, and its marks decode the owners.
    readGrids(node, config, sources.legend, readNations(node, record));
    readBuildings(node, config, sources);
    readUnits(node, record.unitData, sources);
}

}  // namespace

Result<ScenarioRecord> read(std::string_view text, const ScenarioSources& sources) {
    // Unknown keys are rejected, so a misspelt member is a failure and does not silently leave a
    // default in place.
    const auto document = json::Document::parse(text, {.rejectUnknownKeys = true});
    if (!document) return failure(document);
    auto file = document->read({.rejectUnknownKeys = true}, File{sources});
    if (!file) return failure(file);
    return std::move(file->record);
}

}  // namespace tarkon::scenario_file
