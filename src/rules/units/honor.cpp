/*
 * Moves a unit's level up or down, adjusts its hit points and announces the change.
 */
#include "rules/units/honor.hpp"

#include <cmath>

namespace tarkon {
namespace {

constexpr Millis kStarTime = 1500;
constexpr double kHpPerLevel = 0.1;

void announce(const Battle& battle, const UnitRecord& unit) {
    if (!unit.cell || battle.phase == Phase::loading) return;
    battle.play(cue::Star{*unit.cell, battle.getGameSpeed(kStarTime, unit.owner)});
    if (battle.phase == Phase::player) battle.play(cue::OpenFieldMenu{*unit.cell});
}

}  // namespace

int experienceNeeded(int honor) {
    // Honor 1 needs 25 points, honor 6 needs 125.
    return static_cast<int>(std::floor(std::pow(25, honor / 10.0 + 0.9)));
}

void checkUnitLevel(Battle& battle, UnitRecord& unit) {
    if (unit.honor < kHighestEarnedHonor && unit.exp >= experienceNeeded(unit.honor)) increaseHonor(battle, unit);
}

void increaseHonor(Battle& battle, UnitRecord& unit) {
    // A unit without hit points must be left out, or the bonus below would revive it.
    if (unit.hp <= 0 || unit.honor >= kHighestEarnedHonor) return;
    unit.exp = 0;
    ++unit.honor;
    // A tenth of the type's hit points, rounded up: 45 gives 5.
    addHitPoints(unit, static_cast<int>(std::ceil(battle.ownType(unit).hp * kHpPerLevel)));
    announce(battle, unit);
}

void decreaseHonor(Battle& battle, UnitRecord& unit) {
    if (unit.hp <= 0 || unit.honor <= 1) return;
    // Experience and the hit points gained earlier stay.
    --unit.honor;
    announce(battle, unit);
}

void addHitPoints(UnitRecord& unit, int amount) {
    unit.hp += amount;
    unit.hpOld += amount;
}

}  // namespace tarkon
