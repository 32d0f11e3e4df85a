/*
 * Reads the catalogue, the text files and the scenarios of a folder in turn and returns the first
 * failure, so a Content exists only when all three could be read.
 */
#include "scenario/catalogue_files.hpp"
#include "sim/commands.hpp"

namespace tarkon::sim {

Result<Content> Content::load(const files::Path& folder) {
    auto catalogue = loadCatalogue(folder);
    if (!catalogue) return failure(catalogue);
    auto textFiles = readTextFiles(folder);
    if (!textFiles) return failure(textFiles);
    auto scenarios = ScenarioLibrary::open(folder);
    if (!scenarios) return failure(scenarios);
    TextTable loca = textTableOf(*textFiles, Language::english);
    return Content{folder, std::move(*catalogue), std::move(*textFiles), std::move(loca), std::move(*scenarios)};
}

}  // namespace tarkon::sim
