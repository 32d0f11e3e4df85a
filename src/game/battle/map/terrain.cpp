/*
 * Works out which tiles make up a cell and keeps their images up to date. `tilesOf` only reckons,
 * stacking sheets and frames through a `TileStack`, while `Terrain::draw` turns the result into
 * images, each in the group of its layer, and adds bridge icons and coasts. Since many tiles
 * depend on the cells around them, `refresh` first marks the changed cells and their neighbours
 * and then redraws whatever is marked.
 */
#include "game/battle/map/terrain.hpp"

#include <cmath>

#include <fmt/core.h>

#include "game/battle/map/tile_codes.hpp"

namespace tarkon {
namespace {

constexpr const char* kLineSheet = "assets/sprite/map_tile_sheet_low.png";

/// On the basic sheet; a plural is the first of its variants.
namespace frame {
constexpr int kLand = 1;
constexpr int kFields = 2;
constexpr int kWater = 11;
constexpr int kWhitecaps = 12;
constexpr int kHills = 16;
constexpr int kTrenches = 21;
constexpr int kMountains = 25;
// The value of the scenario's `MapTile` is added to this, so the frames must keep the order of
// that enumeration.
constexpr int kMapTiles = 29;
}  // namespace frame

constexpr int kVariants = 4;
constexpr int kFieldVariants = 6;
constexpr int kCellsPerWhitecap = 70;
constexpr double kBridgeAlpha = 0.5;
constexpr Size kBridgeSize{24, 24};
constexpr Size kCoastSize{24, 24 / MAPSCALE};

struct CoverKind {
    bool GroundCoverType::*flag;
    const char* sheet;
};

// In stacking order: a cell with several of these flags gets a tile for each, the later ones on
// top.
constexpr std::array kCovers = {
    CoverKind{&GroundCoverType::gras, "assets/sprite/map_gras_tile_sheet.png"},
    CoverKind{&GroundCoverType::desert, "assets/sprite/map_desert_tile_sheet.png"},
    CoverKind{&GroundCoverType::ice, "assets/sprite/map_ice_tile_sheet.png"},
    CoverKind{&GroundCoverType::tundra, "assets/sprite/map_tundra_tile_sheet.png"},
    CoverKind{&GroundCoverType::beach, "assets/sprite/map_beach_tile_sheet.png"},
};

/// A corner of a water cell, between two neighbours. Of the water cells that meet there, one draws the coast: the one
/// whose `needs...` neighbours are land.
struct Corner {
    // Before the slant: `showCoast` divides the height by MAPSCALE.
    Point offset;
    Slot first;
    Slot second;
    bool needsFirst;
    bool needsSecond;
};

// The position in this table, counted from 1, is part of the coast picture's file name, so the
// order must stay.
constexpr std::array kCorners = {
    Corner{{-20, -10}, Slot::northWest, Slot::west, true, true},
    Corner{{0, -24}, Slot::northWest, Slot::northEast, true, true},
    Corner{{20, -10}, Slot::east, Slot::northEast, false, true},
    Corner{{20, 10}, Slot::southEast, Slot::east, false, false},
    Corner{{0, 24}, Slot::southWest, Slot::southEast, false, false},
    Corner{{-20, 10}, Slot::west, Slot::southWest, true, false},
};

// A bridge over water counts as water, so that no coast is drawn round it and it gets the water
// tile as its base.
bool liesInWater(const HexField& field) {
    return field.terrain->water || field.terrain->tile == "Water/Bridge";
}

/// A second count runs along with the key and starts again about once a row, so that the fields form no pattern.
int fieldVariant(const ScenarioConfig& config, CellKey cellKey) {
    constexpr double kStride = 2.5;
    const int key = cellKey.value();
    // In the desert three cells out of four show the same variant, and only the fourth takes part
    // in the count.
    if (config.mapTile == MapTile::desert && key % kVariants != 1) return 1;
    const int period = static_cast<int>(config.mapSizeX / kStride) + 1;
    // On a map 20 cells wide the period is 9. Key 12 then gives 12 + 2 * 2.5 = 17, and so variant
    // 5.
    return static_cast<int>(key + (key - 1) % period * kStride) % kFieldVariants;
}

// The first match wins, so a terrain flagged both as a bridge and as damaged shows the damaged
// icon. Null means that there is no bridge to show.
const char* bridgeIconOf(const TerrainType& terrain) {
    if (terrain.tile == "Potonbridge") return "assets/icons/icon_potonbridge.png";
    if (terrain.damagedBridge) return "assets/icons/icon_damagedBridge.png";
    return terrain.bridge ? "assets/icons/icon_bridge.png" : nullptr;
}

// Collects the tiles of one cell. It holds references to the battle and the field and gives its
// tiles away in `build`, so it is meant to be used once, as a temporary.
class TileStack {
public:
    // The variant hangs on the key alone, so a cell looks the same each time it is redrawn.
    TileStack(const Battle& battle, const HexField& field)
        : battle_(battle), field_(field), terrain_(*field.terrain), variant_(field.key.value() % kVariants) {}

    /// Ways and rivers lie above woods and heights, which would hide them, but under trenches and houses.
    std::vector<Tile> build() && {
        addBase();
        for (const CoverKind& cover : kCovers) addCover(cover);
        // Fields give way to a building, which is why `Look` also records whether the cell is
        // built on.
        if (terrain_.tile == "Land" && !field_.building) {
            add(kBasicSheet, frame::kFields + fieldVariant(battle_.data.config, field_.key));
        }
        if (terrain_.hill) add(kBasicSheet, frame::kHills + variant_);
        if (terrain_.mountain) add(kBasicSheet, frame::kMountains + variant_);
        addEdged(&TerrainType::forest, "assets/sprite/map_forest_tile_sheet.png");
        addEdged(&TerrainType::palm, "assets/sprite/map_palm_tile_sheet.png");
        if (terrain_.river) addLine(LineKind::river, riverCode(battle_.MapData, field_.cell));
        if (terrain_.railroad) addLine(LineKind::railroad, codeOf(&TerrainType::railroad));
        if (terrain_.road) addLine(LineKind::road, codeOf(&TerrainType::road));
        if (terrain_.trench) add(kBasicSheet, frame::kTrenches + variant_);
        addEdged(&TerrainType::urban, "assets/sprite/map_urban_tile_sheet.png");
        // Keys 1, 71, 141 and so on get whitecaps, which keeps them rare and always in the same
        // places.
        if (terrain_.water && field_.key.value() % kCellsPerWhitecap == 1)
            add(kBasicSheet, frame::kWhitecaps + variant_);
        return std::move(tiles_);
    }

private:
    void add(const char* sheet, int frame, Tile::Layer layer = Tile::Layer::terrain) {
        tiles_.push_back({layer, sheet, frame});
    }

    // Asks the neighbours for the same flag that brought the tile here, so that its shape follows
    // the cells that share the feature.
    [[nodiscard]] int codeOf(bool TerrainType::*flag) const {
        return neighbourCode(battle_.MapData, field_.cell, [&](const HexField& other) { return other.terrain->*flag; });
    }

    // Lays exactly one tile at the bottom of the stack. Water is decided first, so the scenario's
    // own ground never shows there.
    void addBase() {
        if (liesInWater(field_)) return add(kBasicSheet, frame::kWater, Tile::Layer::water);
        const auto mapTile = battle_.data.config.mapTile;
        add(kBasicSheet, mapTile ? frame::kMapTiles + static_cast<int>(*mapTile) : frame::kLand, Tile::Layer::ground);
    }

    void addCover(const CoverKind& cover) {
        // One test serves both the cell and its neighbours. A `basic` that the catalogue does not
        // know counts as uncovered.
        const auto covered = [&](const HexField& field) {
            const auto found = battle_.catalogue.basic.find(field.basic);
            return found != battle_.catalogue.basic.end() && found->second.*cover.flag;
        };
        if (!covered(field_)) return;
        const int code = neighbourCode(battle_.MapData, field_.cell, covered);
        add(cover.sheet, mapperHexSpecialTile(code, variant_), Tile::Layer::cover);
    }

    void addEdged(bool TerrainType::*flag, const char* sheet) {
        if (terrain_.*flag) add(sheet, mapperHexSpecialTile(codeOf(flag), variant_));
    }

    void addLine(LineKind kind, int code) { add(kLineSheet, mapperHexTile(code, kind, variant_)); }

    const Battle& battle_;
    const HexField& field_;
    const TerrainType& terrain_;
    const int variant_;
    std::vector<Tile> tiles_;
};

}  // namespace

std::vector<Tile> tilesOf(const Battle& battle, const HexField& field) {
    return TileStack(battle, field).build();
}

Terrain::Terrain(const MapCanvas& canvas)
    : canvas_(canvas),
      ground_(canvas.layers.GroundLayer.newGroup()),
      depths_(canvas.layers.SpecialImageLayer.newGroup()),
      features_(canvas.layers.TerrainLayer.newGroup()),
      bridges_(canvas.layers.BuildLayer.newGroup()),
      plots_(canvas.battle.MapData) {}

void Terrain::refresh() {
    const Grid& grid = canvas_.battle.MapData;
    for (const HexField& field : grid) {
        // What the tiles of a cell are drawn from. A tile that comes to depend on anything more
        // needs it in `Look` too, or a change would not be redrawn.
        const Look look{field.geography, field.basic, static_cast<bool>(field.building)};
        if (std::exchange(plots_[field].look, look) == look) continue;
        plots_[field].stale = true;
        // The neighbours' edges, lines and coasts are shaped by this cell, so they have to be
        // drawn again as well.
        for (const Cell other : neighbours(grid, field.cell)) plots_[grid[other]].stale = true;
    }
    // A pass of its own, so that a cell next to several changed ones is redrawn only once. As
    // plots start out stale, the first refresh draws the whole map.
    for (const HexField& field : grid) {
        Plot& plot = plots_[field];
        if (!std::exchange(plot.stale, false)) continue;
        plot.pieces.clear();
        draw(field, plot.pieces);
    }
}

const Group& Terrain::groupOf(Tile::Layer layer) const {
    switch (layer) {
        case Tile::Layer::ground: return ground_;
        case Tile::Layer::cover: return canvas_.layers.BasicLayer;
        case Tile::Layer::water: return canvas_.layers.WaterLayer;
        case Tile::Layer::terrain: break;
    }
    return features_;
}

void Terrain::draw(const HexField& field, Pieces& pieces) const {
    const Point at = canvas_.centerOf(field.cell);
    for (const Tile& tile : tilesOf(canvas_.battle, field)) {
        const Group& group = groupOf(tile.layer);
        pieces.add(
            group.newImage({.file = tile.sheet, .frame = tile.frame, .at = at, .size = canvas_.geometry.tile()}));
    }
    if (const char* icon = bridgeIconOf(*field.terrain)) {
        pieces.add(bridges_.newImage({.file = icon, .at = at, .size = kBridgeSize, .alpha = kBridgeAlpha}));
    }
    if (liesInWater(field)) showCoast(field.cell, pieces);
}

/// Water without a shore is drawn deeper.
void Terrain::showCoast(Cell cell, Pieces& pieces) const {
    const auto isLand = [&](Slot slot) {
        // Beyond the edge of the map there is no land, so no coast is drawn along it.
        const HexField* other = canvas_.battle.MapData.find(neighbour(cell, slot));
        return other != nullptr && !liesInWater(*other);
    };
    const Point center = canvas_.centerOf(cell);
    if (std::ranges::none_of(kSlots, isLand)) {
        pieces.add(depths_.newImage({.file = "assets/map/deep_water.png", .at = center}));
        return;
    }
    for (std::size_t index = 0; index < kCorners.size(); ++index) {
        const Corner& corner = kCorners[index];
        const bool first = isLand(corner.first);
        const bool second = isLand(corner.second);
        // With land only to the east, the third corner is skipped, since it needs land to the
        // north-east. The water cell there draws the same spot as its fifth corner.
        if ((!first && !second) || (corner.needsFirst && !first) || (corner.needsSecond && !second)) continue;
        // Set 1 is for land on both sides, 2 for the first neighbour only and 3 for the second
        // only. The fifth corner with land to the south-east alone takes coast2_5_3.
        const int set = first && second ? 1 : first ? 2 : 3;
        pieces.add(canvas_.layers.CoastLayer.newImage({
            .file = fmt::format("assets/map/coast/coast2_{}_{}.png", index + 1, set),
            .at = center + Point{corner.offset.x, corner.offset.y / MAPSCALE},
            .size = kCoastSize,
        }));
    }
}

}  // namespace tarkon
