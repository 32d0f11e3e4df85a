#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_table.hpp"
#include "scenario/text_files.hpp"

namespace tarkon {

/// The texts in the active language. Look a text up when it is shown: the language may change.
class Loca {
public:
    Loca(std::vector<TextFile> files, Language language);

    [[nodiscard]] Language language() const { return table_.language(); }
    void choose(Language language);

    /// The text. A key without one is a fault of the game: it is logged, and the text is empty.
    [[nodiscard]] std::string operator()(std::string_view key) const;
    /// The same with its placeholders filled.
    [[nodiscard]] std::string operator()(std::string_view key, std::string_view first,
                                         std::optional<std::string_view> second = std::nullopt) const;

    /// For keys that may well be missing, and for the rules. The reference outlives a change of language.
    [[nodiscard]] const TextTable& table() const { return table_; }

private:
    std::vector<TextFile> files_;
    TextTable table_;
};

}  // namespace tarkon
