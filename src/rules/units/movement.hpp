#pragma once

#include <functional>

#include "rules/map/dijkstra.hpp"
#include "rules/state/battle.hpp"

namespace tarkon {

struct MoveOrderOptions {
    /// Called as soon as the unit stands on its final cell, while it still has its `move`.
    std::function<void()> listener;
    /// Called when the unit is seen to arrive, after any change of carrier, if it is still there.
    std::function<void()> onArrival;
    CallBack callBack;               ///< Gets exactly one report, whether the order is executed or refused.
    Millis delay = 0;                ///< Added to the delay of the report.
    bool reselect = false;           ///< The player is shown afterwards what the unit can still do.
    bool overrideGameSpeed = false;  ///< It walks at full length whatever the speed step.
};

/// One move order along `path`, or without a path straight to `target`. The unit stops short of occupied cells at the
/// end of the path, and before a hidden unit on the way. It stands on its final cell at once, with the fuel paid and
/// the land taken; the fog follows its steps, and a change of carrier waits for its arrival. Returns the report's
/// delay.
Millis moveTroops(Battle& battle, UnitRecord& unit, Cell target, dijkstra::Path path,
                  const MoveOrderOptions& options = {});

/// The arrival of a unit that has walked: it leaves or boards a ship, boards a plane, or delivers its load.
void transformUnit(Battle& battle, UnitRecord& unit);

/// Lays a unit's sight anew after it has changed from `oldCarrier`.
void resightAfterCarrierChange(Battle& battle, const UnitRecord& unit, const UnitSpec& oldCarrier);

/// How long "SURPRISE" or "UNCOVERED" shows when a unit of `owner` finds a hidden one.
Millis surpriseTimer(const Battle& battle, NationId owner);

}  // namespace tarkon
