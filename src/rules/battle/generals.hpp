#pragma once

#include "rules/state/battle.hpp"

/// The player's own generals in a battle.
namespace tarkon {

/// How many more of them the scenario lets him bring in. One whose unit has fallen keeps his place.
int generalPlacesLeft(const Battle& battle);

enum class GeneralFit {
    fits,
    inUse,  ///< The same person leads, or led, a unit of this battle.
    wrongFaction,
    noPlaceLeft,
};

GeneralFit generalFit(const Battle& battle, const UnitRecord& unit, const GeneralRecord& general);

/// Whether the player could give this unit a general, had he one that fits.
[[nodiscard]] bool takesGeneral(const Battle& battle, const UnitRecord& unit);

/// Puts a copy of the player's general number `playerGeneralId` on a unit. False, and no change, when he does not fit.
bool addGeneral(Battle& battle, UnitId unitId, const GeneralRecord& general, int playerGeneralId);

/// For the map editor: whether a general of the scenario is free, and of the unit's side.
GeneralFit scenarioGeneralFit(const Battle& battle, const UnitRecord& unit, GeneralId general);

/// For the map editor: puts him on a unit of any nation that has none. No event hears of it.
bool addScenarioGeneral(Battle& battle, UnitId unitId, GeneralId general);

/// A general has been promoted during the battle, or that is taken back: his unit's hit points follow his level.
void setGeneralLevel(Battle& battle, UnitId unitId, int level);

}  // namespace tarkon
