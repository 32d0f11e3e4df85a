#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json_fwd.hpp"
#include "rules/state/battle.hpp"

namespace tarkon::mapGeneratorHelper {

/// What the editor writes: the map arrays, and the units and buildings as lines of a scenario script.
struct MapScenarioFile {
    std::map<UnitId, std::string> unitDataSave;
    std::vector<TerrainId> terrainDataSave;
    std::vector<int> terrainBasicDataSave;
    std::vector<NationId> nationDataSave;
    std::string buildingDataSave;
    /// The honor that the editor changed on a unit, by unit id: what merging the file into its scenario adds to the
    /// honor the unit has there, since the honor of a unit line is its honor in the battle.
    std::map<UnitId, int> honorChangeSave;

    bool operator==(const MapScenarioFile&) const = default;
};

inline constexpr std::string_view kMapScenarioFile = "mapScenario";

/// The painted map as it stands. Units that have left the map are not in it.
MapScenarioFile mapScenarioOf(const Battle& battle, const std::map<UnitId, int>& honorChanges = {});

/// A unit as a scenario script assigns it: `{localX=3,localY=4,artId=1,... }`.
std::string unitLineOf(const Battle& battle, const UnitRecord& unit);
/// The buildings by cell key: a bare type id, or a table of its fields.
std::string buildingTextOf(const ScenarioConfig& config);
/// A text between single quotes, with quotes, backslashes and line breaks escaped.
std::string quoted(std::string_view text);

void describe(json::Node& node, MapScenarioFile& file);

}  // namespace tarkon::mapGeneratorHelper
