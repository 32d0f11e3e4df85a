#pragma once

#include <array>

#include "rules/state/battle.hpp"

/// What a player can work out about a fight from the figures on the unit cards.
namespace tarkon::sim::bot {

/// A unit reduced to its averages.
struct Combatant {
    Combatant(const Battle& battle, const UnitRecord& record) : Combatant(battle, record, record.transport) {}
    /// As it would be in another carrier, or with its own `artId` in none.
    Combatant(const Battle& battle, const UnitRecord& record, ArtId transport);

    /// Whether it may attack the other, and would do it any harm.
    [[nodiscard]] bool canHurt(const Combatant& other) const;
    [[nodiscard]] double worthOfHitPoint() const { return worth / fullHp; }

    const UnitSpec* type;
    const UnitSpec* ownType;
    std::array<double, wordsOf(UnitKind{}).size()> blow{};  ///< By the kind of its target.
    double armour = 0;
    double hp = 1;
    double fullHp = 1;
    double morale = 1;
    double worth = 0;  ///< In gold, like every value that the bot weighs.
    int range = 1;
    bool armorPierce = false;
    bool torpedoSalvo = false;
};

/// A price in gold.
double costOf(const Stock& price);

/// The mean damage of one strike at a unit on `terrain`, after the striker has lost `wounds` more hit points.
double expectedDamage(const Combatant& striker, const Combatant& struck, const TerrainType& terrain, double wounds = 0);

/// The chance that blows of this mean damage take all of `hp`.
double chanceToKill(double damage, double hp);

}  // namespace tarkon::sim::bot
