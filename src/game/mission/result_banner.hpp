#pragma once

#include <string>

#include "game/app/graphics.hpp"
#include "game/app/loca.hpp"
#include "rules/mission/result.hpp"

namespace tarkon {

/// Victory or defeat across the screen, over the stars, the turns taken, the reward and the score. `eventName` is the
/// campaign whose coins the reward may hold.
void showResultBanner(const Loca& loca, const Group& container, const MissionResult& result, const Payout& reward,
                      const std::string& eventName);

}  // namespace tarkon
