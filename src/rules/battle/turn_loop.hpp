#pragma once

#include <functional>

#include "rules/state/battle.hpp"

/// The round: the player's turn, the computer's nations one by one, rest and income, and the end-of-turn check.
namespace tarkon {

void setPhase(Battle& battle, Phase phase);

/// Ends the player's turn, as soon as nothing is unsettled. The rest of the round runs on the battle's clock and ends
/// with the cue `NewRound` or `EndRound`. False when it is not his turn.
bool nextTurn(Battle& battle);

/// The turn-start overlay has been closed: the player has his turn, and its events run.
void startTurn(Battle& battle);

/// Runs `task` now if nothing is unsettled, else as soon as that is so.
void whenSettled(Battle& battle, std::function<void()> task);

}  // namespace tarkon
