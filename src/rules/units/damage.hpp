#pragma once

#include "rules/state/battle.hpp"

namespace tarkon {

constexpr double kTorpedoSalvo = 2.5;
constexpr double kCloseCombat = 1.5;  ///< The factor on a close strike at a unit with `closeWeakness`.
constexpr double kArmourAgainstSoldiers = 2;

/// The factor on the strikes that a unit deals, and the divisor of those that it takes.
double moraleFactor(Moral moral);

/// The factor on a strike of `type` at a unit that stands on `terrain`.
double calculateUnitBonus(const UnitSpec& type, const TerrainType& terrain);

/// The share of its strength with which a unit strikes at its present health.
double efficiencyOf(const UnitRecord& unit);

struct StrikeOptions {
    NationId pace = 0;  ///< The nation whose speed step times the number and decides whether the shot is heard.
    Millis delay = 0;   ///< Before the number and the sound.
    bool playSound = true;
};

/// One strike: the struck unit loses hit points, the striker gains experience. Nobody is taken off the map.
void damageCalculation(Battle& battle, UnitRecord& striker, UnitRecord& struck, const StrikeOptions& options);

}  // namespace tarkon
