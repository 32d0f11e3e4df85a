#pragma once

#include <vector>

#include "rules/map/rings.hpp"
#include "rules/state/battle.hpp"

namespace tarkon {

struct RatedEntry : RingEntry {
    double mp = 0;           ///< Movement points left on reaching the cell; negative when the estimate finds no way in.
    std::vector<Cell> path;  ///< The cells passed on the way, from ring 1 outward.
};

/// A quick estimate beside the path search: rates the rings 1 to `highest` around `centre` for a unit with
/// `movePoints`, each cell from the one or two cells inside it. Entry 0 is the centre.
/// Play does not read it yet: the opponent's landing cells and the markers' ways come from the path search, and the
/// flank checks look at the bare neighbours. Moving the landings onto this estimate would change the opponent's play.
std::vector<RatedEntry> getMovementCost(const Battle& battle, const UnitRecord& unit, Cell centre, int highest,
                                        double movePoints);

}  // namespace tarkon
