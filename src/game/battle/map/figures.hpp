#pragma once

#include <map>

#include "game/battle/map/unit_figure.hpp"

namespace tarkon {

/// A figure for every unit on the map, and for those that are still fading from it.
class Figures {
public:
    explicit Figures(const MapCanvas& canvas);

    void refresh();

    /// Made now if the unit has only just been placed. Null for one that is gone.
    UnitFigure* of(UnitId id);

private:
    const MapCanvas& canvas_;
    UnitFigure::Homes homes_;
    std::map<UnitId, UnitFigure> figures_;
};

}  // namespace tarkon
