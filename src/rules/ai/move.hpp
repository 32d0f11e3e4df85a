#pragma once

#include "rules/state/battle.hpp"

namespace tarkon::KIHelper {

struct MoveRequest {
    CallBack callBack;     ///< Gets exactly one report.
    Millis delay = 0;      ///< Added to the delay of the report.
    bool makeWay = false;  ///< The unit is to step off its cell, in place of whatever it was doing.
};

/// A move step of a unit on the map: it looks around, keeps up its order or finds a goal, and goes as far towards that
/// as the round allows.
void KIchooseMoveOption(Battle& battle, UnitRecord& unit, const MoveRequest& request);

}  // namespace tarkon::KIHelper
