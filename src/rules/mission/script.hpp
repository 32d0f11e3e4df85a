#pragma once

#include <set>

#include "rules/state/battle.hpp"

/// The scenario's script: which event runs when. A turn's events follow one another through their popups; special
/// events answer what combat and movement report. From the moment an event is taken until its effects have landed and
/// its popup has closed, the battle is unsettled.
namespace tarkon::eventHandler {

/// What combat and movement report to.
ScriptHooks hooks();

/// The player has been given a turn: starts the chain of its events.
void startTurnEvents(Battle& battle);

/// Takes the turn's first pending event, to run a second later. False when there is none, and during the round, whose
/// new turn has not been given to the player yet. In a game saved after the turn's events had run, the first call
/// takes none, and clears that mark of the save.
bool showEvent(Battle& battle, bool keepMapDimmed = false);

/// Runs every special event that waits for this report, in list order.
void checkEvent(Battle& battle, const EventCheckInput& input);

/// Runs an event whatever its status: its effects now, its popup after its delay.
void handleEvent(Battle& battle, EventPlace place);

/// Adds to the turn's events the one that reports and removes these aircraft, which have run out of fuel. It runs
/// however the turn's chain ends.
void reportCrashes(Battle& battle, const std::set<UnitId>& aircraft);

/// The end-turn button of a tutorial map. False when it does nothing.
bool nextTurnTutorial(Battle& battle);

}  // namespace tarkon::eventHandler
