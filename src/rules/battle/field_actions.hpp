#pragma once

#include <optional>
#include <vector>

#include "rules/state/battle.hpp"

namespace tarkon {

/// What can be bought at a place. "building" is a pioneer's list of installations.
enum class BuildList {
    city,
    factory,
    airfield,
    harbor,
    building,
    deployCity,
    deployFactory,
    deployAirfield,
    deployHarbor
};

enum class FieldAction {
    info,
    upgrade,
    recruitSoldier,
    recruitTank,
    recruitAir,
    airlift,  ///< Board or leave a plane.
    recruitNaval,
    lorry,  ///< Board or leave one.
    construct,
    repair,
};

/// What a cell offers the player now: the buttons of the field menu, and the commands that are taken there.
struct FieldOffer {
    std::vector<FieldAction> actions;  ///< In the order of the menu's column.
    std::optional<BuildList> deploy;   ///< A deployment site's list, which opens unasked.
    std::vector<int> refuelAmounts;

    [[nodiscard]] bool has(FieldAction action) const { return contains(actions, action); }
    [[nodiscard]] bool sells(BuildList list) const;
};

/// Nothing for a blocked cell or one off the map.
FieldOffer fieldOffer(const Battle& battle, Cell cell);

/// The list that a button opens, if it opens one.
std::optional<BuildList> buildListOf(FieldAction action);

}  // namespace tarkon
