#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/files.hpp"
#include "base/result.hpp"
#include "base/text_table.hpp"

namespace tarkon {

/// The texts of one topic with all languages side by side.
struct TextFile {
    /// By language code.
    using Translations = std::map<std::string, std::string, std::less<>>;

    std::string name;  ///< "loca/menu.json"
    std::map<std::string, Translations> texts;
};

/// Every file of `content`/loca, by name.
Result<std::vector<TextFile>> readTextFiles(const files::Path& content);

/// One language's column of the files.
TextTable textTableOf(const std::vector<TextFile>& textFiles, Language language);

}  // namespace tarkon
