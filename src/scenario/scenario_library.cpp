/*
 * Loads the list of maps, the catalogue and the legend of a content folder, and builds start
 * states from its scenario files. `open` is the way to get a library. `buildUnchecked` reads the
 * scenario file anew on each call, and `build` passes the result through `checkRecord`. Faults
 * found in a scenario carry its file name in front.
 */
#include "scenario/scenario_library.hpp"

#include "scenario/content_files.hpp"
#include "scenario/record_check.hpp"
#include "scenario/scenario_file.hpp"

namespace tarkon {

Result<ScenarioLibrary> ScenarioLibrary::open(const files::Path& content) {
    auto maps = listContentFiles(content, "scenario");
    if (!maps) return failure(maps);
    auto scenarioData = readContentFile<ScenarioData>(content, kCatalogueFile);
    if (!scenarioData) return failure(scenarioData);
    auto legend = readContentFile<Legend>(content, "tables/legend.json");
    if (!legend) return failure(legend);

    // Created only after all three reads have succeeded, so no caller gets a library that is half
    // filled.
    ScenarioLibrary library;
    library.content_ = content;
    library.maps_ = std::move(*maps);
    library.scenarioData_ = std::move(*scenarioData);
    library.legend_ = std::move(*legend);
    return library;
}

std::string ScenarioLibrary::fileOf(std::string_view mapName) {
    return fmt::format("scenario/{}.json", mapName);
}

std::vector<std::string> ScenarioLibrary::preparedMaps() const {
    std::vector<std::string> prepared;
    for (const int chapter : kPreparedChapters) {
        const auto entries = scenarioData_.find(chapter);
        // A prepared chapter may be absent from the catalogue.
        if (entries == scenarioData_.end()) continue;
        for (const CatalogueEntry& entry : entries->second) {
            // Several entries can name the same map; its first place decides the order.
            if (!contains(prepared, entry.campaign)) prepared.push_back(entry.campaign);
        }
    }
    return prepared;
}

Result<ScenarioRecord> ScenarioLibrary::buildUnchecked(std::string_view mapName, const Catalogue& catalogue,
                                                       const TextTable& loca, double contentWidth) const {
    // Only names listed by `open` get through to the path, so a file added later is not found by
    // this library.
    if (!has(mapName)) return failure("there is no map named \"{}\"", mapName);
    const auto text = files::read(content_ / fileOf(mapName));
    if (!text) return failure(text);
    auto record = scenario_file::read(*text, {mapName, legend_, catalogue, loca, contentWidth});
    if (!record) return failure("{}: {}", fileOf(mapName), record.error());
    return record;
}

Result<ScenarioRecord> ScenarioLibrary::build(std::string_view mapName, const Catalogue& catalogue,
                                              const TextTable& loca, double contentWidth) const {
    auto record = buildUnchecked(mapName, catalogue, loca, contentWidth);
    if (!record) return record;
    const Findings findings = checkRecord(*record, catalogue);
    // Only the first finding is reported, even if there are more.
    if (!findings.empty()) return failure("{}: {}", fileOf(mapName), findings.front());
    return record;
}

std::vector<NationId> playableNations(const ScenarioRecord& record) {
    std::vector<NationId> nations;
    for (const auto& [id, limits] : record.victoryCondition) {
        // With limits for 2, 3 and 5 and the active player 3, the result is 3, 2, 5. An active
        // player without limits is not in the list.
        nations.insert(id == record.config.activePlayer ? nations.begin() : nations.end(), id);
    }
    return nations;
}

// A map needs its name and its nations. The other members may be left out, and `typ` then stays
// "campaign".
void describe(json::Node& node, CatalogueEntry& entry) {
    node.required("campaign", entry.campaign);
    node.required("choosenNation", entry.choosenNation);
    node.field("side", entry.side);
    node.field("scenario", entry.scenario);
    node.field("typ", entry.typ);
    describeCell(node, "x", "y", entry.position);
}

}  // namespace tarkon
