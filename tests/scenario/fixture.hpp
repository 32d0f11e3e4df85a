/*
 * Gives the scenario tests a content folder and a documents folder of their own to damage. Setup
 * copies the game's tables and the map fixture into the first, loads them and keeps the map's
 * original text; the second takes the saves. Members initialise in the order they are declared, so
 * the folders exist before anything reads them, and the log is redirected last, once `console` can
 * take its lines.
 */
#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "base/log.hpp"
#include "scenario/saved_games.hpp"
#include "sim/commands.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::test {

/// Writes without waiting for the disk.
inline void overwrite(const files::Path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

template <class Value>
Value valueOf(Result<Value> result) {
    // The exception fails the running test, so callers can use the value unchecked.
    if (!result) throw std::runtime_error(result.error());
    return std::move(*result);
}

template <class Value>
std::string errorOf(const Result<Value>& result) {
    return result ? "no error" : result.error();
}

/// The game's tables with the one map "crossing", and an empty documents folder. The console is collected.
class ScenarioTest : public testing::Test {
protected:
    static constexpr std::string_view kPassphrase = "A passphrase.";

    // Runs before the members are destroyed, so no line can reach `console` through `this` after
    // it is gone.
    ~ScenarioTest() override { log::redirect(consoleBefore_); }

    [[nodiscard]] ScenarioRecord crossing() const {
        return valueOf(content.scenarios.build("crossing", content.catalogue, content.loca));
    }

    /// Makes the map's file the fixture's with one passage replaced.
    void editMap(std::string_view passage, std::string_view replacement) const {
        // Starts from the text as loaded, so edits don't add up: a second call also undoes the
        // first.
        std::string text = mapText;
        ASSERT_NE(text.find(passage), std::string::npos) << passage;
        overwrite(mapFile, text.replace(text.find(passage), passage.size(), replacement));
    }

    TempFolder contentFolder;
    TempFolder documentsFolder;
    const sim::Content content = assembleContent(contentFolder.path());
    const files::Path mapFile = contentFolder / "scenario/crossing.json";
    const std::string mapText = valueOf(files::read(mapFile));
    const Documents documents{documentsFolder.path(), std::string(kPassphrase)};
    const SavedGames games{documents, content.scenarios, content.catalogue};
    std::vector<std::string> console;

private:
    static sim::Content assembleContent(const files::Path& folder) {
        using std::filesystem::copy_options;
        std::filesystem::copy(files::resourceFolder() / "content/tables", folder / "tables", copy_options::recursive);
        std::filesystem::copy(TARKON_SCENARIO_FIXTURE, folder,
                              copy_options::recursive | copy_options::overwrite_existing);
        return valueOf(sim::Content::load(folder));
    }

    log::Sink consoleBefore_ = log::redirect([this](log::Level, std::string_view line) { console.emplace_back(line); });
};

}  // namespace tarkon::test
