#pragma once

#include "rules/state/battle.hpp"

/// A unit's level.
namespace tarkon {

constexpr int kHighestEarnedHonor = 11;  ///< By experience or through a general.
constexpr int kHighestHonor = 13;        ///< With research on top.

/// The experience that raises a unit from `honor` to the next level.
int experienceNeeded(int honor);

/// Promotes the unit by one level if it has the experience. Any surplus is lost.
void checkUnitLevel(Battle& battle, UnitRecord& unit);

/// One level up or down, whatever the experience.
void increaseHonor(Battle& battle, UnitRecord& unit);
void decreaseHonor(Battle& battle, UnitRecord& unit);

/// Raises the unit's current and its full hit points alike.
void addHitPoints(UnitRecord& unit, int amount);

}  // namespace tarkon
