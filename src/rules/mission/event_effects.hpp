#pragma once

#include "rules/state/battle.hpp"

namespace tarkon::eventHandler {

/// Does to the battle what an event of its kind does. Its status, its popup and its tutorial step are the caller's.
void applyEffects(Battle& battle, const ScenarioEvent& event);

}  // namespace tarkon::eventHandler
