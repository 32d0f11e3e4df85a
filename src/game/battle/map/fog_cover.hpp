#pragma once

#include "game/battle/map/canvas.hpp"

namespace tarkon {

/// The fog over the cells that the player does not see, and the dark rim round the map. Nothing while the fog is off.
class FogCover {
public:
    explicit FogCover(const MapCanvas& canvas);

    /// Cells fade to what the rules last found.
    void refresh();

private:
    struct Plot {
        Image fow;  ///< None on the rim, which never changes.
        Fog fog = Fog::clear;
    };

    void drawRim(Cell cell) const;

    const MapCanvas& canvas_;
    PerCell<Plot> plots_;
};

}  // namespace tarkon
