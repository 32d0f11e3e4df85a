#pragma once

#include <utility>
#include <vector>

#include "game/battle/map/geometry.hpp"
#include "rules/state/battle.hpp"

/// What all parts of the map's drawing share.
namespace tarkon {

inline constexpr const char* kFlagSheet = "assets/flag/flag_round_sheet.png";
inline const platform::Mask kHexMask{.file = "assets/hex_mask.png"};
/// What the screen shows beyond the map's rim: the night into which the fog of the rim deepens.
inline constexpr Color kNight = Color::hex(0x141C26);

enum class Coordinates {
    off,
    brief,  ///< Column and row.
    full,   ///< With the cell's kind, tile and owner.
};

struct MapStyle {
    double fontSize = 8;
    bool showInfoText = true;  ///< The names of places and units.
    Coordinates coordinates = Coordinates::off;

    bool operator==(const MapStyle&) const = default;
};

/// The layers of the map, bottom to top. Those up to `TerrainLayer` and the fog are cached: whatever moves for long
/// belongs in another.
struct MapLayers {
    MapLayers(const Group& map, const MapGeometry& geometry);

    Group GroundLayer;
    Group BasicLayer;  ///< Ground cover.
    Group WaterLayer;
    Group NationLayer;
    Group SpecialImageLayer;
    Group BorderLayer;
    Group CoastLayer;
    Group TerrainLayer;
    Group GridLayer;  ///< Target markers.
    Group BuildLayer;
    Group BehindUnitLayer;  ///< Smoke and the selection marker.
    Group FOWLayer;
    Group FlagLayer;
    Group UnitLayer;  ///< Figures, and the effects above them.
    Group SymbolLayer;
    Group SymbolGeneralLayer;
    Group CoordsLayer;
};

struct MapCanvas {
    const Battle& battle;
    MapGeometry geometry;
    MapStyle style;
    MapLayers layers;

    [[nodiscard]] Point centerOf(Cell cell) const { return geometry.centerOf(cell); }
    /// A nation's colour in this battle, opaque.
    [[nodiscard]] Color colorOf(NationId nation) const;
    [[nodiscard]] const NationColour& paletteOf(NationId nation) const;
};

/// Objects in several layers that are taken away together.
class Pieces {
public:
    template <class Kind>
    Kind add(Kind object) {
        objects_.push_back(object);
        return object;
    }
    void clear();

private:
    std::vector<Object> objects_;
};

/// The objects that show something, and the `Look` that they were drawn from.
template <class Look>
struct Drawn {
    Look look{};
    Pieces pieces;

    /// Whether it has to be drawn again. If so, the old pieces are gone and `look` is the new one.
    bool changesTo(const Look& next) {
        if (look == next) return false;
        look = next;
        pieces.clear();
        return true;
    }
};

/// A value for each cell of a grid.
template <class Value>
class PerCell {
public:
    explicit PerCell(const Grid& grid) : values_(static_cast<std::size_t>(grid.size())) {}

    Value& operator[](const HexField& field) { return values_[indexInKeyOrder(field.key)]; }
    const Value& operator[](const HexField& field) const { return values_[indexInKeyOrder(field.key)]; }

private:
    std::vector<Value> values_;
};

/// Fades the object to `alpha` and grows it by `growth`, again and again.
void pulse(const Object& object, double growth, double alpha = 0);

/// The pulsing frame of a mission target.
Image newTargetFrame(const MapCanvas& canvas, const Group& layer, Point at, Color tint = kWhite);

/// The name of a place or a unit, under the cell with that centre.
Text newCaption(const MapCanvas& canvas, const Group& layer, const std::string& text, Point center);

}  // namespace tarkon
