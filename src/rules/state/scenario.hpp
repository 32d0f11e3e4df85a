#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/state/event.hpp"
#include "rules/state/field.hpp"
#include "rules/state/general.hpp"
#include "rules/state/ids.hpp"
#include "rules/state/nation.hpp"
#include "rules/state/objective.hpp"
#include "rules/state/unit.hpp"

namespace tarkon {

/// Rows have no limit of their own; this one keeps a damaged file from asking for all memory.
constexpr int kLargestMapSizeY = 999;

/// The ground picture of a map's land.
enum class MapTile { gras, desert, ice, tundra };
constexpr auto wordsOf(MapTile) {
    return words("gras", "desert", "ice", "tundra");
}

/// The rule by which a won mission earns its stars.
enum class MissionMode { timeMode, percentageMode, minimumStarMode, holdTheLineMode, highscoreMode };
constexpr auto wordsOf(MissionMode) {
    return words("timeMode", "percentageMode", "minimumStarMode", "holdTheLineMode", "highscoreMode");
}

/// Only `versus` changes the battle. Files leave `campaign` out.
enum class ScenarioTyp { campaign, event, conquer, tutorial, versus };
constexpr auto wordsOf(ScenarioTyp) {
    return words("campaign", "event", "conquer", "tutorial", "versus");
}

enum class DecorationLayer { SpecialImageLayer, GroundLayer, TerrainLayer, SymbolLayer };
constexpr auto wordsOf(DecorationLayer) {
    return words("SpecialImageLayer", "GroundLayer", "TerrainLayer", "SymbolLayer");
}

/// A picture or a label that decorates the map.
struct SpecialImageEntry {
    std::optional<NationId> owner;         ///< Shown only while this nation is played.
    std::optional<Cell> cell;              ///< Its centre, unless it is tiled: "x" and "y" in files.
    std::optional<DecorationLayer> layer;  ///< By default that of the last entry that named one.
    std::string image;
    double width = 0;
    double height = 0;
    double alpha = 1;
    std::string text;
    double textColor = 0;  ///< A grey level.
    double size = 0;       ///< Of the font.
    bool iterate = false;  ///< Tiled over the map from cell (`dimension`, `dimension`), in steps of twice that.
    int dimension = 0;

    bool operator==(const SpecialImageEntry&) const = default;
};

/// A map's settings and its cells.
struct ScenarioConfig {
    std::string mapName;
    std::string mapCampaign;  ///< Under which results are reported; empty for none.
    ScenarioTyp scenarioTyp = ScenarioTyp::campaign;
    MissionMode missionMode = MissionMode::timeMode;
    int turn = 1;
    NationId activePlayer = kFirstNation;  ///< The nation played, unless the player chooses another.
    double damageMultiplier = 1;
    bool autoSave = false;                 ///< Saved at the start of every turn, and the player may save too.
    bool tutorial = false;                 ///< The end-turn button repeats the current step.
    int mapMaxAmountGeneral = 0;           ///< How many of his own generals the player may bring in.
    double scenarioYear = 0;               ///< Year + month / 100. No later unit type is built or reached.
    std::optional<double> scienceMaxYear;  ///< No later unit type is offered to the player.
    bool scenarioResearch = false;         ///< The player buys unit types without having researched them.

    // The look. These stay as the scenario gives them; the screen squeezes and adjusts copies of its own.
    std::optional<MapTile> mapTile;
    int hexWidth = 44;  ///< Of a cell's picture.
    int hexHeight = 52;
    int hexGridWidth = 40;  ///< From one cell's centre to the next.
    int hexGridHeight = 36;
    double mapScaleMin = 1;  ///< The range of the zoom.
    double mapScaleMax = 1;
    Facing playerDirection = Facing::right;  ///< Which way the player's side faces.
    std::optional<NationId> colorNation;     ///< Two blocs: the allied one is drawn as, and conquers for, this nation.
    bool showFriendlyBorder = false;         ///< Borders are drawn between allies too.
    std::vector<SpecialImageEntry> specialImageData;

    // The cells. Each array has one entry per cell, at its key less 1.
    int mapSizeX = 0;  ///< The last column.
    int mapSizeY = 0;  ///< The last row.
    std::vector<TerrainId> terrainData;
    std::vector<NationId> nationData;
    std::vector<FieldBuilding> buildingData;
    std::vector<int> terrainBasic;  ///< Ground cover.

    // Only in saved games.
    /// True: this turn's events have run. False: an autosave, made before they did. A start state has neither.
    std::optional<bool> saveGame;
    std::optional<std::int64_t> match_id;  ///< The versus match.
    std::set<CellKey> blockBuild;          ///< Buildings upgraded this turn.
    std::set<CellKey> revealed;            ///< Cells from which events have lifted the fog.

    /// The personality of the nation whose computer turn runs or ran last. Not stored.
    Personality KI = Personality::normal;

    /// Settings of earlier map cameras that some scenarios still carry and nothing reads, as JSON text.
    std::map<std::string, std::string> unread;

    [[nodiscard]] int cellCount() const { return (mapSizeX + 1) * (mapSizeY + 1); }
    [[nodiscard]] bool onMap(Cell cell) const {
        return cell.x >= 0 && cell.x <= mapSizeX && cell.y >= 0 && cell.y <= mapSizeY;
    }
    /// Where a cell of the map stands in the arrays.
    [[nodiscard]] std::size_t indexOf(Cell cell) const {
        const int index = cell.y * (mapSizeX + 1) + cell.x;
        return static_cast<std::size_t>(index);
    }

    /// Cuts or pads each array to the map's size. Missing cells are ownerless, bare land.
    void fitArrays();

    bool operator==(const ScenarioConfig&) const = default;
};

/// Where one army of a versus battle starts: each slot group's units on its cells, in order.
struct StartCells {
    std::vector<Cell> ground;
    std::vector<Cell> air;
    std::vector<Cell> water;

    bool operator==(const StartCells&) const = default;
};

/// All that a battle starts from: a scenario's start state or a saved game.
struct ScenarioRecord {
    ScenarioConfig config;
    std::map<NationId, NationState> nations;  ///< Files write each at the top level, under its id.
    VictoryCondition victoryCondition;
    /// The first entry is the place of the status record: an evaluation overwrites it, whatever it holds.
    std::vector<MissionObjective> targetObjective;
    std::vector<BonusObjective> bonusObjective;
    EventTable eventTable;
    std::vector<StartCells> startPosition;  ///< On a versus map the player's and then the opponent's; else empty.
    UnitData unitData;                      ///< Reading gives each unit its key as `unitId`.
    GeneralSpecs generalSpecs;              ///< An entry 0 is no general.
    std::map<NationId, ChoiceCounts> countChoosenTarget;  ///< Kept by the computer opponent.

    [[nodiscard]] bool isStartState() const { return !config.saveGame.has_value(); }

    bool operator==(const ScenarioRecord&) const = default;
};

void describe(json::Node& node, SpecialImageEntry& entry);
void describe(json::Node& node, ScenarioConfig& config);
void describe(json::Node& node, StartCells& cells);
void describe(json::Node& node, ScenarioRecord& record);

}  // namespace tarkon
