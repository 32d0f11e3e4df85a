/*
 * Sums up each scenario in one line of JSON for a played nation. A scenario that cannot be built
 * does not stop the others.
 */
#include "base/json.hpp"
#include "sim/commands.hpp"

namespace tarkon::sim {
namespace {

std::string summaryOf(const ScenarioRecord& record) {
    const ScenarioConfig& config = record.config;
    const std::vector<NationId> nations = playableNations(record);
    // The last turn and the objectives are those of the first playable nation, so a record needs
    // at least one. Objectives of typ status are left out of the count.
    const NationId played = nations.front();
    const auto objectives = std::ranges::count_if(record.targetObjective, [played](const MissionObjective& objective) {
        return objective.typ != ObjectiveTyp::status && objective.appliesTo(played);
    });
    return fmt::format(
        R"({{"map":{},"mapSizeX":{},"mapSizeY":{},"lastTurn":{},"nations":{},"units":{},"objectives":{}}})",
        json::dump(config.mapName), config.mapSizeX, config.mapSizeY, record.victoryCondition.at(played).front(),
        json::dump(nations), record.unitData.size(), objectives);
}

}  // namespace

Result<> list(const Invocation& call) {
    if (!call.arguments.empty()) return failure("list takes no arguments");
    const Content& content = call.content;
    // Keeps the first failure only: once it holds one, later ones no longer pass the test below,
    // while the remaining scenarios are still printed.
    Result<> outcome;
    for (const std::string& mapName : content.scenarios.maps()) {
        const auto record = content.scenarios.build(mapName, content.catalogue, content.loca);
        if (record) {
            call.print(summaryOf(*record));
        } else if (outcome) {
            outcome = failure(record);
        }
    }
    return outcome;
}

}  // namespace tarkon::sim
