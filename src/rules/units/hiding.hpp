#pragma once

#include "rules/state/battle.hpp"

/// Units that hide by nature, such as submarines.
namespace tarkon {

/// Lets a unit that can hide do so again when no enemy is near.
void checkInvisibleStatus(Battle& battle, UnitRecord& unit);

/// Whether `unit` is hidden, by nature or by the fog, and no ally of `finder`.
[[nodiscard]] bool isHiddenFrom(const Battle& battle, const UnitRecord& unit, const UnitRecord& finder);

/// Brings a unit into the open, for all to see.
void uncover(UnitRecord& unit);

/// How the player is shown a unit.
enum class Presence {
    shown,
    faint,  ///< One of his side that is hiding.
    hidden,
};

Presence presenceOf(const Battle& battle, const UnitRecord& unit);

}  // namespace tarkon
