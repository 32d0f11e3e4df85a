/*
 * Splits a line into words and turns them into typed values. Callers take words out, some from the
 * front and some by name, and `members` makes a JSON object of those that remain. Values pass
 * through JSON text on their way, so the JSON readers do the conversion. Taking a word removes it,
 * which makes the order of the calls matter.
 */
#include "scenario/scenario_line.hpp"

#include <algorithm>

namespace tarkon {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr int kScenarioPrio = 1;
/// Keeps a chain of orders within the depth to which saved games may nest.
constexpr std::size_t kMostOrders = 16;

/// Splits at spaces. A word that opens with a single quote runs up to the quote that ends a word.
std::vector<std::string> wordsIn(std::string_view text) {
    std::vector<std::string> found;
    for (std::size_t start = text.find_first_not_of(' '); start != kNowhere;) {
        // Looks for a quote followed by a space, so an apostrophe inside a quoted word does not
        // end it. If there is none, the word runs to the end of the line.
        std::size_t end = text[start] == '\'' ? text.find("' ", start + 1) : start;
        if (end != kNowhere) end = text.find(' ', end);
        // At the end of the line `end` is npos; `substr` then cuts the count to what is left, and
        // the next search ends the loop.
        found.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return found;
}

std::string_view nameOf(std::string_view word) {
    // The result points into `word` and must not outlive it. Without a '=' it is the whole word.
    return word.substr(0, word.find('='));
}

std::string valueIn(std::string_view word) {
    const std::size_t sign = word.find('=');
    return sign == kNowhere ? "true" : std::string(word.substr(sign + 1));
}

std::optional<OrderArt> orderIn(std::string_view word) {
    return fromWord<OrderArt>(word.substr(0, word.find('@')));
}

}  // namespace

ScenarioLine::ScenarioLine(json::Node& node) : node_(node) {
    node_.value(text_);
    words_ = wordsIn(text_);
}

void ScenarioLine::fail(std::string_view reason) {
    node_.fail(fmt::format("{} in \"{}\"", reason, text_));
}

// "4,7" becomes ["4","7"] and "4" becomes "4", or ["4"] when a list is wanted. Numbers stay in
// quotes, and only true and false are written bare.
std::string ScenarioLine::jsonOf(std::string_view value, bool asList) {
    if (value == "true" || value == "false") return std::string(value);
    std::vector<std::string> items(1);
    for (const char letter : value) {
        if (letter == ',') {
            items.emplace_back();
        } else {
            items.back() += letter;
        }
    }
    return asList || items.size() > 1 ? json::dump(items) : json::dump(items.front());
}

std::string ScenarioLine::takeWord(Words::iterator word) {
    // The text is moved out first, because erasing invalidates the iterator.
    std::string taken = std::move(*word);
    words_.erase(word);
    return taken;
}

std::optional<std::string> ScenarioLine::takeValue(std::string_view name) {
    const auto word = std::ranges::find(words_, name, nameOf);
    return word == words_.end() ? std::nullopt : std::optional(valueIn(takeWord(word)));
}

std::optional<std::string> ScenarioLine::takeText() {
    // A quoted word wins over `text=`. It keeps its quotes, by which `ScenarioSources::text` tells
    // a literal text from a key.
    const auto quoted = std::ranges::find_if(words_, [](const std::string& word) { return word.starts_with('\''); });
    return quoted == words_.end() ? takeValue("text") : takeWord(quoted);
}

std::optional<UnitOrder> ScenarioLine::takeOrder(std::optional<Cell> ownCell) {
    std::vector<UnitOrder> chain;
    const auto isOrder = [](const std::string& word) { return orderIn(word).has_value(); };
    // Searches from the start each time, since `takeWord` invalidates iterators. Order words
    // beyond the limit stay in the line.
    for (auto at = std::ranges::find_if(words_, isOrder); at != words_.end() && chain.size() < kMostOrders;
         at = std::ranges::find_if(words_, isOrder)) {
        const std::string word = takeWord(at);
        const std::size_t sign = word.find('@');
        // `art@4,7` aims at 4,7 and a bare `art` at the unit's own cell. Without an own cell the
        // bare form is a fault.
        const std::optional<Cell> target = sign == kNowhere ? ownCell : valueOf<Cell>(word, word.substr(sign + 1));
        if (!target) fail(fmt::format("the order needs a cell, as in {}@4,7", word));
        chain.push_back({.art = *orderIn(word), .target = target, .prio = kScenarioPrio});
    }
    // Without an order the options below are not taken and remain as ordinary words.
    if (chain.empty()) return std::nullopt;

    const auto prioPoints = take<double>("prioPoints");
    for (UnitOrder& order : chain) order.prioPoints = prioPoints;
    // Folds the chain from the back: of A, B and C, first C goes into B, then B into A. Each order
    // thus has its successor before it is moved itself.
    for (; chain.size() > 1; chain.pop_back()) chain[chain.size() - 2].oldTarget = std::move(chain.back());

    // These options apply to the first order alone, whereas `prioPoints` went to each.
    UnitOrder& first = chain.front();
    first.origin = take<Cell>("origin");
    first.breakthrough = take<bool>("breakthrough").value_or(false);
    if (const auto enemyId = take<UnitId>("enemyId")) first.special = Quarry{.enemyId = *enemyId};
    return std::move(first);
}

std::string ScenarioLine::members() {
    for (const std::string& word : words_) {
        // `set` fills the same map, so a word that repeats such a member, like `unitId=5` on a
        // unit line, is also a fault.
        const bool isNew = members_.emplace(nameOf(word), json::Raw{jsonOf(valueIn(word))}).second;
        if (!isNew) fail(fmt::format("{} is given twice", nameOf(word)));
    }
    return json::dump(members_);
}

}  // namespace tarkon
