/*
 * Collects the names of a folder's JSON files, sorted because directory order is unspecified.
 */
#include "scenario/content_files.hpp"

#include <algorithm>

namespace tarkon {

Result<std::vector<std::string>> listContentFiles(const files::Path& content, std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator at(content / folder, error), end; at != end; at.increment(error)) {
        if (at->path().extension() == ".json") names.push_back(at->path().stem());
    }
    // A failed open or step makes the iterator equal to `end`, so this one test covers both.
    if (error) return failure("{}: {}", (content / folder).string(), error.message());
    std::ranges::sort(names);
    return names;
}

}  // namespace tarkon
