#pragma once

#include "game/app/graphics.hpp"
#include "game/app/loca.hpp"
#include "rules/state/battle.hpp"

namespace tarkon::briefingHelper {

/// Evaluates the objectives and fills the screen with where the mission stands: turn, income, turn limits and every
/// objective with its targets. What would not fit is drawn smaller. It takes no input.
void showBriefing(const Loca& loca, const Group& container, Battle& battle);

/// At the screen's foot, on a panel that waits for a click anywhere: nothing else would say so.
void showContinueLine(const Loca& loca, const Group& panel);

}  // namespace tarkon::briefingHelper
