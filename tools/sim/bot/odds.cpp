/*
 * Reduces units to average figures and estimates a fight from them. A Combatant folds bonuses,
 * armour and damage together once, expectedDamage sets two of them against each other for the mean
 * of one blow, and chanceToKill turns that mean into a probability. The rounding loss that
 * expectedDamage takes off is added back in chanceToKill, so the two have to change together.
 */
#include "sim/bot/odds.hpp"

#include <algorithm>

#include "rules/map/rings.hpp"
#include "rules/state/bonus.hpp"
#include "rules/units/damage.hpp"

namespace tarkon::sim::bot {
namespace {

constexpr double kGoldPerMaterial = 2;
constexpr double kWorthOfAnyUnit = 60;  ///< Being in the field is worth something, whatever the price.
constexpr double kWorthOfAGeneral = 80;
constexpr double kLostToRounding = 0.5;
constexpr double kSpread = 0.25;  ///< How far blows stray from their mean.

double mean(StatRange range, double bonus) {
    const StatRange bounds = withBonus(range, bonus);
    return (bounds.min + bounds.max) / 2.0;
}

double blowAgainst(const Combatant& striker, const Combatant& struck) {
    return striker.blow[static_cast<std::size_t>(struck.type->unit)];
}

}  // namespace

// The carrier supplies the armour, the blows and the bonus; the worth comes from the unit's own
// type. The record's attack radius counts only for the present transport, any other uses its
// type's. fullHp is at least 1 because it is a divisor.
Combatant::Combatant(const Battle& battle, const UnitRecord& record, ArtId transport)
    : type(&battle.spec(transport)),
      ownType(&battle.ownType(record)),
      hp(record.hp),
      fullHp(std::max(1, record.hpOld)),
      morale(moraleFactor(record.status.moral)),
      worth(costOf(ownType->ressources) + (ownType->isBarrier() ? 0 : kWorthOfAnyUnit) +
            (record.general > 0 ? kWorthOfAGeneral : 0)),
      range(highestRing(transport == record.transport ? record.attackRadius : type->attackRadius)),
      armorPierce(record.armorPierce),
      torpedoSalvo(record.torpedoSalvo) {
    const UnitBonus bonus = getUnitBonus(record.honor, battle.generalOf(record), *type);
    armour = mean(type->defend, bonus.defend);
    for (const UnitKind kind : allOf<UnitKind>()) {
        const StatRange& damage = type->damageAgainst(kind);
        // The blow stays 0 for such a kind, so canHurt refuses it even for an armour piercer.
        if (damage.max <= 0) continue;
        blow[static_cast<std::size_t>(kind)] =
            mean(damage, bonus.damageAgainst(kind)) * battle.data.config.damageMultiplier;
    }
}

bool Combatant::canHurt(const Combatant& other) const {
    const UnitKind kind = other.type->unit;
    if (kind == UnitKind::air && !type->airAttack) return false;
    if ((isLandKind(kind) || kind == UnitKind::train) && !type->groundAttack) return false;
    return blowAgainst(*this, other) > (armorPierce ? 0 : other.armour);
}

double costOf(const Stock& price) {
    return price.gold + price.material * kGoldPerMaterial + price.supply;
}

double expectedDamage(const Combatant& striker, const Combatant& struck, const TerrainType& terrain, double wounds) {
    const UnitSpec& target = *struck.type;
    const double health = std::clamp((striker.hp - wounds) / striker.fullHp, 0.0, 1.0);
    // Strength drops only below 90% health: at 5 of 10 hit points the factor is 0.55 + 0.25 = 0.8.
    double damage = blowAgainst(striker, struck) * std::min(1.0, 0.55 + health / 2);
    if (target.unit == UnitKind::naval && striker.torpedoSalvo) damage *= kTorpedoSalvo;
    if (target.origin == unit_type::kSubmarine) damage *= striker.type->depthCharge.value_or(1);
    if (target.closeWeakness && striker.type->fightsClose()) damage *= kCloseCombat;
    if (!striker.armorPierce) {
        damage -= struck.armour + (target.tank && striker.type->unit == UnitKind::soldier ? kArmourAgainstSoldiers : 0);
    }
    if (damage <= 0) return 0;
    damage *= striker.morale / struck.morale * calculateUnitBonus(*striker.ownType, terrain);
    // Below 1 the loss is half the damage, so a weak blow stays above 0: 0.6 gives 0.3, while 4
    // gives 3.5.
    return std::max(damage / 2, damage - kLostToRounding);
}

double chanceToKill(double damage, double hp) {
    if (damage <= 0) return 0;
    // For damage 4 the divisor is 3: 4 hit points fall with a chance of 0.5 + 0.5 / 3 = 0.67, 3
    // for certain, 6 not at all.
    return std::clamp(0.5 + (damage + kLostToRounding - hp) / (2 * kSpread * damage + 1), 0.0, 1.0);
}

}  // namespace tarkon::sim::bot
