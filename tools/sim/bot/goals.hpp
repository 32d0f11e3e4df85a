#pragma once

#include "sim/bot/staff.hpp"

namespace tarkon::sim::bot {

/// Everything that is worth a unit's turn, by the briefing and by what is known of the enemy.
std::vector<Goal> listGoals(const Staff& staff);

/// Whether enemy troops are known or likely to be near enough to take the cell soon.
[[nodiscard]] bool isExposed(const Staff& staff, Cell cell);

/// The way to the nearest building where the unit's convoy delivers.
std::optional<Assignment> deliveryOf(const Staff& staff, const UnitRecord& unit);

/// The way to within `range` of a cell, if there is one.
std::optional<Assignment> wayTo(const Staff& staff, const UnitRecord& unit, Task task, Cell cell, int range);

/// The shortest of the ways onto the buildings that pass the test.
std::optional<Assignment> wayToNearest(const Staff& staff, const UnitRecord& unit, Task task,
                                       const std::function<bool(const HexField&)>& test);

}  // namespace tarkon::sim::bot
