#pragma once

#include <optional>
#include <string>

#include "rules/state/ids.hpp"
#include "rules/state/order.hpp"
#include "rules/state/unit.hpp"

namespace tarkon {

/// A cell to go to after a wait: for the camera or for a new unit.
struct DelayedCell {
    Cell cell;
    double delay = 0;  ///< Milliseconds.

    bool operator==(const DelayedCell&) const = default;
};

/// A unit that an event brings in. Its cell may lie on the map's outer ring.
struct EventUnitSpawn {
    Cell cell;
    ArtId artId = 0;
    ArtId transport = 0;  ///< The type it travels as; its own when the file names none.
    NationId owner = 0;
    GeneralId general = 0;
    int honor = 0;  ///< Levels above the first.
    UnitOrder order;
    std::string special;  ///< "convoy" for a unit that delivers its `load`.
    std::optional<Load> load;
    bool doNotConquer = false;
    bool target = false;
    bool important = false;
    std::optional<DelayedCell> moveTo;  ///< It appears a second after this delay, and marches to the cell.
    bool movementPointsReset = false;   ///< After the march it has the full points of `transport`.
    double unitDelay = 50;              ///< Milliseconds until the camera pans to it. Files may write "delay".
    bool doNotGoToUnit = false;         ///< The camera stays.

    bool operator==(const EventUnitSpawn&) const = default;
};

/// What an event writes to a unit.
struct ChangeValue {
    bool target = false;
    std::optional<bool> hidden;  ///< Inverted: true shows the unit, false puts it away.
    std::optional<std::string> special;
    bool isInvisible = false;
    std::optional<double> movePoints;
    std::optional<NationId> owner;
    std::optional<int> hp;  ///< 0 destroys the unit.

    bool operator==(const ChangeValue&) const = default;
};

/// What an event does to one living unit.
struct EventUnitChange {
    UnitId id = 0;
    std::optional<UnitOrder> changeOrder;
    bool resetOrder = false;
    std::optional<ChangeValue> changeValue;
    std::optional<EventUnitSpawn> create;  ///< Brought in, under a new id, when the unit is not alive.

    bool operator==(const EventUnitChange&) const = default;
};

/// Changes the movement points that some of an event's units have left this turn.
struct ChangeMovementPoints {
    double amount = 0;
    std::optional<UnitKind> unit;  ///< Those that move as this kind,
    bool vehicle = false;          ///< or, without a kind, the vehicles.

    bool operator==(const ChangeMovementPoints&) const = default;
};

void describe(json::Node& node, DelayedCell& place);
void describe(json::Node& node, EventUnitSpawn& spawn);
void describe(json::Node& node, ChangeValue& change);
void describe(json::Node& node, EventUnitChange& change);
void describe(json::Node& node, ChangeMovementPoints& change);

}  // namespace tarkon
