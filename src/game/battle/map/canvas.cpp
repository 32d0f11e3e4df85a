#include "game/battle/map/canvas.hpp"

namespace tarkon {
namespace {

constexpr Millis kPulseTime = 1800;
constexpr double kTargetGrowth = 1.2;
constexpr Point kCaptionTop{0, 22};

/// As far as a camera can pull the map away from the screen's edges, at any scale.
constexpr double kFarBeyond = 10'000;
/// Under the cells' edges, so that no seam shows between the two.
constexpr double kUnderTheEdge = 4;

/// The night around the cells, drawn only where it shows.
void surroundWithNight(const Group& map, const MapGeometry& geometry) {
    // What the cells cover without a gap: their rows are offset by half a cell, and their tips point up and down.
    const auto [width, height] = geometry.extent;
    const Size hex = geometry.hex;
    const Rect solid{geometry.pitch.width / 2 - hex.width / 2, -hex.height / 4, width + hex.width / 2,
                     height + hex.height / 4};
    const Rect far = solid.grown(kFarBeyond);
    const Rect near = solid.grown(-kUnderTheEdge);
    for (const Rect& band :
         {Rect{far.left, far.top, far.right, near.top}, Rect{far.left, near.bottom, far.right, far.bottom},
          Rect{far.left, near.top, near.left, near.bottom}, Rect{near.right, near.top, far.right, near.bottom}}) {
        map.newRect({.at = band.center(), .size = band.size(), .fill = kNight});
    }
}

Group newCache(const Group& map) {
    Group group = map.newGroup();
    group.setCached(true);
    return group;
}

}  // namespace

MapLayers::MapLayers(const Group& map, const MapGeometry& geometry) {
    surroundWithNight(map, geometry);
    const Group landscape = newCache(map);
    // The textures and the deep water reach far beyond the cells that they lie on.
    const auto [width, height] = geometry.extent;
    landscape.setClip(Rect{0, 0, width + geometry.pitch.width / 2, height}.grown(geometry.hex.height / 2));
    for (Group* layer : {&GroundLayer, &BasicLayer, &WaterLayer, &NationLayer, &SpecialImageLayer, &BorderLayer,
                         &CoastLayer, &TerrainLayer}) {
        *layer = landscape.newGroup();
    }
    for (Group* layer : {&GridLayer, &BuildLayer, &BehindUnitLayer}) *layer = map.newGroup();
    FOWLayer = newCache(map);
    for (Group* layer : {&FlagLayer, &UnitLayer, &SymbolLayer, &SymbolGeneralLayer, &CoordsLayer}) {
        *layer = map.newGroup();
    }
    // Hidden in the strategic view, the figures and flags come back with it at once, if blurred for a moment, rather
    // than one by one over the frames that paint them anew.
    for (const Group& layer : {FlagLayer, UnitLayer}) layer.keepPainted();
    // Taps find their cell by arithmetic, so nothing needs to search these thousands of tiles.
    landscape.setInputEnabled(false);
    FOWLayer.setInputEnabled(false);
}

const NationColour& MapCanvas::paletteOf(NationId nation) const {
    if (const NationState* state = battle.findNation(nation)) return state->colour;
    const auto& nations = battle.catalogue.nation;
    return nations.at(nations.contains(nation) ? nation : 0);
}

Color MapCanvas::colorOf(NationId nation) const {
    const NationColour& palette = paletteOf(nation);
    return {palette.r, palette.g, palette.b};
}

void Pieces::clear() {
    for (const Object& object : objects_) object.remove();
    objects_.clear();
}

void pulse(const Object& object, double growth, double alpha) {
    object.to({.time = kPulseTime,
               .scale = growth,
               .alpha = alpha,
               .easing = platform::Easing::outQuart,
               .iterations = platform::kForever});
}

Image newTargetFrame(const MapCanvas& canvas, const Group& layer, Point at, Color tint) {
    const Size size{canvas.geometry.hex.width, canvas.geometry.tile().height};
    Image frame = layer.newImage({.file = "assets/hex_select_target.png", .at = at, .size = size, .tint = tint});
    pulse(frame, kTargetGrowth);
    return frame;
}

Text newCaption(const MapCanvas& canvas, const Group& layer, const std::string& text, Point center) {
    return layer.newText({.text = text,
                          .at = center + kCaptionTop,
                          .font = HEADLINEFONT,
                          .fontSize = canvas.style.fontSize,
                          .align = Align::center,
                          .stroke = {0.5, Color::grey(0, 0.8)},
                          .emboss = platform::Emboss{},
                          .anchor = anchor::kTop});
}

}  // namespace tarkon
