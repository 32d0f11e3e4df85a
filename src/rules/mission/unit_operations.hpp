#pragma once

#include <vector>

#include "rules/state/battle.hpp"

/// What events do to units and to the camera.
namespace tarkon::eventHandler {

/// Pans to the cell.
void showNextUnit(const Battle& battle, DelayedCell place);

/// Brings the units in, ready to act; one that is to march comes later. An entry whose cell is taken is left out.
void createSpawnUnitEvent(Battle& battle, const std::vector<EventUnitSpawn>& entries);

/// Blows up a unit on the map; its figure and its sight go after `delay`. No special event hears of it.
void destroyUnit(Battle& battle, UnitRecord& unit, Millis delay = 500);

/// Carries out a `changeUnit` event.
void changeUnits(Battle& battle, const ScenarioEvent& event);

/// Lets a unit act again, if it exists.
void grant(Battle& battle, const UnitGrant& grant);

/// Shows a unit that the scenario had put away, or puts it away.
void setShown(Battle& battle, UnitRecord& unit, bool shown);

}  // namespace tarkon::eventHandler
