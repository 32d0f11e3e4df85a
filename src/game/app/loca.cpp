/*
 * Looks texts up in a table built for one language from files that stay in memory, so `choose` can
 * rebuild the table without reading them again.
 */
#include "game/app/loca.hpp"

#include "base/log.hpp"

namespace tarkon {

// `files_` is declared before `table_`, so it is already filled when the table is built from it.
Loca::Loca(std::vector<TextFile> files, Language language)
    : files_(std::move(files)), table_(textTableOf(files_, language)) {}

void Loca::choose(Language language) {
    if (language != table_.language()) table_ = textTableOf(files_, language);
}

std::string Loca::operator()(std::string_view key) const {
    const std::string* text = table_.find(key);
    if (text != nullptr) return *text;
    log::error("Missing text: {}", key);
    return {};
}

std::string Loca::operator()(std::string_view key, std::string_view first,
                             std::optional<std::string_view> second) const {
    return replaceString((*this)(key), first, second);
}

}  // namespace tarkon
