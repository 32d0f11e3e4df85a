/*
 * Reads the translated texts in the loca folder and picks one language out of them as a table by
 * key. Reading keeps the languages together, so one reading can serve tables in several of them.
 */
#include "scenario/text_files.hpp"

#include "scenario/content_files.hpp"

namespace tarkon {

Result<std::vector<TextFile>> readTextFiles(const files::Path& content) {
    const auto topics = listContentFiles(content, "loca");
    if (!topics) return failure(topics);
    std::vector<TextFile> textFiles;
    for (const std::string& topic : *topics) {
        const std::string name = fmt::format("loca/{}.json", topic);
        auto texts = readContentFile<decltype(TextFile::texts)>(content, name);
        // One unreadable file fails the whole reading, so no topic drops out unnoticed.
        if (!texts) return failure(texts);
        textFiles.push_back({name, std::move(*texts)});
    }
    return textFiles;
}

TextTable textTableOf(const std::vector<TextFile>& textFiles, Language language) {
    TextTable::Texts texts;
    for (const TextFile& file : textFiles) {
        for (const auto& [key, translations] : file.texts) {
            const auto found = translations.find(languageCode(language));
            // A key without this language is left out of the table instead of getting an empty
            // text.
            if (found != translations.end()) texts.emplace(key, found->second);
        }
    }
    return {language, std::move(texts)};
}

}  // namespace tarkon
