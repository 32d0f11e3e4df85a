#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "rules/state/order.hpp"

namespace tarkon {

/// A unit, building or change that a scenario file writes as one line of words:
///
///     18  16,12  9  honor=4 target 'Kutno garrison' secure
///
/// The caller takes the words that have a meaning of their own. The rest are members of the record that `finish`
/// reads: `name=value`, or a bare name for true. Faults are reported at the line's node.
class ScenarioLine {
public:
    explicit ScenarioLine(json::Node& node);

    /// Takes the first word, which is the line's `what`.
    template <class T>
    T next(std::string_view what) {
        if (words_.empty()) {
            fail(fmt::format("the {} is missing", what));
            return {};
        }
        return valueOf<T>(what, takeWord(words_.begin()));
    }

    /// Takes the word `name=value` or `name`.
    template <class T>
    std::optional<T> take(std::string_view name) {
        const auto value = takeValue(name);
        return value ? std::optional(valueOf<T>(name, *value)) : std::nullopt;
    }

    /// Takes `text=key` or a word in single quotes, and gives it as a text reference: the key, or the quoted word.
    std::optional<std::string> takeText();

    /// Takes the orders, `art@x,y` or a bare `art` for `ownCell`, and their options. Each order is followed by the
    /// next.
    std::optional<UnitOrder> takeOrder(std::optional<Cell> ownCell);

    [[nodiscard]] bool empty() const { return words_.empty(); }

    /// Gives the record a member as if a word did.
    void set(const std::string& name, int value) { members_[name] = {std::to_string(value)}; }

    /// Reads the remaining words over `record`.
    template <class Record>
    Record finish(Record record = {}) {
        auto read = json::Document::parse(members()).and_then(
            [&record](const json::Document& document) { return document.read({.rejectUnknownKeys = true}, record); });
        if (!read) fail(read.error());
        return read ? std::move(*read) : record;
    }

    void fail(std::string_view reason);

private:
    using Words = std::vector<std::string>;

    /// A value as JSON text: true, false, a text, or for values between commas a list.
    static std::string jsonOf(std::string_view value, bool asList = false);

    template <class T>
    T valueOf(std::string_view what, std::string_view value) {
        auto read = json::parse<T>(
            jsonOf(value, std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<UnitId>>));
        if (!read) fail(fmt::format("{}: {}", what, read.error()));
        return read.value_or(T{});
    }

    std::string takeWord(Words::iterator word);
    std::optional<std::string> takeValue(std::string_view name);
    std::string members();

    json::Node& node_;
    std::string text_;
    Words words_;
    std::map<std::string, json::Raw> members_;
};

}  // namespace tarkon
