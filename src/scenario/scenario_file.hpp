#pragma once

#include <string_view>

#include "base/result.hpp"
#include "rules/state/scenario.hpp"
#include "scenario/scenario_sources.hpp"

/// The hand-written form of a scenario, which content/scenario/README.md describes.
namespace tarkon::scenario_file {

/// Builds the start state. A failure names the place in the file. Ids are not checked here: see record_check.hpp.
Result<ScenarioRecord> read(std::string_view text, const ScenarioSources& sources);

// The parts of a file. Each reports its faults at `node`.

ScenarioEvent readEvent(json::Node& node, const ScenarioSources& sources);
UnitRecord readUnitLine(json::Node& node, NationId owner, const ScenarioSources& sources);
EventUnitSpawn readSpawnLine(json::Node& node);
std::vector<EventUnitChange> readChangeLine(json::Node& node);

}  // namespace tarkon::scenario_file
