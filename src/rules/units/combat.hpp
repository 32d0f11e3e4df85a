#pragma once

#include "rules/state/battle.hpp"

namespace tarkon {

struct AttackOptions {
    int range = 1;          ///< The ring distance at which it is made, which decides whether it is answered.
    bool bounce = false;    ///< A close attacker is seen to lunge.
    bool surprise = false;  ///< The unit on the target cell lay in ambush, and strikes first.
    CallBack callBack;      ///< Gets exactly one report, also when there was nothing to attack.
};

/// A whole attack on the unit on `target`: escort, defence fire, strike, strike back, losses, morale and promotions.
/// The records change at once; returns how long it takes to show.
Millis attackUnit(Battle& battle, UnitRecord& attacker, Cell target, const AttackOptions& options = {});

/// One strike at the building on `target`, which must have hit points. It spends the attack, and the attacker comes
/// out of hiding.
void bombBuilding(Battle& battle, UnitRecord& attacker, Cell target);

/// `finder` comes upon a hidden unit, which is brought into the open. One that lay in ambush strikes, unless the finder
/// has radar or sonar. `labelTime` is how long the word over it shows.
void showSurprise(Battle& battle, UnitRecord& hidden, UnitRecord& finder, Millis labelTime);

/// Uncovers the hidden foreign units that the radar or sonar of `finder` reaches from `centre`. Returns the last of
/// them.
UnitRecord* sweepForHiddenUnits(Battle& battle, UnitRecord& finder, Cell centre, Millis labelTime);

}  // namespace tarkon
