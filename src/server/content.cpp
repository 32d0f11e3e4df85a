/*
 * Loads the game's content and answers the server's questions from it. The catalogue, releases and
 * campaigns are read once at loading, while start states and highest scores are worked out when
 * first asked for and then kept. Those two caches change inside const methods and take no lock, so
 * calls must not run on several threads at once.
 */
#include "server/content.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/version.hpp"
#include "rules/mission/result.hpp"
#include "scenario/catalogue_files.hpp"
#include "scenario/content_files.hpp"
#include "scenario/scenario_library.hpp"
#include "scenario/text_files.hpp"

namespace tarkon::server {

void describe(json::Node& node, Release& release) {
    node.required("version", release.version);
    node.required("lines", release.lines);
    // `changeLog` relies on this check: it uses the split version of a release without testing it.
    node.expect(splitVersion(release.version).has_value(), "the version needs three or four parts");
    for (const Language language : kLanguages) {
        const std::string code(languageCode(language));
        const auto isTranslated = [&code](const auto& line) { return line.contains(code); };
        // This lets `changeLog` look up each language with `at`, which would throw for a missing
        // one.
        node.expect(std::ranges::all_of(release.lines, isTranslated), "a line lacks the language " + code);
    }
}

Result<Content> Content::load(const files::Path& folder) {
    auto catalogue = loadCatalogue(folder);
    if (!catalogue) return failure(catalogue);
    auto releases = readContentFile<std::vector<Release>>(folder, "changelog.json");
    if (!releases) return failure(releases);

    Content content;
    content.folder_ = folder;
    content.catalogue_ = std::move(*catalogue);
    // The text has no outer braces, so it can be joined with other members. It is built once, as
    // the catalogue does not change after loading.
    content.catalogueMembers_ =
        fmt::format(R"("npcGeneral":{},"unitConfig":{})", json::dump(content.catalogue_.npcGeneral),
                    json::dump(content.catalogue_.unitSpecs));
    content.releases_ = std::move(*releases);
    content.campaigns_ = readCampaignFiles(folder);
    for (const auto& [name, table] : content.campaigns_) {
        // The entry stays in the map with its error, which `findTable` then returns.
        if (!table) log::error("{}", table.error());
    }
    return content;
}

Result<GameEventTable> Content::findTable(std::string_view scenario, std::string_view map) const {
    // The first name with an entry decides, even if that entry is an error: an unsound file for
    // the map is not covered up by the scenario's.
    for (const std::string_view name : {map, scenario}) {
        const auto file = campaigns_.find(name);
        if (file != campaigns_.end()) return file->second;
    }
    return GameEventTable{.config = {.eventName = std::string(scenario)}};
}

api::ChangeLogAnswer Content::changeLog(std::string version) const {
    std::ranges::replace(version, '_', '.');
    const auto running = splitVersion(version);
    api::ChangeLogAnswer answer;
    for (const Language language : kLanguages) {
        // This makes the entry, so a language has its list even if no release qualifies.
        std::vector<std::string>& lines = answer[convertLanguage(language)];
        for (const Release& release : releases_) {
            if (running && splitVersion(release.version)->numbers() > running->numbers()) continue;
            for (const auto& line : release.lines) lines.push_back(line.at(std::string(languageCode(language))));
        }
    }
    return answer;
}

// A failure is cached too, as an empty optional, so a faulty map is logged once and a file mended
// later is not read again by this object. The pointer stays valid when other maps are added, since
// std::map does not move its nodes.
const ScenarioRecord* Content::scenario(const std::string& map) const {
    auto cached = scenarios_.find(map);
    if (cached == scenarios_.end()) {
        std::optional<ScenarioRecord> built;
        // A map's events must find their texts, whose language does not matter here.
        const auto texts = readTextFiles(folder_);
        const auto library = ScenarioLibrary::open(folder_);
        // A library that does not open skips this step, and its error reaches the same log line
        // below.
        auto record = library.and_then([&](const ScenarioLibrary& maps) -> Result<ScenarioRecord> {
            if (!texts) return failure(texts);
            if (!maps.has(map)) return failure("there is no file for the map {}", map);
            return maps.build(map, catalogue_, textTableOf(*texts, Language::english));
        });
        if (record) {
            built = std::move(*record);
        } else {
            log::error("{}", record.error());
        }
        cached = scenarios_.emplace(map, std::move(built)).first;
    }
    return cached->second ? &*cached->second : nullptr;
}

int Content::highestScore(const std::string& map, NationId nation, int stars) const {
    const auto key = std::tuple(map, nation, stars);
    auto cached = highestScores_.find(key);
    if (cached == highestScores_.end()) {
        const ScenarioRecord* record = scenario(map);
        // The namespace is needed, as the member of the same name hides the free function. A map
        // without a start state scores 0, which is cached as well.
        cached =
            highestScores_.emplace(key, record ? tarkon::highestScore(catalogue_, *record, nation, stars) : 0).first;
    }
    return cached->second;
}

}  // namespace tarkon::server
