#pragma once

#include <optional>

#include "rules/state/battle.hpp"

/// The fog of war, which shows the map from the player's side. A unit in an unseen cell is hidden. With the fog off, or
/// in the map editor, nothing here has an effect.
namespace tarkon {

[[nodiscard]] bool fogIsOn(const Battle& battle);

/// Lays the sight of a unit that has been placed or shown; shows or hides a foreign unit by its cell.
void setFogOfWarUnit(Battle& battle, UnitRecord& unit);

/// Takes a unit's sight away around `centre`: when it is gone, or when the turns it shared its sight have run out.
void resetFogOfWarUnit(Battle& battle, UnitRecord& unit, Cell centre, int addVisibilityRange = 0);

struct SightMove {
    Cell from;
    Cell to;
    bool final = false;                     ///< The unit stays at `to`; otherwise it sees from there only in passing.
    std::optional<int> oldVisibilityRange;  ///< That of the carrier it had at `from`, after a change of carrier.
};

void moveUnitFogOfWar(Battle& battle, const UnitRecord& unit, const SightMove& move);

/// Gives the player the sight of the building on the cell if its owner is friendly, and takes it away if not.
void setBuildingVisible(Battle& battle, Cell cell);

/// An event lifts the fog within `range` rings, or lets it fall again. Without `setVisible` it only refreshes.
void setFieldVisible(Battle& battle, Cell centre, int range, std::optional<bool> setVisible);

}  // namespace tarkon
