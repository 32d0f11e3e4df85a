#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "profile/campaign.hpp"
#include "rules/state/tables.hpp"

namespace tarkon {

/// What every reader of a graph relies on. Fails with the first broken rule: "node 3: ...".
Result<> checkInvariants(const GameEventTable& table);

/// What the authoring check needs to know of a scenario.
struct MapFacts {
    double scenarioYear = 0;
    std::vector<NationId> nations;  ///< The playable ones.
};

/// Everything that would leave a player stuck or cheated in a graph that keeps its invariants, one line a fault: nodes
/// that cannot be reached or hide one another, maps and prizes that do not exist, years that never come, stars that
/// would not be recorded.
std::vector<std::string> checkCampaign(const GameEventTable& table, const Catalogue& catalogue,
                                       const std::map<std::string, MapFacts>& maps);

}  // namespace tarkon
