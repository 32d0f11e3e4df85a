#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "rules/state/battle_settings.hpp"
#include "rules/state/general.hpp"

/// What an answer may bring into a battle: no number beyond the bounds that every save and start state keeps.
namespace tarkon::api {

/// The first number of the player's generals, the catalogue's or the research levels that lies beyond the bounds.
std::optional<std::string> beyondBounds(const std::vector<GeneralRecord>& generals, const GeneralSpecs& catalogue,
                                        const ResearchLevels& research);
std::optional<std::string> beyondBounds(const GeneralRecord& general);

/// While reading an answer: fails it, as one that cannot be read, where `beyondBounds` finds a number.
void refuseBeyondBounds(json::Node& node, const std::vector<GeneralRecord>& generals, const GeneralSpecs& catalogue,
                        const ResearchLevels& research);

}  // namespace tarkon::api
