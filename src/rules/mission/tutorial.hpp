#pragma once

#include "rules/state/battle.hpp"

/// The numbered steps of the two guided maps. They are written for those maps, and name their units and cells.
namespace tarkon::tutorial {

enum class Outcome {
    told,    ///< The step asks nothing, and shows its own text.
    passed,  ///< The text of the turn's next event is due.
    failed,  ///< It stays pending, and shows its text again.
    ended,   ///< The map is over, without a popup.
};

/// The step of a `tutorial` event.
Outcome runStep(Battle& battle, int step);

/// The step of an `ingameMapEvent`, which is `told` or `ended`. Step 0 is none.
Outcome runMapStep(Battle& battle, int step);

/// The dispatch has come upon a pending step: the end-turn button rests from the first of the tour to the last.
void meetStep(Battle& battle, int step);

/// The adviser's portrait over a shade.
InfoExtras tutorOption();

/// What surrounds the text that follows a passed step.
InfoExtras optionAfter(int step);

}  // namespace tarkon::tutorial
