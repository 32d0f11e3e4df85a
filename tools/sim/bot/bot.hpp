#pragma once

#include <vector>

#include "sim/bot/staff.hpp"

namespace tarkon::sim::bot {

/// A stand-in for a competent player, by which a map is shown to be winnable. It sees what a player sees and gives the
/// commands that he can give. It draws no random numbers, and what it remembers outlasts a reload of the battle.
class Bot {
public:
    /// The hands must outlive the bot.
    explicit Bot(std::vector<GeneralRecord> generals, Hands& hands = Hands::rules())
        : generals_(std::move(generals)), hands_(&hands) {}

    /// Plays the player's turn, short of ending it. Popups must close by themselves.
    void playTurn(Battle& battle);

private:
    [[nodiscard]] double urgencyOf(const Staff& staff) const;
    void noteProgress(const Staff& staff);

    std::vector<GeneralRecord> generals_;
    Hands* hands_;
    Intelligence intelligence_;
    Routes routes_;
    Assignments assignments_;  ///< Of the last turn.
    double distanceLeft_ = 0;  ///< The army's mean turns from its goals, in the last turn.
    int experience_ = 0;       ///< The sum over its units, which grows with the damage that they do.
    int idleTurns_ = 0;        ///< In which it has neither got on nor done damage.
};

}  // namespace tarkon::sim::bot
