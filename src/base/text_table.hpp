#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarkon {

enum class Language { english, german, spanish, french, portuguese };

inline constexpr std::array kLanguages = {Language::english, Language::german, Language::spanish, Language::french,
                                          Language::portuguese};

/// "de": the language's column in the text files.
std::string_view languageCode(Language language);

/// "loca.de_DE": the name under which a profile stores the language.
std::string_view languageName(Language language);

/// The reverse of `languageName`; nothing for any other text.
std::optional<Language> languageNamed(std::string_view name);

/// "de-DE": the name under which the change log lists the language.
std::string convertLanguage(Language language);

/// The language for a device locale, "de" or "de_DE". Other regions get English, and so does Portuguese.
Language languageOfLocale(std::string_view locale);

inline constexpr std::string_view kPlaceholder1 = "(#placeholder1#)";
inline constexpr std::string_view kPlaceholder2 = "(#placeholder2#)";

/// Fills each placeholder that stands as a word of its own. One that has no value, or touches another character, stays.
std::string replaceString(std::string_view text, std::string_view first,
                          std::optional<std::string_view> second = std::nullopt);

/// All texts of one language by key. The keys of a section are dotted: "briefing.polen_1", "unit_name.3".
class TextTable {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    TextTable() = default;
    TextTable(Language language, Texts texts) : language_(language), texts_(std::move(texts)) {}

    [[nodiscard]] Language language() const { return language_; }
    [[nodiscard]] const Texts& texts() const { return texts_; }

    /// The text, or null. It lives as long as the table.
    [[nodiscard]] const std::string* find(std::string_view key) const;

    /// The text; empty when there is none.
    [[nodiscard]] std::string operator()(std::string_view key) const;

    /// The text with its placeholders filled.
    [[nodiscard]] std::string operator()(std::string_view key, std::string_view first,
                                         std::optional<std::string_view> second = std::nullopt) const;

    /// The text; "none" when there is none.
    [[nodiscard]] std::string checkLoca(std::string_view key) const;

private:
    Language language_ = Language::english;
    Texts texts_;
};

}  // namespace tarkon
