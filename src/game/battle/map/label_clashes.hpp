#pragma once

#include <variant>

#include "game/battle/map/battle_map.hpp"

namespace tarkon {

/// A place's name that the picture of a unit hides, or that another name overlaps.
struct LabelClash {
    PlaceLabel label;
    std::variant<UnitId, PlaceLabel> with;
};

/// As the map stands drawn: first every name under a unit's picture, then every two names that overlap, each pair
/// once. A picture is masked to its hexagon, so that only what it really covers counts.
std::vector<LabelClash> labelClashes(const BattleMap& map);

}  // namespace tarkon
