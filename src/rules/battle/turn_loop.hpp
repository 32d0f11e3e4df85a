#pragma once

#include "rules/state/battle.hpp"

/// The round: the player's turn, the computer's nations one by one, rest and income, and the end-of-turn check.
namespace tarkon {

/// The end-turn button: `nextTurn`, but on a tutorial map the current step again. False when it does nothing.
bool endTurn(Battle& battle);

/// Ends the player's turn, as soon as nothing is unsettled. The rest of the round runs on the battle's clock and ends
/// with the cue `NewRound` or `EndRound`. False when no command is taken now.
bool nextTurn(Battle& battle);

/// The turn-start overlay has been closed: the player has his turn, and its events run.
void startTurn(Battle& battle);

}  // namespace tarkon
