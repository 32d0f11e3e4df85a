#pragma once

#include <optional>
#include <string>

#include "rules/state/battle.hpp"

/// How units come onto the map and leave it.
namespace tarkon {

struct NewUnit {
    ArtId artId = 0;
    Cell cell;
    std::optional<NationId> owner;  ///< The cell's by default.
    bool state = false;             ///< It may move and attack at once.
    ArtId transport = 0;            ///< The carrier it starts in, if any.
    GeneralId general = 0;
    int honor = 0;                     ///< Levels above the first, or above the player's research level.
    std::optional<int> honorOverride;  ///< Its honor, whoever owns it.
    UnitOrder order;
    bool target = false;
    bool important = false;
    bool immobile = false;
    bool doNotConquer = false;
    std::optional<int> showFOW;
    std::string special;
    std::optional<Load> load;
};

/// Makes a unit under the next id. Null, and no change, when the cell is taken or the owner takes no part in the
/// battle.
UnitRecord* createNewUnit(Battle& battle, const NewUnit& option);

/// Puts a scenario's unit on its cell for the first time. It is left out, as dead, when the cell is taken or when it is
/// not meant for the nation that is played.
void placeStoredUnit(Battle& battle, UnitRecord& unit);

/// Makes the cell, which must be free, and the unit name each other.
void putOnCell(Battle& battle, UnitRecord& unit, Cell cell);

/// Frees the unit's cell and leaves it without one.
void takeOffMap(Battle& battle, UnitRecord& unit);

/// The unit is dead and off the map. Its sight stays until `withdrawSight`, and no event hears of it.
void markDead(Battle& battle, UnitRecord& unit);

/// A unit that is used up, such as a pioneer by his work, dies quietly and takes its sight along.
void useUp(Battle& battle, UnitRecord& unit);

/// After `delay`, takes away the sight of a unit that died on `cell`.
void withdrawSight(Battle& battle, UnitRecord& unit, Cell cell, Millis delay, int addVisibilityRange);

/// Which way a unit looks until it first moves.
Facing startFacing(const Battle& battle, const UnitRecord& unit);

}  // namespace tarkon
