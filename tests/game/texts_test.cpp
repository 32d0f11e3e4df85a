#include <filesystem>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "base/log.hpp"
#include "base/words.hpp"
#include "game/app/loca.hpp"
#include "game/units/skill_list.hpp"
#include "profile/campaign_files.hpp"
#include "profile/node_texts.hpp"
#include "profile/player_basic.hpp"
#include "rules/units/general_career.hpp"
#include "scenario/catalogue_files.hpp"
#include "scenario/scenario_library.hpp"
#include "scenario/text_files.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the game ships with, read once.
struct Content {
    files::Path folder = files::resourceFolder() / "content";
    Catalogue catalogue = loadCatalogue(folder).value();
    std::vector<TextFile> textFiles = readTextFiles(folder).value();
    ScenarioLibrary scenarios = ScenarioLibrary::open(folder).value();
};

const Content& shipped() {
    static const Content kContent;
    return kContent;
}

/// Why a screen could not show the text of `key` in the table's language; nothing when it can.
std::optional<std::string> faultOf(const TextTable& table, const std::string& key) {
    const std::string* text = table.find(key);
    const std::string_view language = languageCode(table.language());
    if (text == nullptr) return fmt::format("{} is missing in {}", key, language);
    if (text->find_first_not_of(" \n") == std::string::npos) return fmt::format("{} is empty in {}", key, language);
    if (*text == key) return fmt::format("{} is its own key in {}", key, language);
    return std::nullopt;
}

std::vector<std::string> faultsOf(const std::set<std::string>& keys) {
    std::vector<std::string> faults;
    for (const Language language : kLanguages) {
        const TextTable table = textTableOf(shipped().textFiles, language);
        for (const std::string& key : keys) {
            if (auto fault = faultOf(table, key)) faults.push_back(*fault);
        }
    }
    return faults;
}

/// Words of the code that look like text keys and are none: pictures, values of files and of the server's answers,
/// file names, settings, locales, and the names of one-time hints (a screen's or a campaign's and a number).
const std::set<std::string, std::less<>> kNoTexts = {"building_hp",    "conquerEvent_bar", "no_proxy",
                                                     "target_reached", "top_score",        "user_score"};

bool isNoText(const std::string& word) {
    static const std::regex kPattern(R"(.*\.(json|png|jpg|ttf|pem|txt|mp3)|[A-Z0-9_]+|(loca\.)?[a-z]{2}_[A-Z]{2})"
                                     R"(|(view[A-Z][A-Za-z]*|spain|poland)_[0-9]+)");
    return kNoTexts.contains(word) || std::regex_match(word, kPattern);
}

/// The keys that the code writes out: every literal that is the key handed to the lookup, and every literal of a key's
/// form (words joined by "_" or ".") in a source file that looks texts up, since a table may keep it for the lookup.
std::set<std::string> keysOfTheCode() {
    static const std::regex kLookedUp(R"re((?:\bloca_?|table\(\)|loca\.find|table\(\)\.find)\(\s*"([^"]+)"\s*[,)])re");
    static const std::regex kKeyForm(R"re("([A-Za-z][A-Za-z0-9]*(?:[_.][A-Za-z0-9]+)+)")re");
    std::set<std::string> keys;
    const auto collect = [&keys](const std::string& source, const std::regex& pattern, bool all) {
        for (auto match = std::sregex_iterator(source.begin(), source.end(), pattern); match != std::sregex_iterator();
             ++match) {
            if (all || !isNoText((*match)[1])) keys.insert((*match)[1]);
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARKON_SOURCE_TREE)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".hpp") continue;
        const std::string source = files::read(entry.path()).value();
        if (source.find("loca") == std::string::npos) continue;
        collect(source, kLookedUp, true);
        collect(source, kKeyForm, false);
    }
    return keys;
}

/// The keys that the code makes from the catalogue: names, descriptions, nations, rank titles and map titles.
std::set<std::string> keysOfTheCatalogue() {
    const Content& content = shipped();
    std::set<std::string> keys;
    for (const auto& [artId, type] : content.catalogue.unitSpecs) {
        keys.insert(fmt::format("unit_name.{}", artId));
        keys.insert(fmt::format("unit_desc.{}", type.origin));
    }
    for (const auto& [id, nation] : content.catalogue.nation) keys.insert(fmt::format("nation_name.{}", id));
    for (const UnitAssets side : {UnitAssets::axis, UnitAssets::allied}) {
        for (int level = 1; level <= kHighestGeneralLevel; ++level) keys.insert(rankTitleKey(side, level));
    }
    for (const auto& [chapter, entries] : content.scenarios.scenarioData()) {
        for (const auto& entry : entries) keys.insert(entry.campaign);
    }
    return keys;
}

/// The keys that the code counts out: the steps of the settings.
std::set<std::string> keysOfTheSteps() {
    std::set<std::string> keys;
    for (int step = 0; step <= kLoudestVolume; ++step) keys.insert(fmt::format("setupSound_key_{}", step));
    for (int step = 0; step <= kInstantSpeed; ++step) keys.insert(fmt::format("setupSpeed_key_{}", step));
    return keys;
}

TEST(Texts, EveryKeyThatTheCodeWritesOutHasItsTextInEveryLanguage) {
    std::set<std::string> keys = keysOfTheCode();
    // The scan finds the keys where they are handed to the lookup, and where a table keeps them for it.
    for (const char* key : {"ki_turn", "rank", "mission_destroy_unit_info", "success_footer_3", "scenario_europe_9"}) {
        EXPECT_TRUE(keys.contains(key)) << key;
    }
    EXPECT_FALSE(keys.contains("viewConquest_1"));
    keys.merge(keysOfTheSteps());
    EXPECT_THAT(faultsOf(keys), IsEmpty());
}

TEST(Texts, EveryKeyThatTheContentNamesHasItsTextInEveryLanguage) {
    const Content& content = shipped();
    EXPECT_THAT(faultsOf(keysOfTheCatalogue()), IsEmpty());

    std::vector<std::string> faults;
    for (const Language language : kLanguages) {
        const TextTable table = textTableOf(content.textFiles, language);
        // A map refuses to build when a text that it names is missing: briefings, events, tutorial steps, places.
        for (const std::string& map : content.scenarios.maps()) {
            const auto record = content.scenarios.buildUnchecked(map, content.catalogue, table, kUsualContentWidth);
            if (!record) faults.push_back(fmt::format("{} in {}", record.error(), languageCode(language)));
        }
        for (const auto& [name, graph] : readCampaignFiles(content.folder)) {
            for (const std::string& fault : checkCampaignTexts(graph.value(), table)) {
                faults.push_back(fmt::format("campaign {}: {} in {}", name, fault, languageCode(language)));
            }
        }
    }
    EXPECT_THAT(faults, IsEmpty());
}

TEST(Texts, EverySkillKindAndAbilityIsExplainedInEveryLanguage) {
    const Content& content = shipped();
    GeneralRecord everything;
    for (std::size_t skill = 0; skill < wordsOf(Skill{}).size(); ++skill) everything.skills.add(Skill(skill), 2);
    std::vector<std::string> console;
    const log::Sink before =
        log::redirect([&console](log::Level, std::string_view line) { console.emplace_back(line); });
    for (const Language language : kLanguages) {
        const Loca loca(content.textFiles, language);
        EXPECT_THAT(generalHelper::listSkills(loca, everything), testing::SizeIs(testing::Gt(30)));
        for (std::size_t art = 0; art < wordsOf(GeneralArt{}).size(); ++art) {
            GeneralRecord general;
            general.generalArt.insert(GeneralArt(art));
            (void)generalHelper::kindOf(loca, general);
        }
        for (const auto& [artId, type] : content.catalogue.unitSpecs) (void)generalHelper::listSkills(loca, type);
        for (const auto& [id, general] : content.catalogue.npcGeneral) (void)generalHelper::listSkills(loca, general);
    }
    log::redirect(before);
    EXPECT_THAT(console, IsEmpty());
}

TEST(Texts, AMissingOneShowsNothingAndIsReported) {
    std::vector<std::string> console;
    const log::Sink before =
        log::redirect([&console](log::Level, std::string_view line) { console.emplace_back(line); });
    const Loca loca({{.name = "loca/menu.json", .texts = {{"menu_key", {{"en", "Menu (#placeholder1#)"}}}}}},
                    Language::english);
    const std::string missing = loca("menu_missing");
    const std::string filled = loca("menu_missing", "Poland");
    log::redirect(before);
    EXPECT_EQ(missing, "");
    EXPECT_EQ(filled, "");
    EXPECT_EQ(loca("menu_key", "Poland"), "Menu Poland");
    EXPECT_THAT(console, ElementsAre("Missing text: menu_missing", "Missing text: menu_missing"));
}

}  // namespace
}  // namespace tarkon::test
