#pragma once

#include <optional>

#include "rules/state/battle.hpp"

/// Which forces stand near a cell. Only living units count, each by its own type whatever carries it.
namespace tarkon::KIHelper {

/// Trains count as tanks.
struct Census {
    int soldier = 0;
    int tank = 0;
    int air = 0;
    int naval = 0;

    [[nodiscard]] int total() const { return soldier + tank + air + naval; }

    bool operator==(const Census&) const = default;
};

/// A box of columns and rows, bounds included. Its corners lie farther off than its sides.
struct Window {
    int minRowX = 0;
    int maxRowX = 0;
    int minRowY = 0;
    int maxRowY = 0;

    bool operator==(const Window&) const = default;
};

/// The square of `radius` around `centre`, cut to the map.
Window checkHexAround(const Grid& grid, Cell centre, int radius);

/// The enemies of `owner` in the window, hidden or not; nothing when there are none. Installations are found, but add
/// to no count.
std::optional<Census> KIgetEnemy(const Battle& battle, NationId owner, Cell centre, int range);

/// The enemies that `unit` could reach with `movePoints` if no unit stood in its way, except those that lie in hiding.
std::optional<Census> KIgetEnemyAdvanced(const Battle& battle, const UnitRecord& unit, double movePoints);

/// The strength of all in the window who are no enemies of `owner`: each unit counts as the level of the building that
/// makes it.
Census KIgetFriendly(const Battle& battle, NationId owner, Cell centre, int range);

}  // namespace tarkon::KIHelper
