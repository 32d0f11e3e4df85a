/*
 * Draws the frame round a selected cell, the options of a unit and the preview of its move.
 * Options and preview share the group `Step_`, which is removed and made anew before either is
 * drawn, so that they never stand together. The frame lies in another layer and is replaced on its
 * own.
 */
#include "game/battle/map/markers.hpp"

#include <fmt/core.h>

namespace tarkon {
namespace {

constexpr Millis kBlinkPeriod = 2000;
constexpr double kBlinkAlpha = 0.35;

std::string nameOf(std::string_view kind, Cell cell) {
    return fmt::format("{} {},{}", kind, cell.x, cell.y);
}

}  // namespace

Markers::Markers(const MapCanvas& canvas, const Group& map) : canvas_(canvas), map_(map) {
    platform::Stage* stage = map.stage();
    // A group that is on no stage offers nothing to preload with, so the reading ahead is left
    // out.
    if (stage == nullptr) return;
    const Size hex = canvas.geometry.hex;
    for (const char* file : {"assets/hex_select.png", "assets/hex_target.png", "assets/hex_target_check.png",
                             "assets/hex_select_target.png", kHexMask.file.c_str()}) {
        stage->preload(file, hex);
    }
    // Attack pictures are a little larger than a cell. Keep this size equal to the one in
    // `showOptions`, since a picture is preloaded for a given size.
    for (const char* file : {"assets/hex_attack.png", "assets/hex_attack_bomb.png"})
        stage->preload(file, {hex.width + 2, hex.height + 4});
}

void Markers::showSelectField(Cell cell) {
    clearSelectField();
    SelectField_ = canvas_.layers.BehindUnitLayer.newImage({.file = "assets/hex_select.png",
                                                            .at = canvas_.centerOf(cell),
                                                            .size = canvas_.geometry.hex,
                                                            .mask = kHexMask,
                                                            .name = "selected"});
}

void Markers::newStep() {
    clearStep();
    Step_ = map_.newGroup();
}

void Markers::showOptions(const std::vector<Cell>& moves, const std::vector<AttackOption>& attacks) {
    newStep();
    const Size hex = canvas_.geometry.hex;
    const auto add = [&](const char* file, Size size, std::string_view kind, Cell cell) {
        Step_.newImage(
            {.file = file, .at = canvas_.centerOf(cell), .size = size, .mask = kHexMask, .name = nameOf(kind, cell)});
    };
    for (const Cell cell : moves) add("assets/hex_target.png", hex, "move", cell);
    for (const AttackOption& attack : attacks) {
        add(attack.bombs ? "assets/hex_attack_bomb.png" : "assets/hex_attack.png", {hex.width + 2, hex.height + 4},
            attack.bombs ? "bomb" : "attack", attack.cell);
    }
}

void Markers::showPreview(Cell from, const dijkstra::Path& path, Cell target, Color confirmTint) {
    newStep();
    Step_.newImage({.file = "assets/hex_target_check.png",
                    .at = canvas_.centerOf(target),
                    .size = canvas_.geometry.hex,
                    .tint = confirmTint,
                    .name = "confirm"});
    // Each exchange hands over the old `from` and moves it on, so that every arrow starts where
    // the last one ended. After an empty path `from` is still the start, and the closing call
    // draws the one arrow to the target.
    for (const dijkstra::PathStep& step : path) showPathArrow(std::exchange(from, step.cell), step.cell);
    showPathArrow(from, target);
    // The animation runs on the whole group, so the confirm marker blinks along with the arrows.
    Step_.to({.time = kBlinkPeriod,
              .alpha = kBlinkAlpha,
              .easing = platform::Easing::continuousLoop,
              .iterations = platform::kForever});
}

void Markers::showPathArrow(Cell from, Cell to) const {
    const Point at = canvas_.centerOf(from);
    const Point way = canvas_.centerOf(to) - at;
    // Neighbouring cells never share an x, because odd rows are shifted by half a pitch. This
    // catches a step from a cell to itself, as when the path already ends at the target.
    if (way.x == 0) return;
    // The pictures are numbered clockwise, starting from the left. From cell 4,6 to cell 4,7 the
    // way leads right and down, which gives arrow 5.
    const int toTheLeft = way.y == 0 ? 1 : way.y < 0 ? 2 : 6;
    const int toTheRight = way.y == 0 ? 4 : way.y < 0 ? 3 : 5;
    Step_.newImage({.file = fmt::format("assets/pathArrow_{}.png", way.x < 0 ? toTheLeft : toTheRight),
                    .at = at,
                    .size = canvas_.geometry.hex * 2});
}

void Markers::setShown(bool shown) const {
    Step_.setVisible(shown);
    SelectField_.setVisible(shown);
}

}  // namespace tarkon
