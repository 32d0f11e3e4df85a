/*
 * Checks the generals, the catalogue and the research levels of an answer and names the first
 * value out of range. `refuseBeyondBounds` is the entry for the `describe` functions: it turns
 * that finding into a failure of the node being read.
 */
#include "profile/api/bounds.hpp"

#include <fmt/core.h>

#include "rules/units/record_bounds.hpp"

namespace tarkon::api {
namespace {

// `generalBeyondBounds` may list several faults; only the first is kept, with the place in front
// of it.
std::optional<std::string> firstFault(std::string_view place, const GeneralRecord& general) {
    const std::vector<std::string> faults = generalBeyondBounds(general);
    return faults.empty() ? std::nullopt : std::optional(fmt::format("{}: {}", place, faults.front()));
}

}  // namespace

std::optional<std::string> beyondBounds(const std::vector<GeneralRecord>& generals, const GeneralSpecs& catalogue,
                                        const ResearchLevels& research) {
    for (std::size_t place = 0; place < generals.size(); ++place) {
        // Places count from 1, so a fault in the first general is reported under
        // "user_userGeneral.1".
        if (auto fault = firstFault(fmt::format("user_userGeneral.{}", place + 1), generals[place])) return fault;
    }
    for (const auto& [id, general] : catalogue) {
        if (auto fault = firstFault(fmt::format("npcGeneral.{}", id), general)) return fault;
    }
    for (const auto& [artId, level] : research) {
        // Both ends are allowed: 0 and `kLargestModelSteps` pass, -1 does not.
        if (level < 0 || level > record_bounds::kLargestModelSteps) {
            return fmt::format("research.{}: the level {} is not between 0 and {}", artId, level,
                               record_bounds::kLargestModelSteps);
        }
    }
    return std::nullopt;
}

std::optional<std::string> beyondBounds(const GeneralRecord& general) {
    return firstFault("general", general);
}

void refuseBeyondBounds(json::Node& node, const std::vector<GeneralRecord>& generals, const GeneralSpecs& catalogue,
                        const ResearchLevels& research) {
    // Only input is checked; writing leaves the node alone even if a record is out of range.
    if (!node.reading()) return;
    if (const auto fault = beyondBounds(generals, catalogue, research)) node.fail(*fault);
}

}  // namespace tarkon::api
