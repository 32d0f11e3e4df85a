#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/json_fwd.hpp"
#include "base/text_table.hpp"
#include "rules/state/tables.hpp"

namespace tarkon {

/// What each mark of a scenario file's grid stands for.
template <class Meaning>
using GridMarks = std::map<char, Meaning>;

/// What the marks in a scenario file's grids of terrain and cover stand for.
struct Legend {
    GridMarks<TerrainId> terrain;
    GridMarks<int> cover;
};

/// All that a scenario is built from besides its own file.
struct ScenarioSources {
    std::string_view mapName;
    const Legend& legend;
    const Catalogue& catalogue;
    const TextTable& loca;
    double contentWidth = 0;  ///< Of the screen, which wide popups span.

    /// The text that a file refers to: by its key, or word for word in single quotes. A missing key is a fault of
    /// `node`.
    [[nodiscard]] std::string text(json::Node& node, std::string_view reference) const;

    /// A general of the catalogue. A missing one is a fault of `node`.
    [[nodiscard]] GeneralRecord general(json::Node& node, GeneralId id) const;
};

/// Gives a mark its meaning. One that is not a single character, or is taken, is a fault of `node`.
template <class Meaning>
void addMark(json::Node& node, GridMarks<Meaning>& marks, std::string_view mark, Meaning meaning);

void describe(json::Node& node, Legend& legend);

}  // namespace tarkon
