/*
 * Checks the whole content from the command line and reports the faults together. The checks each
 * return a list of findings; check prints them all and fails if there is at least one. Campaigns
 * need facts about the maps, so these are gathered first and handed to the check of each campaign
 * file.
 */
#include "profile/campaign_check.hpp"
#include "profile/campaign_files.hpp"
#include "profile/node_texts.hpp"
#include "scenario/content_check.hpp"
#include "sim/commands.hpp"
#include "sim/resource_check.hpp"

namespace tarkon::sim {
namespace {

/// A map that does not build is left out; `checkScenarios` says why.
std::map<std::string, MapFacts> factsOfMaps(const Content& content) {
    std::map<std::string, MapFacts> facts;
    for (const std::string& map : content.scenarios.maps()) {
        const auto record = content.scenarios.buildUnchecked(map, content.catalogue, content.loca, kUsualContentWidth);
        if (record) facts[map] = {.scenarioYear = record->config.scenarioYear, .nations = playableNations(*record)};
    }
    return facts;
}

Findings checkCampaigns(const Content& content) {
    // Built once for all campaigns, since each entry means building a map.
    const std::map<std::string, MapFacts> maps = factsOfMaps(content);
    Findings findings;
    for (const auto& [name, table] : readCampaignFiles(content.folder)) {
        if (!table) {
            // A file that cannot be read becomes a finding of its own, and the remaining campaigns
            // are still checked.
            findings.push_back(table.error());
            continue;
        }
        // Both checks run even if the first finds faults, and each fault gets the name of its file
        // in front.
        for (const Findings& faults :
             {checkCampaign(*table, content.catalogue, maps), checkCampaignTexts(*table, content.loca)}) {
            for (const std::string& fault : faults)
                findings.push_back(fmt::format("campaign/{}.json: {}", name, fault));
        }
    }
    return findings;
}

}  // namespace

Result<> check(const Invocation& call) {
    if (!call.arguments.empty()) return failure("check takes no arguments");
    const Content& content = call.content;
    // All checks have run before anything is printed, so faults in the texts do not hide those in
    // the maps.
    const std::vector<Findings> results = {
        checkTexts(content.textFiles),
        checkCatalogue(content.catalogue),
        checkScenarios(content.scenarios, content.catalogue, content.loca),
        checkCampaigns(content),
        checkResources(content, files::resourceFolder()),
    };

    std::size_t count = 0;
    for (const Findings& findings : results) {
        for (const std::string& finding : findings) call.print(finding);
        count += findings.size();
    }
    // The summary below is reached only with no findings at all.
    if (count > 0) return failure("faults in the content: {}", count);
    call.print(fmt::format("The content is sound: {} maps, {} unit types, {} generals, {} texts.",
                           content.scenarios.maps().size(), content.catalogue.unitSpecs.size(),
                           content.catalogue.npcGeneral.size(), content.loca.texts().size()));
    return {};
}

}  // namespace tarkon::sim
