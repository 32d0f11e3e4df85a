#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.hpp"
#include "base/result.hpp"
#include "rules/state/scenario.hpp"
#include "scenario/scenario_sources.hpp"

namespace tarkon {

/// One map of a chapter.
struct CatalogueEntry {
    std::string campaign;                 ///< The map's name, which is also the key of its title.
    std::vector<NationId> choosenNation;  ///< The nations in which it can be played.

    // Notes for the reader of the file.
    std::string side;
    std::string scenario;  ///< The chapter's name.
    std::string typ = "campaign";
    std::optional<Cell> position;  ///< Of the chapter on the map of Europe: "x" and "y" in the file.
};

/// The maps that the game offers, by chapter and in the order of play. Chapter 0 is the tutorial, 1 to 6 the campaigns.
using ScenarioData = std::map<int, std::vector<CatalogueEntry>>;

/// Only the maps of these chapters get a start state.
inline constexpr std::array kPreparedChapters = {0, 1, 2, 3, 4, 5, 6, 100, 490, 500, 510, 520, 530, 540, 550};

/// The screen's content width to assume where there is no screen.
inline constexpr double kUsualContentWidth = 568;

/// The scenario files of a content folder and their catalogue.
class ScenarioLibrary {
public:
    static constexpr std::string_view kCatalogueFile = "tables/scenarioData.json";

    static Result<ScenarioLibrary> open(const files::Path& content);

    /// "scenario/polen_1.json"
    static std::string fileOf(std::string_view mapName);

    /// Every map that has a file, sorted, whether the catalogue names it or not.
    [[nodiscard]] const std::vector<std::string>& maps() const { return maps_; }
    [[nodiscard]] bool has(std::string_view mapName) const { return contains(maps_, mapName); }
    [[nodiscard]] const ScenarioData& scenarioData() const { return scenarioData_; }
    /// The maps that the entries of the prepared chapters name, each once, in the catalogue's order.
    [[nodiscard]] std::vector<std::string> preparedMaps() const;
    [[nodiscard]] const Legend& legend() const { return legend_; }

    /// A fresh start state with the texts of `loca`. It has passed `checkRecord`.
    [[nodiscard]] Result<ScenarioRecord> build(std::string_view mapName, const Catalogue& catalogue,
                                               const TextTable& loca, double contentWidth = kUsualContentWidth) const;

    /// `build` without the check.
    [[nodiscard]] Result<ScenarioRecord> buildUnchecked(std::string_view mapName, const Catalogue& catalogue,
                                                        const TextTable& loca, double contentWidth) const;

private:
    ScenarioLibrary() = default;

    files::Path content_;
    std::vector<std::string> maps_;
    ScenarioData scenarioData_;
    Legend legend_;
};

/// The nations that have turn limits: the scenario's own choice first, when it is among them, then by id.
std::vector<NationId> playableNations(const ScenarioRecord& record);

void describe(json::Node& node, CatalogueEntry& entry);

}  // namespace tarkon
