/*
 * Derives the forms of a language's name from one table of "loca." names, and looks up and fills
 * the texts of a language. The short code, the locale and the hyphenated form are all cut from
 * that table, so a change to a name there reaches each of them.
 */
#include "base/text_table.hpp"

#include <algorithm>

namespace tarkon {
namespace {

constexpr std::string_view kNamePrefix = "loca.";
constexpr std::string_view kWhitespace = " \t\n\v\f\r";

/// "de_DE"
std::string_view localeOf(Language language) {
    return languageName(language).substr(kNamePrefix.size());
}

}  // namespace

std::string_view languageName(Language language) {
    // Indexed by the enum's value, so the order must be that of `Language`. The views point at
    // string literals and so outlive this local array.
    constexpr std::array<std::string_view, kLanguages.size()> kNames = {"loca.en_EN", "loca.de_DE", "loca.es_ES",
                                                                        "loca.fr_FR", "loca.pt_PT"};
    return kNames.at(static_cast<std::size_t>(language));
}

std::string_view languageCode(Language language) {
    return localeOf(language).substr(0, 2);
}

std::optional<Language> languageNamed(std::string_view name) {
    const auto* found = std::ranges::find(kLanguages, name, languageName);
    return found == kLanguages.end() ? std::nullopt : std::optional(*found);
}

std::string convertLanguage(Language language) {
    std::string code(localeOf(language));
    std::ranges::replace(code, '_', '-');
    return code;
}

Language languageOfLocale(std::string_view locale) {
    for (const Language language : {Language::german, Language::spanish, Language::french}) {
        // The match is exact, underscore and case included: "de_DE" gives German, but "de-DE"
        // falls through to English.
        if (locale == languageCode(language) || locale == localeOf(language)) return language;
    }
    return Language::english;
}

std::string replaceString(std::string_view text, std::string_view first, std::optional<std::string_view> second) {
    std::string filled;
    // Each round takes one run off the front. Leading whitespace is found at 0, which is raised to
    // 1 so that the loop moves on; with no whitespace left the search gives npos and the run is
    // all the rest. "Hi (#placeholder1#)!" has the runs "Hi", " " and "(#placeholder1#)!", and the
    // last is no exact match, so it stays.
    while (!text.empty()) {
        // A run is a word or one whitespace character.
        const std::string_view run = text.substr(0, std::max<std::size_t>(text.find_first_of(kWhitespace), 1));
        if (run == kPlaceholder1) {
            filled += first;
        } else {
            filled += run == kPlaceholder2 ? second.value_or(run) : run;
        }
        text.remove_prefix(run.size());
    }
    return filled;
}

const std::string* TextTable::find(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

std::string TextTable::operator()(std::string_view key) const {
    const std::string* text = find(key);
    return text != nullptr ? *text : "";
}

std::string TextTable::operator()(std::string_view key, std::string_view first,
                                  std::optional<std::string_view> second) const {
    // A missing key gives an empty text, so the result is empty and the values are dropped.
    return replaceString((*this)(key), first, second);
}

std::string TextTable::checkLoca(std::string_view key) const {
    const std::string* text = find(key);
    return text != nullptr ? *text : "none";
}

}  // namespace tarkon
