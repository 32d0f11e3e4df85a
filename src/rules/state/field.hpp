#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/state/ids.hpp"
#include "rules/state/tables.hpp"

namespace tarkon {

/// Special sites that the rules know by their id.
namespace building_id {
constexpr BuildingId kSeaMark = 30;   ///< Taken by passing ships.
constexpr BuildingId kLandMark = 31;  ///< Taken by passing troops, like open land.
constexpr BuildingId kBuildSite = 32;
constexpr BuildingId kFirstDeploySite = 39;
constexpr BuildingId kLastDeploySite = 42;
}  // namespace building_id

/// Files write true and "important".
enum class BuildingTarget {
    none,
    marked,     ///< A mission target with a marker on the map.
    important,  ///< Weighs like one with the computer.
};

/// The building on a cell. Files may write a bare id, and write 0 for none.
struct FieldBuilding {
    BuildingId id = 0;
    std::string text;  ///< Its name.
    BuildingTarget target = BuildingTarget::none;
    std::optional<NationId> targetOwner;  ///< Only this nation is shown the marker.
    bool important = false;
    bool recruit = true;
    bool upgrade = true;
    bool convoy = false;                   ///< Convoys deliver here.
    std::optional<BuildingId> specialPic;  ///< The building whose picture is drawn in place of its own.
    bool doNotShow = false;
    std::optional<int> hp;  ///< None for a site that cannot be bombed. At 0 it smokes.
    std::optional<int> maxHp;

    /// Whether there is a building at all.
    explicit operator bool() const { return id != 0; }
    [[nodiscard]] bool intact() const { return hp.value_or(0) > 0; }

    bool operator==(const FieldBuilding&) const = default;
};

/// Who sees a cell for the player.
struct SightSet {
    std::vector<UnitId> units;
    std::vector<CellKey> buildings;
    bool revealed = false;   ///< An event has lifted the fog.
    bool temporary = false;  ///< A unit on its way sees it in passing.

    [[nodiscard]] bool lasting() const { return revealed || !units.empty() || !buildings.empty(); }
    [[nodiscard]] bool any() const { return temporary || lasting(); }

    bool operator==(const SightSet&) const = default;
};

enum class Fog {
    clear,
    unexplored,  ///< As the battle began.
    covered,     ///< Looked at since, and found unseen.
};

/// One cell of a running battle.
struct HexField {
    const TerrainType* terrain = nullptr;  ///< The catalogue's entry for `geography`.
    TerrainTyp typ = TerrainTyp::land;     ///< The terrain's, or `blocked`.
    int moveCost = 0;
    UnitId unit = 0;  ///< Who stands here; 0 for nobody.
    NationId owner = 0;
    NationId originOwner = 0;  ///< The owner when the battle was loaded.
    Cell cell;
    CellKey key = 0;
    TerrainId geography = 0;
    int basic = 0;  ///< Its ground cover.
    std::optional<int> trainMoveCost;
    bool blockBuild = false;  ///< The building was upgraded this turn.
    Fog fog = Fog::clear;     ///< What the last refresh of `visible` found.
    NationId tint = 0;        ///< Whose colour it took when it was last conquered; 0 before that.
    SightSet visible;
    FieldBuilding building;

    [[nodiscard]] bool blocked() const { return typ == TerrainTyp::blocked; }

    bool operator==(const HexField&) const = default;
};

void describe(json::Node& node, BuildingTarget& target);
void describe(json::Node& node, FieldBuilding& building);

}  // namespace tarkon
