#pragma once

#include <array>

#include "game/battle/map/canvas.hpp"

namespace tarkon {

/// Who holds the land: the wash over every cell, which takes a conqueror's colour, and the borders.
class Territory {
public:
    explicit Territory(const MapCanvas& canvas);

    void refresh();

private:
    /// A cell draws the borders on its three right-hand edges.
    struct Frontier {
        NationId owner = 0;
        std::array<NationId, 3> beyond{};  ///< 0 where there is no border.

        bool operator==(const Frontier&) const = default;
    };

    struct Plot {
        Image wash;
        NationId tint = 0;
        Drawn<Frontier> frontier;
    };

    [[nodiscard]] Frontier frontierOf(const HexField& field) const;
    void showBorder(Cell cell, Drawn<Frontier>& frontier) const;

    const MapCanvas& canvas_;
    PerCell<Plot> plots_;
};

}  // namespace tarkon
