/*
 * Reads the options of a battle, has playMatch play it and prints the report as one JSON object.
 * The options are read before the scenario is built, so a mistyped one fails early. A lost battle
 * is a result like a won one and returns success; only a battle that could not be set up or played
 * through is a failure.
 */
#include <charconv>

#include "sim/commands.hpp"
#include "sim/match.hpp"

namespace tarkon::sim {
namespace {

constexpr std::string_view kUsage = "play MAP [--nation N] [--seed S] [--player bot|idle] [--reload]";

// The whole text must be the number: "12x" stops at the x and is refused, and so is an empty text.
// For the unsigned seed "-1" is refused too, since from_chars takes a minus sign only for signed
// types.
template <class Number>
bool readNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

bool readNation(std::string_view text, std::optional<NationId>& nation) {
    int number = 0;
    if (!readNumber(text, number)) return false;
    nation = number;
    return true;
}

bool readOption(std::string_view name, std::string_view value, MatchOptions& options) {
    if (name == "--nation") return readNation(value, options.nation);
    if (name == "--seed") return readNumber(value, options.seed);
    if (name != "--player") return false;
    // Any word but that of idle becomes bot for the moment, and the comparison below sorts out the
    // wrong ones: "human" gives bot, whose word is not "human", so the option is refused.
    options.player = value == wordOf(Player::idle) ? Player::idle : Player::bot;
    return value == wordOf(options.player);
}

/// From the arguments after the map's name.
Result<MatchOptions> readOptions(const std::vector<std::string>& arguments) {
    MatchOptions options;
    // Index 0 is the map's name. Options other than --reload take the next argument as their
    // value: ++index steps onto it, and the comparison with size() comes first, so a closing
    // "--seed" without a value is refused before anything is read past the end.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        if (name == "--reload") {
            options.reload = true;
        } else if (++index == arguments.size() || !readOption(name, arguments[index], options)) {
            return failure("cannot make sense of {}; usage: {}", name, kUsage);
        }
    }
    return options;
}

}  // namespace

Result<> play(const Invocation& call) {
    if (call.arguments.empty()) return failure("usage: {}", kUsage);
    const auto options = readOptions(call.arguments);
    if (!options) return failure(options);
    const Content& content = call.content;
    auto record = content.scenarios.build(call.arguments.front(), content.catalogue, content.loca);
    if (!record) return failure(record);
    const auto report = playMatch(content.catalogue, content.loca, std::move(*record), *options);
    if (!report) return failure(report);

    call.print(fmt::format(R"({{"outcome":"{}","stars":{},"turn":{},"unitTurns":{},"computerMillis":{:.1f},)"
                           R"("slowestStepMillis":{:.2f},"digest":"{}"}})",
                           report->result.won ? "won" : "lost", report->result.stars, report->result.turn,
                           report->unitTurns, report->computerMillis, report->slowestStepMillis, report->digest));
    return {};
}

}  // namespace tarkon::sim
