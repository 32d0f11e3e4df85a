#include "server/content.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/version.hpp"
#include "scenario/catalogue_files.hpp"
#include "scenario/content_files.hpp"

namespace tarkon::server {

void describe(json::Node& node, Release& release) {
    node.required("version", release.version);
    node.required("lines", release.lines);
    node.expect(splitVersion(release.version).has_value(), "the version needs three or four parts");
    for (const Language language : kLanguages) {
        const std::string code(languageCode(language));
        const auto isTranslated = [&code](const auto& line) { return line.contains(code); };
        node.expect(std::ranges::all_of(release.lines, isTranslated), "a line lacks the language " + code);
    }
}

namespace {

double scenarioYearOf(const files::Path& file) {
    double year = 0;
    const auto readYear = [&year](json::Node& root) {
        root.member("config", [&year](json::Node& config) { config.field("scenarioYear", year); });
    };
    const Result<> read =
        files::read(file).and_then(json::Document::parse).and_then([&](const json::Document& document) {
            return document.visit(readYear);
        });
    if (!read) log::error("{}: {}", file.string(), read.error());
    return year;
}

}  // namespace

Result<Content> Content::load(const files::Path& folder) {
    auto catalogue = loadCatalogue(folder);
    if (!catalogue) return failure(catalogue);
    auto releases = readContentFile<std::vector<Release>>(folder, "changelog.json");
    if (!releases) return failure(releases);

    Content content;
    content.folder_ = folder;
    content.catalogue_ = std::move(*catalogue);
    content.catalogueMembers_ =
        fmt::format(R"("npcGeneral":{},"unitConfig":{})", json::dump(content.catalogue_.npcGeneral),
                    json::dump(content.catalogue_.unitSpecs));
    content.releases_ = std::move(*releases);
    content.campaigns_ = readCampaignFiles(folder);
    for (const auto& [name, table] : content.campaigns_) {
        if (!table) log::error("{}", table.error());
    }
    return content;
}

Result<GameEventTable> Content::findTable(std::string_view scenario, std::string_view map) const {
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
        std::vector<std::string>& lines = answer[convertLanguage(language)];
        for (const Release& release : releases_) {
            if (running && splitVersion(release.version)->numbers() > running->numbers()) continue;
            for (const auto& line : release.lines) lines.push_back(line.at(std::string(languageCode(language))));
        }
    }
    return answer;
}

double Content::latestScenarioYear() const {
    if (!latestScenarioYear_) {
        double latest = kFirstYear;
        for (const std::string& map : listContentFiles(folder_, "scenario").value_or(std::vector<std::string>())) {
            latest = std::max(latest, scenarioYearOf(folder_ / "scenario" / (map + ".json")));
        }
        latestScenarioYear_ = latest;
    }
    return *latestScenarioYear_;
}

}  // namespace tarkon::server
