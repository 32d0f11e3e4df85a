/*
 * Runs the command named by the first argument on the content folder. The name is looked up before
 * the load, so a wrong one costs only the usage text. A failed load and a failed command take the
 * same way out: one error line and status 1.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "base/log.hpp"
#include "sim/commands.hpp"

namespace {

using namespace tarkon;

struct Command {
    std::string_view name;
    std::string_view help;
    Result<> (*run)(const sim::Invocation&);
};

constexpr std::array kCommands = {
    Command{"list", "a line of JSON for each scenario", sim::list},
    Command{"check", "every fault of the scenarios, tables and texts", sim::check},
    Command{"play", "MAP [--nation N] [--seed S] [--player bot|idle] [--reload]: a battle to its end", sim::play},
};

constexpr int kUsageStatus = 2;

int usage() {
    fmt::print(stderr, "usage: tarkon-sim COMMAND\n");
    for (const Command& command : kCommands) fmt::print(stderr, "  {:8}{}\n", command.name, command.help);
    return kUsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
    const auto* command = std::ranges::find(kCommands, argc > 1 ? argv[1] : "", &Command::name);
    if (command == kCommands.end()) return usage();

    // The opponent's notes on what it builds would bury the answer.
    log::redirect([](log::Level level, std::string_view line) {
        if (level == log::Level::error) fmt::print(stderr, "{}\n", line);
    });
    const auto print = [](std::string_view line) { fmt::print("{}\n", line); };
    const Result<> outcome = sim::Content::load(files::resourceFolder() / "content").and_then([&](const auto& content) {
        // A command was found, so argv[1] exists and argv + 2 is at most argv + argc; without
        // further words the list is empty.
        return command->run({content, {argv + 2, argv + argc}, print});
    });
    if (outcome) return 0;
    // Pushes out the lines already printed, so that they come before the error where both streams
    // end in one place.
    std::fflush(stdout);
    log::error("tarkon-sim: {}", outcome.error());
    return 1;
}
