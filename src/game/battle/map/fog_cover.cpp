/*
 * Covers the map with clouds and fades them as the player's view changes. The constructor lays one
 * cloud on each inner cell and a fixed rim on the frame cells, or nothing at all when fog is off.
 * `plots_` remembers the fog last shown, so that `refresh` animates just the cells that differ.
 */
#include "game/battle/map/fog_cover.hpp"

#include "rules/map/fog.hpp"

namespace tarkon {
namespace {

constexpr const char* kFogSheet = "assets/sprite/map_fog_tile.png";
constexpr int kCloudFrames = 3;
constexpr int kOuterFrame = 8;
constexpr double kOuterGrowth = 1.25;
constexpr Point kBelowLastRow{0, 20};
constexpr Millis kFadeTime = 125;

double alphaOf(Fog fog) {
    return fog == Fog::clear ? 0 : fog == Fog::unexplored ? 0.9 : 1;
}

Size cloudSize(const MapGeometry& geometry) {
    return {geometry.tile().width + 8, geometry.tile().height + 2};
}

// Meant for frame cells. The map sizes count here as the index of the last column and row. In the
// left column, row 3 gives frame 3 and row 4 gives frame 4.
int rimFrame(const Grid& grid, Cell cell) {
    const bool top = cell.y == 0;
    const bool bottom = cell.y == grid.mapSizeY();
    const bool odd = cell.y % 2 == 1;
    if (cell.x == 0) return bottom ? 9 : top ? 14 : odd ? 3 : 4;
    if (cell.x == grid.mapSizeX()) return top ? 11 : odd ? 13 : bottom ? 12 : 5;
    return top ? 7 : 6;
}

}  // namespace

FogCover::FogCover(const MapCanvas& canvas) : canvas_(canvas), plots_(canvas.battle.MapData) {
    if (!fogIsOn(canvas.battle)) return;
    const Grid& grid = canvas.battle.MapData;
    // Seeded by the grid's size, so that drawing the map anew gives the cells the same clouds as
    // before.
    Random random(static_cast<std::uint64_t>(grid.size()));
    for (const HexField& field : grid) {
        if (grid.onFrame(field.cell)) {
            drawRim(field.cell);
            continue;
        }
        plots_[field] = {.fow = canvas.layers.FOWLayer.newImage({.file = kFogSheet,
                                                                 .frame = random.between(1, kCloudFrames),
                                                                 .at = canvas.centerOf(field.cell),
                                                                 .size = cloudSize(canvas.geometry),
                                                                 .alpha = alphaOf(field.fog)}),
                         .fog = field.fog};
    }
}

void FogCover::drawRim(Cell cell) const {
    const Grid& grid = canvas_.battle.MapData;
    const Size cloud = cloudSize(canvas_.geometry);
    const Size pitch = canvas_.geometry.pitch;
    const auto add = [&](int frame, Point offset, Size size) {
        canvas_.layers.FOWLayer.newImage(
            {.file = kFogSheet, .frame = frame, .at = canvas_.centerOf(cell) + offset, .size = size});
    };
    // The top left corner gets just the upper outer cloud, while the bottom left one gets both the
    // left and the lower.
    if (cell.y == 0) {
        add(kOuterFrame, {-pitch.width / 2, -pitch.height}, cloud * kOuterGrowth);
    } else if (cell.x == 0) {
        add(kOuterFrame, {-pitch.width, 0}, cloud * kOuterGrowth);
    }
    if (cell.y == grid.mapSizeY()) add(kOuterFrame, kBelowLastRow, cloud * kOuterGrowth);
    // Added last, so that it lies over the outer clouds.
    add(rimFrame(grid, cell), {}, {cloud.width + 2, cloud.height});
}

void FogCover::refresh() {
    const Battle& battle = canvas_.battle;
    for (const HexField& field : battle.MapData) {
        Plot& plot = plots_[field];
        // `exchange` stores the new fog and returns the old, so one change starts one fade.
        if (std::exchange(plot.fog, field.fog) == field.fog) continue;
        plot.fow.to({.time = battle.getGameSpeed(kFadeTime, battle.player()), .alpha = alphaOf(field.fog)});
    }
}

}  // namespace tarkon
