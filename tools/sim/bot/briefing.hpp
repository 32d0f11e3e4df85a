#pragma once

#include <set>

#include "rules/state/battle.hpp"

namespace tarkon::sim::bot {

/// What the objectives ask of the player now.
struct Briefing {
    explicit Briefing(const Battle& battle);

    /// Whether the mission is lost by doing nothing.
    [[nodiscard]] bool callsForAction() const;
    [[nodiscard]] bool wantsDestroyed(UnitId id, const UnitSpec& type) const;

    std::set<Cell> toTake;
    std::set<Cell> toKeep;  ///< Held, and needed at the end.
    std::set<Cell> toHold;  ///< Held, and not to be lost even for a turn.
    std::set<Cell> toBomb;
    std::set<UnitId> quarry;  ///< Listed enemies that still live.
    std::set<UnitId> convoy;  ///< Friends that must arrive.
    std::set<UnitId> wards;   ///< Friends that must live, the convoy among them.
    bool destroyAll = false;
    bool sinkShips = false;
    bool stopConvoy = false;
    bool preyOnLand = false;  ///< Where the units to destroy are to be looked for.
    bool preyAtSea = false;
    bool hoard = false;  ///< A stock is to be collected.
    int turnsLeft = 0;   ///< This one included.
};

}  // namespace tarkon::sim::bot
