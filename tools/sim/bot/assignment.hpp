#pragma once

#include "sim/bot/staff.hpp"

namespace tarkon::sim::bot {

/// Shares the staff's goals out among the army. Units tend to keep what they had in the turn `before`.
void assignGoals(Staff& staff, const Assignments& before);

/// The goal that suits a unit best as things stand. The unit need not exist yet.
std::optional<Assignment> bestAssignment(const Staff& staff, const UnitRecord& unit,
                                         const Assignment* before = nullptr);

}  // namespace tarkon::sim::bot
