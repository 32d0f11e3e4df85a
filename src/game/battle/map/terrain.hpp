#pragma once

#include <vector>

#include "game/battle/map/canvas.hpp"

namespace tarkon {

inline constexpr const char* kBasicSheet = "assets/sprite/map_basic_tile_sheet.png";

/// A frame that is drawn at the size of a tile.
struct Tile {
    enum class Layer { ground, cover, water, terrain };

    Layer layer;
    const char* sheet;
    int frame;
};

/// The tiles that make up a cell, bottom to top.
std::vector<Tile> tilesOf(const Battle& battle, const HexField& field);

/// Ground, water, coasts, woods, hills, roads, rivers and bridges.
class Terrain {
public:
    explicit Terrain(const MapCanvas& canvas);

    void refresh();

private:
    struct Look {
        TerrainId geography = 0;
        int basic = 0;
        bool built = false;

        bool operator==(const Look&) const = default;
    };

    struct Plot {
        Look look;
        bool stale = true;
        Pieces pieces;
    };

    [[nodiscard]] const Group& groupOf(Tile::Layer layer) const;
    void draw(const HexField& field, Pieces& pieces) const;
    void showCoast(Cell cell, Pieces& pieces) const;

    const MapCanvas& canvas_;
    // Each lies under the decorations of its layer.
    Group ground_;
    Group depths_;
    Group features_;
    Group bridges_;
    PerCell<Plot> plots_;
};

}  // namespace tarkon
