/*
 * Picks an enemy for one unit and carries the attack out. KIattack asks KIchooseAttackTarget,
 * which gives up early for an unarmed or badly battered unit and otherwise scores each candidate
 * from KIgetFightTargets by the estimate for the two carrier types. The battle stays unchanged
 * until attackUnit runs, so the choice can also be used just to learn whether a quarry is worth
 * attacking now.
 */
#include "rules/ai/attack.hpp"

#include "rules/ai/appraisal.hpp"
#include "rules/map/rings.hpp"
#include "rules/units/combat.hpp"
#include "rules/units/options.hpp"

namespace tarkon::KIHelper {
namespace {

constexpr double kQuarryBonus = 10;

// A ratio of 0.08 holds a normal unit back but not an aggressive one. Only passive includes its
// bound, and the personalities not listed never hold back.
bool blockAttack(Personality personality, double ratio) {
    switch (personality) {
        case Personality::aggressive: return ratio < 0.05;
        case Personality::normal: return ratio < 0.1;
        case Personality::passive: return ratio <= 0.125;
        default: return false;
    }
}

bool isQuarry(const UnitOrder& order, UnitId enemy) {
    return order.art == OrderArt::chase && order.special && order.special->enemyId == enemy;
}

}  // namespace

std::vector<FightTarget> KIgetFightTargets(const Battle& battle, const UnitRecord& unit) {
    std::vector<FightTarget> targets;
    if (!unit.attack) return targets;
    const int reach = highestRing(battle.carrier(unit).attackRadius);
    for (const RingEntry& entry : getNeighborHex(battle.MapData, *unit.cell, 1, reach)) {
        const UnitRecord* enemy = getFightTargets(battle, unit, entry.cell);
        if (enemy != nullptr) targets.push_back({enemy->unitId, entry.cell, entry.range});
    }
    return targets;
}

std::optional<FightTarget> KIchooseAttackTarget(const Battle& battle, const UnitRecord& unit) {
    const UnitSpec& type = battle.carrier(unit);
    const bool armed = type.attackRange != AttackRange::none;
    if (!armed || blockAttack(battle.data.config.KI, hpRatio(battle, unit))) return std::nullopt;

    std::optional<FightTarget> choice;
    double best = 0;
    for (const FightTarget& target : KIgetFightTargets(battle, unit)) {
        const DamageEstimate input = getDamageAmount(type, battle.carrier(battle.unitData.at(target.id)));
        const double prio = input.complete() + (isQuarry(unit.order, target.id) ? kQuarryBonus : 0);
        // With best starting at 0, an exchange that costs as much as it brings is dropped. A
        // quarry with attack 0 and defend 4 scores 0 - 4 + 10 = 6: it clears the choice, and a
        // later enemy worth 5 cannot restore one.
        if (prio <= best) continue;
        best = prio;
        // A quarry that it cannot hurt still holds its attention.
        choice = input.attack > 0 ? std::optional(target) : std::nullopt;
    }
    return choice;
}

void KIattack(Battle& battle, UnitRecord& unit, const CallBack& receiver) {
    if (const auto target = KIchooseAttackTarget(battle, unit)) {
        attackUnit(battle, unit, target->cell, {.range = target->range, .callBack = receiver});
    } else {
        callBack(battle, receiver, {0, "Attack troop not possible", 0, unit.unitId});
    }
}

}  // namespace tarkon::KIHelper
