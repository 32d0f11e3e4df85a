#pragma once

#include <set>

#include "rules/state/battle.hpp"

/// The scenario's script, as the turn loop sees it.
namespace tarkon::eventHandler {

/// What combat and movement report to.
ScriptHooks hooks();

/// Takes the turn's first pending event, to run a second later.
void showEvent(Battle& battle);

/// Adds to the turn's events the one that reports and removes these aircraft, which have run out of fuel.
void reportCrashes(Battle& battle, const std::set<UnitId>& aircraft);

/// Evaluates the objectives. True when all are met or one is broken.
bool missionHasEnded(Battle& battle);

}  // namespace tarkon::eventHandler
