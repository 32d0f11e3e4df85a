/*
 * Estimates what two units deal each other from their mean damage, with the defender's reply
 * halved and cut to a whole number: a range of 4 to 9 counts 6.5 in attack and 3 in defence.
 */
#include "rules/ai/appraisal.hpp"

namespace tarkon::KIHelper {
namespace {

double meanDamage(const UnitSpec& striker, UnitKind struck, bool reachesAircraft) {
    if (struck == UnitKind::air && !reachesAircraft) return 0;
    const StatRange& damage = striker.damageAgainst(struck);
    return damage.min > 0 ? (damage.min + damage.max) / 2.0 : 0;
}

}  // namespace

DamageEstimate getDamageAmount(const UnitSpec& attacker, const UnitSpec& defender) {
    return {.attack = meanDamage(attacker, defender.unit, attacker.airAttack),
            .defend = static_cast<int>(meanDamage(defender, attacker.unit, defender.airDefence) / 2)};
}

double hpRatio(const Battle& battle, const UnitRecord& unit) {
    return static_cast<double>(unit.hp) / battle.carrier(unit).hp;
}

}  // namespace tarkon::KIHelper
