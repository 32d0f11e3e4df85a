#pragma once

#include <map>
#include <vector>

#include "sim/bot/briefing.hpp"
#include "sim/bot/hands.hpp"
#include "sim/bot/intelligence.hpp"
#include "sim/bot/routes.hpp"

namespace tarkon::sim::bot {

enum class Task { take, raid, garrison, defend, hunt, bomb, search, escort, deliver, rest, airlift };

/// Somewhere to send units. A unit goes where `haste` x its turns on the way + `crowding` x the units sent before it
/// - `weight` is least.
struct Goal {
    Task task = Task::take;
    Cell cell;
    double weight = 0;
    double haste = 1;
    double crowding = 0;
    UnitId prey = 0;  ///< Of a hunt.
    int needed = 0;   ///< Up to so many units do not crowd it.
    int sent = 0;
};

/// A unit's part in the plan of a turn.
struct Assignment {
    Task task = Task::take;
    Cell cell;
    const Route* route = nullptr;  ///< Good for this turn only.
    double turns = 0;
    double cost = 0;
};

using Assignments = std::map<UnitId, Assignment>;

/// What every decision of a turn is made from.
struct Staff {
    Battle& battle;
    Hands& hands;
    Intelligence& intelligence;
    Routes& routes;
    Briefing briefing;
    std::vector<Goal> goals;
    Assignments assignments;
    double urgency = 1;  ///< From 1 up: how much more than usual getting on counts against getting hurt.

    /// The player's units that take commands, by id.
    [[nodiscard]] std::vector<UnitRecord*> army() const;
    /// Null for a unit without one.
    [[nodiscard]] const Assignment* assignmentOf(UnitId id) const;
    [[nodiscard]] Stock& stock() const { return battle.nation(battle.player()).stock; }

    /// Lets the command just given play out, and looks at the map. True when an enemy has come into sight.
    bool awaitOutcome();
};

/// Whether ending a move on the cell would make it the player's.
[[nodiscard]] bool wouldTake(const Battle& battle, const UnitRecord& unit, const HexField& field);

}  // namespace tarkon::sim::bot
