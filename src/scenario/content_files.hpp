#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/files.hpp"
#include "base/json.hpp"
#include "base/result.hpp"

namespace tarkon {

/// The names, without ".json" and sorted, of the JSON files in `content`/`folder`.
Result<std::vector<std::string>> listContentFiles(const files::Path& content, std::string_view folder);

/// Reads a hand-written file, in which an unknown key is a fault. A failure begins with `name`.
template <class Record>
Result<Record> readContentFile(const files::Path& content, std::string_view name) {
    const auto text = files::read(content / name);
    if (!text) return failure(text);
    auto record = json::parse<Record>(*text, {.rejectUnknownKeys = true});
    if (!record) return failure("{}: {}", name, record.error());
    return record;
}

}  // namespace tarkon
