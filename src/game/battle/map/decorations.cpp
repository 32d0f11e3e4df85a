/*
 * Draws the scenario's pictures and inscriptions, then three tiled dirt textures, and on request a
 * label over the cells. The textures are phrased as further scenario entries, so one loop places
 * them all. Nothing drawn here is kept for later changes: another style or player shows only once
 * the map is drawn anew.
 */
#include "game/battle/map/decorations.hpp"

#include <fmt/core.h>

namespace tarkon {
namespace {

constexpr const char* kInscriptionFont = "font_libre.ttf";
constexpr double kCoordinateFontSize = 6;

// Has no cell, so `drawEntry` skips the single picture and goes straight to the tiling.
SpecialImageEntry texture(DecorationLayer layer, const char* image, double side, double alpha, int dimension) {
    return {.layer = layer,
            .image = image,
            .width = side,
            .height = side,
            .alpha = alpha,
            .iterate = true,
            .dimension = dimension};
}

const Group& groupOf(const MapLayers& layers, DecorationLayer layer) {
    switch (layer) {
        case DecorationLayer::GroundLayer: return layers.GroundLayer;
        case DecorationLayer::TerrainLayer: return layers.TerrainLayer;
        case DecorationLayer::SymbolLayer: return layers.SymbolLayer;
        case DecorationLayer::SpecialImageLayer: break;
    }
    return layers.SpecialImageLayer;
}

void drawImage(const Group& layer, const SpecialImageEntry& entry, Point at) {
    const Image image = layer.newImage({.file = entry.image, .at = at, .alpha = entry.alpha});
    if (entry.width > 0) image.setWidth(entry.width);
    if (entry.height > 0) image.setHeight(entry.height);
}

// One entry can give a picture on its cell, a text on the same cell and a tiling of the whole map;
// the three are tested independently.
void drawEntry(const MapCanvas& canvas, const Group& layer, const SpecialImageEntry& entry) {
    if (entry.cell && !entry.image.empty()) drawImage(layer, entry, canvas.centerOf(*entry.cell));
    if (entry.cell && !entry.text.empty()) {
        layer.newText({.text = entry.text,
                       .at = canvas.centerOf(*entry.cell),
                       .font = kInscriptionFont,
                       .fontSize = entry.size > 0 ? entry.size : canvas.style.fontSize,
                       .align = Align::center,
                       .color = Color::grey(entry.textColor),
                       .alpha = entry.alpha});
    }
    const int margin = entry.dimension;
    // A margin of zero would make the loops below step by nothing and never end.
    if (!entry.iterate || margin <= 0 || entry.image.empty()) return;
    const Grid& grid = canvas.battle.MapData;
    // The margin is kept free at the rim, and the step is twice as large. With a margin of 2 and a
    // map size of 20, the columns are 2, 6, 10 and 14; 18 is already too far.
    for (int column = margin; column < grid.mapSizeX() - margin; column += 2 * margin) {
        for (int row = margin; row < grid.mapSizeY() - margin; row += 2 * margin) {
            drawImage(layer, entry, canvas.centerOf({column, row}));
        }
    }
}

Color coordinateColor(const HexField& field) {
    // Tested before the kind of terrain, so a road or river through a forest tile is labelled in
    // the forest's green.
    if (field.terrain->tile == "Forest") return {0.2, 1, 0.2};
    switch (field.typ) {
        case TerrainTyp::blocked: return {1, 0.2, 0.2};
        case TerrainTyp::river: return {0.2, 0.3, 0.9};
        case TerrainTyp::road: return {0.8, 0.55, 0.3};
        case TerrainTyp::building: return {1, 1, 0};
        default: return field.terrain->isSea() ? Color{0.5, 0.75, 1} : kWhite;
    }
}

}  // namespace

void drawDecorations(const MapCanvas& canvas) {
    // A copy, since the textures are appended to it and the battle's own list must stay as it is.
    std::vector<SpecialImageEntry> entries = canvas.battle.data.config.specialImageData;
    entries.push_back(texture(DecorationLayer::GroundLayer, "assets/map/dirt.png", 256, 0.4, 2));
    entries.push_back(texture(DecorationLayer::TerrainLayer, "assets/map/dirt2.png", 256, 0.15, 2));
    entries.push_back(texture(DecorationLayer::TerrainLayer, "assets/map/dirt2.png", 512, 0.15, 4));

    // An entry without a layer takes that of the last drawn entry before it: Ground, none, Symbol,
    // none gives Ground, Ground, Symbol, Symbol. An entry for another player is skipped before it
    // can set the layer.
    DecorationLayer layer = DecorationLayer::SpecialImageLayer;
    for (const SpecialImageEntry& entry : entries) {
        if (entry.owner && *entry.owner != canvas.battle.player()) continue;
        layer = entry.layer.value_or(layer);
        drawEntry(canvas, groupOf(canvas.layers, layer), entry);
    }
}

void showCoordinates(const MapCanvas& canvas) {
    if (canvas.style.coordinates == Coordinates::off) return;
    for (const HexField& field : canvas.battle.MapData) {
        std::string text = fmt::format("{} , {}", field.cell.x, field.cell.y);
        if (canvas.style.coordinates == Coordinates::full) {
            text = fmt::format("{} \n, {} , {}\n{}", wordOf(field.typ), field.terrain->tile, field.owner, text);
        }
        canvas.layers.CoordsLayer.newText({.text = text,
                                           .at = canvas.centerOf(field.cell),
                                           .font = HEADLINEFONT,
                                           .fontSize = kCoordinateFontSize,
                                           .align = Align::center,
                                           .color = coordinateColor(field),
                                           .stroke = {0.7, kBlack}});
    }
}

}  // namespace tarkon
