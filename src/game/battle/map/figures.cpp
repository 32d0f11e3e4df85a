/*
 * Keeps unit figures by id and matches them to the records: stale ones are erased first, then the
 * rest are made or refreshed.
 */
#include "game/battle/map/figures.hpp"

namespace tarkon {

Figures::Figures(const MapCanvas& canvas)
    : canvas_(canvas),
      homes_{.figures = canvas.layers.UnitLayer.newGroup(),
             .symbols = canvas.layers.SymbolLayer.newGroup(),
             .generals = canvas.layers.SymbolGeneralLayer.newGroup()} {}

void Figures::refresh() {
    const Battle& battle = canvas_.battle;
    std::erase_if(figures_, [&](const auto& entry) {
        const UnitRecord* unit = battle.findUnit(entry.first);
        // A unit without a cell keeps its figure until the fade is over.
        return unit == nullptr || (!unit->cell && !entry.second.fading());
    });
    for (const auto& [id, unit] : battle.unitData) {
        if (UnitFigure* figure = of(id)) figure->refresh(unit);
    }
}

UnitFigure* Figures::of(UnitId id) {
    if (const auto found = figures_.find(id); found != figures_.end()) return &found->second;
    const UnitRecord* unit = canvas_.battle.findUnit(id);
    if (unit == nullptr || !unit->cell) return nullptr;
    // Map nodes do not move, so the pointer holds until this figure is erased.
    return &figures_.try_emplace(id, canvas_, homes_, *unit).first->second;
}

}  // namespace tarkon
