#pragma once

#include "rules/battle/commands.hpp"
#include "rules/battle/field_actions.hpp"

namespace tarkon::sim::bot {

/// What carries out the bot's commands. These hands give them to the rules as they are; others may give them as a
/// player does, on a screen. Each returns whether the command was taken.
class Hands {
public:
    Hands() = default;
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;
    virtual ~Hands() = default;

    /// Those that give every command to the rules directly. They keep no state.
    static Hands& rules();

    virtual bool move(Battle& battle, UnitId unit, Cell target);
    virtual bool attack(Battle& battle, UnitId unit, Cell target);
    virtual bool bomb(Battle& battle, UnitId unit, Cell target);
    virtual bool bark(Battle& battle, UnitId unit, BarkLocation location);
    virtual bool refuel(Battle& battle, UnitId unit, int amount);
    virtual bool upgrade(Battle& battle, Cell cell);
    virtual bool buy(Battle& battle, Cell cell, BuildList list, ArtId artId);
    /// `place` counts the player's generals from 1.
    virtual bool addGeneral(Battle& battle, UnitId unit, const GeneralRecord& general, int place);
    /// Lets the commands given so far play out.
    virtual void await(Battle& battle);
};

}  // namespace tarkon::sim::bot
