#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.hpp"
#include "base/result.hpp"
#include "base/text_table.hpp"
#include "rules/state/tables.hpp"
#include "scenario/scenario_library.hpp"
#include "scenario/text_files.hpp"

/// `tarkon-sim`: the game's content and rules without a screen.
namespace tarkon::sim {

/// A content folder, loaded.
struct Content {
    files::Path folder;
    Catalogue catalogue;
    std::vector<TextFile> textFiles;
    TextTable loca;  ///< English.
    ScenarioLibrary scenarios;

    static Result<Content> load(const files::Path& folder);
};

struct Invocation {
    const Content& content;
    std::vector<std::string> arguments;  ///< Those after the command's name.
    std::function<void(std::string_view line)> print;
};

// One file each. A failure is shown on the console and makes the exit status 1.

/// Prints a line of JSON for each scenario.
Result<> list(const Invocation& call);

/// Prints every fault of the content as "file: place: reason", and fails if there is one.
Result<> check(const Invocation& call);

/// Plays a battle to its end, and prints a line of JSON about it.
Result<> play(const Invocation& call);

}  // namespace tarkon::sim
