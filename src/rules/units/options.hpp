#pragma once

#include <vector>

#include "rules/map/dijkstra.hpp"
#include "rules/state/battle.hpp"

/// What a unit can do now. The markers that the player sees and the commands he may give are both answered from here.
namespace tarkon {

/// The cells it can be sent to, by ascending key. A cell that hides a foreign unit looks free.
std::vector<dijkstra::PathStep> moveOptions(const Battle& battle, const UnitRecord& unit);

/// The way that it would take there.
dijkstra::Path previewPath(const Battle& battle, const UnitRecord& unit, Cell target);

struct AttackOption {
    Cell cell;
    int range = 1;
    bool bombs = false;  ///< The target is the building on the cell, not a unit.

    bool operator==(const AttackOption&) const = default;
};

/// In ring order. Neutral units can be attacked, but only an enemy's buildings bombed.
std::vector<AttackOption> attackOptions(const Battle& battle, const UnitRecord& unit);

/// Whether it may attack and a visible enemy that it is sure to hurt stands within reach. Buildings do not count.
[[nodiscard]] bool showAttackOptions(const Battle& battle, const UnitRecord& unit);

/// The visible enemy of `unit` on the cell, or null.
const UnitRecord* getFightTargets(const Battle& battle, const UnitRecord& unit, Cell cell);

}  // namespace tarkon
