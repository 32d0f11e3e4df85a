/*
 * Checks texts, catalogue and scenarios and gathers what is wrong into a list instead of stopping
 * at the first fault. A `Place` carries the file and key of the thing under test; its `expect`
 * adds a finding and returns whether the condition held, so a caller can skip what depends on it.
 * `checkScenarios` works in two passes: it builds the maps and keeps their playable nations, then
 * holds the chapter entries against them.
 */
#include "scenario/content_check.hpp"

#include "scenario/record_check.hpp"

namespace tarkon {
namespace {

Place placeIn(Findings& findings, std::string_view file, const auto& key) {
    return Place(findings, fmt::format("{}: {}", file, key));
}

/// Which of the two placeholders a text holds.
std::pair<bool, bool> placeholdersIn(const std::string& text) {
    return {text.find(kPlaceholder1) != std::string::npos, text.find(kPlaceholder2) != std::string::npos};
}

/// A screen shows each text as it stands, so none may be empty or its key.
void checkTranslations(const Place& at, std::string_view key, const TextFile::Translations& translations) {
    // The first language in the order of `kLanguages` that has the text sets the placeholders that
    // the others must match.
    const std::string* first = nullptr;
    for (const Language language : kLanguages) {
        const std::string_view code = languageCode(language);
        const auto found = translations.find(code);
        if (!at.expect(found != translations.end(), "is missing in {}", code)) continue;
        const std::string& text = found->second;
        if (first == nullptr) first = &text;
        at.expect(text.find_first_not_of(" \t\n") != std::string::npos, "is empty in {}", code);
        at.expect(text != key, "is its own key in {}", code);
        at.expect(placeholdersIn(text) == placeholdersIn(*first), "has other placeholders in {}", code);
        at.expect(replaceString(text, "", "").find("(#") == std::string::npos,
                  "has a placeholder in {} that is misspelt or no word of its own", code);
    }
    // The loop looks up known languages only, so a surplus one shows just in the count.
    at.expect(translations.size() <= kLanguages.size(), "has an unknown language");
}

// Looks one step back and one step on. Run over all specs, this ties every chain together: a later
// model must be some model's `replace`, and a `replace` must lead to a model of the same origin.
void checkModel(const Place& at, ArtId id, const UnitSpec& spec, const UnitSpecs& specs) {
    if (spec.origin == id) {
        at.expect(spec.upgradeLevel == 0, "is the first model, but its upgradeLevel is not 0");
    } else {
        at.expect(std::ranges::any_of(specs, [id](const auto& other) { return other.second.replace == id; }),
                  "replaces no model of the chain of {}", spec.origin);
    }
    // The last model of a chain ends here. So does one whose successor is missing, because `at`
    // below would throw.
    if (!spec.replace || !at.expect(specs.contains(*spec.replace), "its next model {} is missing", *spec.replace))
        return;
    const UnitSpec& next = specs.at(*spec.replace);
    at.expect(next.origin == spec.origin, "its next model {} has another origin", *spec.replace);
    // Levels rise by exactly one: a model of level 2 must be replaced by one of level 3.
    at.expect(next.upgradeLevel == spec.upgradeLevel + 1, "its next model {} is not one step on", *spec.replace);
    at.expect(next.year >= spec.year, "its next model {} is older", *spec.replace);
    // Stepping a model back to an earlier year counts down the ids.
    at.expect(spec.upgradeLevel == 0 || *spec.replace == chainModel(id, 1),
              "its next model {} does not follow on its id", *spec.replace);
}

void checkTypesExist(const Place& at, const std::vector<ArtId>& ids, const UnitSpecs& specs) {
    for (const ArtId id : ids) at.expect(specs.contains(id), "there is no unit type {}", id);
}

/// Returns the nations in which the map can be played, if it builds.
std::optional<std::vector<NationId>> checkScenario(Findings& findings, const ScenarioLibrary& scenarios,
                                                   const std::string& mapName, const Catalogue& catalogue,
                                                   const TextTable& loca) {
    // Built without checks, so that the checks below can list all their findings rather than end
    // in one failure.
    const auto record = scenarios.buildUnchecked(mapName, catalogue, loca, kUsualContentWidth);
    if (!record) {
        findings.push_back(record.error());
        return std::nullopt;
    }
    Findings faults = checkRecord(*record, catalogue);
    // `checkMission` looks up types and cells without testing them first, so it runs only on a
    // record in which `checkRecord` found nothing.
    if (faults.empty()) faults = checkMission(*record, catalogue);
    for (const std::string& fault : faults) findings.push_back(ScenarioLibrary::fileOf(mapName) + ": " + fault);
    // Returned even when there were faults, so that the chapter entries of this map are still
    // compared.
    return playableNations(*record);
}

}  // namespace

Findings checkTexts(const std::vector<TextFile>& textFiles) {
    Findings findings;
    // The views point into `textFiles`, which outlives this map.
    std::map<std::string_view, std::string_view> fileOfKey;
    for (const TextFile& file : textFiles) {
        for (const auto& [key, translations] : file.texts) {
            const Place at = placeIn(findings, file.name, key);
            // For a key seen before, `emplace` changes nothing and `home` is the earlier entry, so
            // the finding names the file that had the key first.
            const auto [home, isNew] = fileOfKey.emplace(key, file.name);
            at.expect(isNew, "stands in {} too", home->second);
            checkTranslations(at, key, translations);
        }
    }
    return findings;
}

Findings checkCatalogue(const Catalogue& catalogue) {
    Findings findings;
    const UnitSpecs& specs = catalogue.unitSpecs;
    for (const auto& [id, spec] : specs) {
        const Place at = placeIn(findings, "tables/units.json", id);
        checkModel(at, id, spec, specs);
        checkTypesExist(at / "science", spec.science, specs);
        // A model without `available` stands in for itself; its own id is in `specs`, so the check
        // passes.
        checkTypesExist(at / "available", {spec.available.value_or(id)}, specs);
    }
    for (const auto& [id, nation] : catalogue.nation) {
        for (const auto* recruits :
             {&nation.soldier, &nation.tank, &nation.artillery, &nation.airfighter, &nation.bomber, &nation.naval}) {
            checkTypesExist(placeIn(findings, "tables/nation.json", id), *recruits, specs);
        }
    }
    return findings;
}

Findings checkScenarios(const ScenarioLibrary& scenarios, const Catalogue& catalogue, const TextTable& loca) {
    Findings findings;
    std::map<std::string, std::vector<NationId>> playable;
    for (const std::string& mapName : scenarios.maps()) {
        if (auto nations = checkScenario(findings, scenarios, mapName, catalogue, loca)) playable[mapName] = *nations;
    }
    for (const auto& [chapter, entries] : scenarios.scenarioData()) {
        const Place all = placeIn(findings, ScenarioLibrary::kCatalogueFile, chapter);
        all.expect(contains(kPreparedChapters, chapter), "the maps of this chapter get no start state");
        eachEntry(all, entries, [&](const Place& at, const CatalogueEntry& entry) {
            at.expect(scenarios.has(entry.campaign), "there is no map {}", entry.campaign);
            at.expect(loca.find(entry.campaign) != nullptr, "no text has the key \"{}\", the map's title",
                      entry.campaign);
            at.expect(!entry.choosenNation.empty(), "offers no nation");
            // A map that did not build has its finding already and no entry in `playable`, where
            // `at` would throw.
            if (!playable.contains(entry.campaign)) return;
            for (const NationId id : entry.choosenNation) {
                at.expect(contains(playable.at(entry.campaign), id), "nation {} has no turn limits on the map", id);
            }
        });
    }
    return findings;
}

}  // namespace tarkon
