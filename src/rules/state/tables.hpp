#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/state/general.hpp"
#include "rules/state/ids.hpp"
#include "rules/state/unit_spec.hpp"

namespace tarkon {

/// How a nation is tinted on the map; each value from 0 to 1, but `alpha` may exceed it.
struct NationColour {
    double r = 0;
    double g = 0;
    double b = 0;
    double alpha = 0;
    double borderAlpha = 0;

    bool operator==(const NationColour&) const = default;
};

struct NationConfig : NationColour {
    NationId id = 0;
    std::string name;
    UnitAssets unitAssets = UnitAssets::axis;

    // What the computer recruits for it, in order of preference.
    std::vector<ArtId> soldier;
    std::vector<ArtId> tank;
    std::vector<ArtId> artillery;
    std::vector<ArtId> airfighter;
    std::vector<ArtId> bomber;
    std::vector<ArtId> naval;

    std::set<UnitKind> durable;         ///< Files write a flag per kind: "tankDurable".
    std::set<UnitKind> massProduction;  ///< Likewise: "tankMassProduction".
};

/// The class of a terrain. Cells outside play are `blocked` whatever their terrain.
enum class TerrainTyp { land, water, river, mountain, hill, forest, palm, urban, road, railroad, building, blocked };
constexpr auto wordsOf(TerrainTyp) {
    return words("land", "water", "river", "mountain", "hill", "forest", "palm", "urban", "road", "railroad",
                 "building", "blocked");
}

namespace terrain_id {
constexpr TerrainId kLastSea = 3;  ///< Nobody boards a lorry or leaves a plane on the terrains up to this one.
constexpr TerrainId kLand = 4;
constexpr TerrainId kPontoonBridge = 26;
constexpr TerrainId kDamagedBridge = 27;
}  // namespace terrain_id

struct TerrainType {
    TerrainId id = 0;
    TerrainTyp typ = TerrainTyp::land;
    std::string tile;  ///< Its name, as the rules and a unit type's `strength` and `weakness` know it.
    int moveCost = 0;
    std::optional<int> trainMoveCost;
    int attackBonus = 0;  ///< Per cent, for a strike on this terrain.
    int defendBonus = 0;  ///< Per cent; only shown.
    int addVisibilityRange = 0;

    bool water = false;
    bool transportShip = false;  ///< Water on which land units board ships.
    bool river = false;
    bool bridge = false;
    bool city = false;
    bool damagedBridge = false;
    bool forest = false;
    bool hill = false;
    bool mountain = false;
    bool railroad = false;
    bool road = false;
    bool palm = false;
    bool trench = false;
    bool urban = false;
    bool showTile = false;

    /// Open water, which is nobody's land. Harbours and bridges are not.
    [[nodiscard]] bool isSea() const { return tile == "Water" || tile == "Ocean"; }
};

struct GroundCoverType {
    int id = 0;
    std::string typ;  ///< Its label in the editor.
    bool gras = false;
    bool desert = false;
    bool ice = false;
    bool tundra = false;
    bool beach = false;
};

struct BuildingType {
    BuildingId id = 0;
    std::string name;
    Stock cost;  ///< Of the upgrade to the next id: "goldCost" and so on in files.
    Stock prod;  ///< Income per round: "goldProd" and so on.
    int level = 0;
    bool deploy = false;  ///< A site that is used up by one recruit and gone at the end of the turn.
    bool recruit = true;
    bool recruitSoldier = false;
    bool recruitTank = false;
    bool recruitAir = false;
    bool recruitNaval = false;
    bool transportPlane = false;  ///< Land units board planes here.
    int visibilityRange = 1;
};

/// Everything that is the same in all battles.
struct Catalogue {
    std::map<NationId, NationConfig> nation;
    std::map<TerrainId, TerrainType> geography;
    std::map<int, GroundCoverType> basic;
    std::map<BuildingId, BuildingType> ressources;
    UnitSpecs unitSpecs;
    GeneralSpecs npcGeneral;
};

/// Adds the colour as members of the record being described.
void describeColour(json::Node& node, NationColour& colour);

void describe(json::Node& node, NationConfig& nation);
void describe(json::Node& node, TerrainType& terrain);
void describe(json::Node& node, GroundCoverType& cover);
void describe(json::Node& node, BuildingType& building);

}  // namespace tarkon
