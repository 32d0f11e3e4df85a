#pragma once

#include <optional>
#include <vector>

#include "rules/battle/field_actions.hpp"
#include "rules/state/battle.hpp"

/// What the player can buy in a battle, and the purchase.
namespace tarkon {

enum class BuildLock {
    none,
    science,        ///< It has not been researched.
    buildingLevel,  ///< The building is too small.
};

enum class Purchase {
    possible,
    tooDear,
    alreadyBuilt,  ///< A unique type, of which the battle has had its one.
    unavailable,   ///< It is locked, or the cell is taken.
};

struct BuildOption {
    ArtId artId = 0;
    Stock price;
    BuildLock lock = BuildLock::none;
    int levelNeeded = 0;  ///< The number on the building-level mark.
    Purchase purchase = Purchase::possible;
};

/// The types that a list shows on a cell, each chain by its newest researched model, by the building level they need.
std::vector<BuildOption> buildOptions(const Battle& battle, Cell cell, BuildList list);

/// The one that is selected when the list opens.
std::optional<ArtId> openingSelection(const std::vector<BuildOption>& options);

/// Pays for a type and puts it on the cell; a pioneer is used up by what he builds. False, and no change, when the cell
/// does not sell it now.
bool buyUnit(Battle& battle, Cell cell, BuildList list, ArtId artId);

}  // namespace tarkon
