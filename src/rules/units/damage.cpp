/*
 * Rolls a single strike and books its result. damageCalculation pairs each record with its
 * fighting type and bonus, rollBlow turns the two into a number, and hit points, experience and
 * cues follow from it. The draws for damage, defence, critical and evasion share battle.random, so
 * changing their order or number changes later results too. A unit brought to 0 is left for the
 * caller to deal with.
 */
#include "rules/units/damage.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "rules/state/bonus.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon {
namespace {

constexpr Millis kNumberTime = 1200;
constexpr int kTerrainAffinity = 20;
constexpr double kAgainstBuildingFighter = 0.6;
constexpr double kCriticalHit = 1.5;
constexpr double kEvaded = 0.5;

/// By fifths of full health.
constexpr std::array kEfficiency = {0.6, 0.7, 0.8, 0.9, 1.0};

/// A unit with the type and the bonus that it fights with.
struct Fighter {
    Fighter(const Battle& battle, UnitRecord& record)
        : unit(record),
          type(changeUnitSkills(battle.catalogue, record.transport, record.owner)),
          bonus(getUnitBonus(record.honor, battle.generalOf(record), type)) {}

    UnitRecord& unit;
    // Must stay declared before bonus, whose initialiser reads it.
    UnitSpec type;
    UnitBonus bonus;
};

int roll(Battle& battle, StatRange range, double bonus) {
    const StatRange bounds = withBonus(range, bonus);
    return battle.random.between(bounds.min, bounds.max);
}

bool happens(Battle& battle, int percent) {
    // At 0 percent or less nothing is drawn.
    return percent > 0 && battle.random.between(1, 100) <= percent;
}

/// Draws what the striker deals before the defence, and spends its torpedo salvo on a ship.
double rollBaseDamage(Battle& battle, Fighter& striker, const UnitSpec& target) {
    const StatRange range = striker.type.damageAgainst(target.unit);
    // Returns before the salvo is touched, so a strike that cannot hurt its target does not spend
    // it.
    if (range.max <= 0) return 0;
    double damage = std::floor(roll(battle, range, striker.bonus.damageAgainst(target.unit)) *
                               efficiencyOf(striker.unit) * battle.data.config.damageMultiplier);
    if (target.unit == UnitKind::naval) {
        if (std::exchange(striker.unit.torpedoSalvo, false)) damage *= kTorpedoSalvo;
        if (target.origin == unit_type::kSubmarine) damage *= striker.type.depthCharge.value_or(1);
    }
    if (target.unit == UnitKind::soldier && target.buildingFighter && striker.type.unit == UnitKind::building) {
        damage *= kAgainstBuildingFighter;
    }
    return striker.type.fightsClose() && target.closeWeakness ? std::floor(damage * kCloseCombat) : damage;
}

int rollDefence(Battle& battle, const Fighter& striker, const Fighter& struck) {
    if (striker.unit.armorPierce) return 0;
    const bool armoured = struck.type.tank && striker.type.unit == UnitKind::soldier;
    return roll(battle, struck.type.defend, struck.bonus.defend + (armoured ? kArmourAgainstSoldiers : 0));
}

struct Blow {
    int damage = 0;
    bool critical = false;
};

Blow rollBlow(Battle& battle, Fighter striker, const Fighter& struck) {
    double damage = rollBaseDamage(battle, striker, struck.type);
    // Defence comes off before the factors, so they work only on what gets through. 10 - 4 = 6
    // becomes 9 if critical, and then 4 if evaded. A negative rest stays negative until the clamp
    // to 0 at the end.
    damage -= rollDefence(battle, striker, struck);
    const bool critical = happens(battle, striker.unit.critical);
    if (critical) damage = std::floor(damage * kCriticalHit);
    if (happens(battle, struck.unit.evade)) damage = std::floor(damage * kEvaded);
    if (striker.unit.status.moral != Moral::normal)
        damage = std::floor(damage * moraleFactor(striker.unit.status.moral));
    if (struck.unit.status.moral != Moral::normal) damage = std::floor(damage / moraleFactor(struck.unit.status.moral));
    // The type is the striker's own, the ground that of the struck unit, which must have a cell.
    damage *= calculateUnitBonus(battle.ownType(striker.unit), *battle.MapData[*struck.unit.cell].terrain);
    return {static_cast<int>(std::max(0.0, std::floor(damage))), critical};
}

}  // namespace

double moraleFactor(Moral moral) {
    switch (moral) {
        case Moral::high: return 1.25;
        case Moral::flanked: return 0.8;
        case Moral::surrounded: return 0.5;
        case Moral::normal: break;
    }
    return 1;
}

double calculateUnitBonus(const UnitSpec& type, const TerrainType& terrain) {
    int percent = type.unit == UnitKind::air ? 0 : terrain.attackBonus;
    // A tile listed under both counts as a strength. With an attackBonus of -10 it gives 10
    // percent, a factor of 1.1.
    if (contains(type.strength, terrain.tile)) {
        percent += kTerrainAffinity;
    } else if (contains(type.weakness, terrain.tile)) {
        percent -= kTerrainAffinity;
    }
    return 1 + percent / 100.0;
}

double efficiencyOf(const UnitRecord& unit) {
    // 7 of 20 gives 3.5, floored to 3, which picks entry 1, or 0.7. Health above hpOld is clamped
    // to the top entry, and the divisor is at least 1.
    const double tenths = std::floor(static_cast<double>(unit.hp) / std::max(1, unit.hpOld) * 10);
    return kEfficiency[static_cast<std::size_t>(std::clamp(tenths, 0.0, 9.0) / 2)];
}

void damageCalculation(Battle& battle, UnitRecord& striker, UnitRecord& struck, const StrikeOptions& options) {
    const Blow blow = rollBlow(battle, {battle, striker}, {battle, struck});
    // Only the loss is capped. A blow of 9 against 4 hit points takes 4, but 9 goes into the
    // experience and onto the display.
    const int dealt = std::min(blow.damage, std::max(0, struck.hp));
    struck.hp -= dealt;
    striker.exp = static_cast<int>(std::floor(striker.exp + blow.damage * striker.additionalExp));

    if (dealt > 0) {
        battle.play(cue::Hit{*struck.cell, blow.damage, blow.critical, options.delay,
                             battle.getGameSpeed(kNumberTime, options.pace)});
    }
    const std::string& shot = battle.ownType(striker).sound.attack;
    if (options.playSound && battle.getGameSound(options.pace) && !shot.empty()) {
        battle.play(cue::Sound{shot, striker.owner, options.delay});
    }
    if (dealt > 0 && striker.selfDestroy) striker.hp = 0;
}

}  // namespace tarkon
