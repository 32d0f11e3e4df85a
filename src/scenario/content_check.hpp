#pragma once

#include <vector>

#include "rules/state/tables.hpp"
#include "scenario/findings.hpp"
#include "scenario/scenario_library.hpp"
#include "scenario/text_files.hpp"

/// Checks of the hand-written content. Every finding begins with its file.
namespace tarkon {

/// Every key stands in one file, in all five languages, with the same placeholders.
Findings checkTexts(const std::vector<TextFile>& textFiles);

/// Model chains are whole, and the unit types that tables name exist.
Findings checkCatalogue(const Catalogue& catalogue);

/// Every scenario builds and passes `checkRecord` and `checkMission`; every catalogue entry fits its map.
Findings checkScenarios(const ScenarioLibrary& scenarios, const Catalogue& catalogue, const TextTable& loca);

}  // namespace tarkon
