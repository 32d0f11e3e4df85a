#include "scenario/content_check.hpp"
#include "sim/commands.hpp"

namespace tarkon::sim {

Result<> check(const Invocation& call) {
    if (!call.arguments.empty()) return failure("check takes no arguments");
    const Content& content = call.content;
    const std::vector<Findings> results = {
        checkTexts(content.textFiles),
        checkCatalogue(content.catalogue),
        checkScenarios(content.scenarios, content.catalogue, content.loca),
    };

    std::size_t count = 0;
    for (const Findings& findings : results) {
        for (const std::string& finding : findings) call.print(finding);
        count += findings.size();
    }
    if (count > 0) return failure("faults in the content: {}", count);
    call.print(fmt::format("The content is sound: {} maps, {} unit types, {} generals, {} texts.",
                           content.scenarios.maps().size(), content.catalogue.unitSpecs.size(),
                           content.catalogue.npcGeneral.size(), content.loca.texts().size()));
    return {};
}

}  // namespace tarkon::sim
