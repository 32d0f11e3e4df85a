#pragma once

#include "rules/state/battle.hpp"

/// The text panels over a battle, one at a time. While one is open or waiting, no command is taken and the battle is
/// unsettled, so neither the turn-start overlay nor the result comes over it.
namespace tarkon {

/// Gives the cue `OpenPopup` now, or when the popups before this one have closed.
void showPopup(Battle& battle, Popup popup);

/// The answer to that cue, at any time from within the cue on. When the panel has had its time to close, a `trigger`
/// takes the turn's next event, and the next popup opens. Does nothing when none is open.
void closePopup(Battle& battle);

}  // namespace tarkon
