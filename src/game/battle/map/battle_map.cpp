/*
 * Builds the picture of a battle from its records and keeps it in step with them. One `Drawing`
 * holds the canvas, its layers and the parts drawn on them. A new grid size or style throws it
 * away and builds another, while a plain refresh passes through its parts. Cues go either to a
 * unit's figure or to a one-off effect. The strategic switch lives outside the drawing, so that
 * `showView` can apply it again to new layers.
 */
#include "game/battle/map/battle_map.hpp"

#include "game/battle/map/decorations.hpp"
#include "game/battle/map/effects.hpp"
#include "game/battle/map/figures.hpp"
#include "game/battle/map/fog_cover.hpp"
#include "game/battle/map/markers.hpp"
#include "game/battle/map/terrain.hpp"
#include "game/battle/map/territory.hpp"

namespace tarkon {

struct BattleMap::Drawing {
    Drawing(const Group& map, const Battle& battle, const MapGeometry& geometry, const MapStyle& style)
        : canvas{battle, geometry, style, MapLayers(map, geometry)}, markers(canvas, map) {
        drawDecorations(canvas);
        showCoordinates(canvas);
    }

    void refresh() {
        terrain.refresh();
        territory.refresh();
        sites.refresh();
        fog.refresh();
        figures.refresh();
    }

    // Must stay the first member: the parts below are built from a reference to it, and members
    // are initialised in this order.
    MapCanvas canvas;
    Terrain terrain{canvas};
    Territory territory{canvas};
    Sites sites{canvas};
    FogCover fog{canvas};
    Figures figures{canvas};
    Markers markers;
};

BattleMap::BattleMap(const Group& parent, const Battle& battle, const MapStyle& style)
    : battle_(battle), map_(parent.newGroup({.name = "Map"})) {
    drawAnew(style);
    if (platform::Stage* stage = map_.stage()) preloadEffects(*stage);
}

BattleMap::~BattleMap() {
    map_.remove();
}

// `style` has to be a copy: `refresh` passes the one inside the current drawing, which `reset`
// destroys before the new drawing reads it.
void BattleMap::drawAnew(MapStyle style) {
    map_.clear();
    drawing_.reset();
    drawing_ = std::make_unique<Drawing>(map_, battle_, MapGeometry(battle_.data.config), style);
    drawing_->refresh();
    map_.preload();
    showView();
}

void BattleMap::refresh() {
    if (canvas().geometry != MapGeometry(battle_.data.config)) return drawAnew(canvas().style);
    drawing_->refresh();
}

void BattleMap::play(const Cue& cue) {
    // Chosen at compile time by the cue's type: an effect if `showEffect` has an overload for it,
    // otherwise a figure's animation. A type that fits neither compiles to nothing.
    const auto playOne = [this](const auto& given) {
        if constexpr (requires { showEffect(canvas(), given); }) {
            showEffect(canvas(), given);
        } else if constexpr (requires(UnitFigure & figure) { figure.play(given); }) {
            if (UnitFigure* figure = drawing_->figures.of(given.unit)) figure->play(given);
        }
    };
    std::visit(playOne, cue);
}

void BattleMap::setStyle(const MapStyle& style) {
    if (style != canvas().style) drawAnew(style);
}

void BattleMap::setStrategic(bool strategic) {
    strategic_ = strategic;
    showView();
}

void BattleMap::showView() const {
    const MapLayers& layers = canvas().layers;
    for (const Group& layer : {layers.UnitLayer, layers.FlagLayer}) layer.setVisible(!strategic_);
    for (const Group& layer : {layers.SymbolLayer, layers.SymbolGeneralLayer}) layer.setVisible(strategic_);
    markers().setShown(!strategic_);
}

const MapCanvas& BattleMap::canvas() const {
    return drawing_->canvas;
}

Markers& BattleMap::markers() const {
    return drawing_->markers;
}

Cell BattleMap::cellAt(Point onStage) const {
    return canvas().geometry.cellAt(map_.stageToLocal(onStage));
}

Point BattleMap::stagePointOf(Cell cell) const {
    return map_.localToStage(canvas().centerOf(cell));
}

Group BattleMap::figureOf(UnitId unit) const {
    const UnitFigure* figure = drawing_->figures.of(unit);
    return figure != nullptr ? figure->group() : Group{};
}

std::optional<Rect> BattleMap::pictureOf(UnitId unit) const {
    // `of` may make the figure here, if the unit has only just been placed.
    const UnitFigure* figure = drawing_->figures.of(unit);
    if (figure == nullptr || !figure->group().visible()) return std::nullopt;
    return figure->pictureBounds();
}

std::vector<PlaceLabel> BattleMap::placeLabels() const {
    return drawing_->sites.labels();
}

}  // namespace tarkon
