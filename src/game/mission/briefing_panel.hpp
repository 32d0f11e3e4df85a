#pragma once

#include "game/app/graphics.hpp"
#include "game/app/loca.hpp"
#include "rules/state/battle.hpp"

namespace tarkon::briefingHelper {

/// Starts reading the header's pictures, so that the briefing's first frame waits for no file.
void preloadBriefing(platform::Stage& stage);

/// Evaluates the objectives and fills the screen with where the mission stands: turn, income, turn limits and every
/// objective with its targets. What would not fit is drawn smaller. It takes no input.
void showBriefing(const Loca& loca, const Group& container, Battle& battle);

/// The briefing's header alone: turn, income and turn limits, over the top of the screen.
void showHeader(const Loca& loca, const Group& panel, const Battle& battle);

/// At the screen's foot, on a panel that waits for a click anywhere: nothing else would say so.
void showContinueLine(const Loca& loca, const Group& panel);

}  // namespace tarkon::briefingHelper
