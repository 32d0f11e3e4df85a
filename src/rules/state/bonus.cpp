/*
 * Works out what honor and a general add to a unit's damage, defence and movement. One table ties
 * each target kind to its bonus field, a general's attribute and a commander skill, and the
 * lookup, the command test and both summing loops walk it. `getUnitBonus` keeps fractions, which
 * are lost only when `withBonus` rounds a range.
 */
#include "rules/state/bonus.hpp"

#include <array>
#include <cmath>
#include <optional>

namespace tarkon {
namespace {

constexpr double kDamagePerAttribute = 0.03;
constexpr double kMovementPerAttribute = 0.045;
constexpr double kDefencePerAttribute = 0.015;
constexpr double kDamagePerSkill = 2;

struct DamageRow {
    UnitKind target;
    double UnitBonus::*bonus;
    int GeneralRecord::*attribute;
    Skill commander;
};

constexpr std::array<DamageRow, 5> kDamageRows = {{
    {UnitKind::soldier, &UnitBonus::damageSoldier, &GeneralRecord::soldier, Skill::infanteryCommander},
    {UnitKind::tank, &UnitBonus::damageTank, &GeneralRecord::tank, Skill::tankCommander},
    {UnitKind::naval, &UnitBonus::damageNaval, &GeneralRecord::naval, Skill::shipCommander},
    {UnitKind::air, &UnitBonus::damageAir, &GeneralRecord::air, Skill::airCommander},
    {UnitKind::building, &UnitBonus::damageBuilding, &GeneralRecord::building, Skill::buildingCommander},
}};

/// The kind of unit that a general is trained for; none for a grand general, who commands them all.
std::optional<UnitKind> generalClass(const GeneralRecord& general) {
    const auto is = [&general](auto... arts) { return (general.generalArt.contains(arts) || ...); };
    using enum GeneralArt;
    // The first match decides, so a general with both fortress and tank arts counts for buildings.
    // With none of the listed arts he falls through to soldier.
    if (is(fortressGeneral)) return UnitKind::building;
    if (is(fleetAdmiral, submarineAdmiral)) return UnitKind::naval;
    if (is(aviatorGeneral, bomberGeneral)) return UnitKind::air;
    if (is(tankGeneral, cavalryGeneral, artilleryGeneral)) return UnitKind::tank;
    if (is(grandGeneral) && !is(infantryGeneral)) return std::nullopt;
    return UnitKind::soldier;
}

bool commands(const GeneralRecord& general, UnitKind kind) {
    // An empty class takes the value of `kind`, so it matches whatever is asked.
    if (generalClass(general).value_or(kind) == kind || general.skills.has(Skill::versatile)) return true;
    return std::ranges::any_of(
        kDamageRows, [&](const DamageRow& row) { return row.target == kind && general.skills.has(row.commander); });
}

}  // namespace

double UnitBonus::damageAgainst(UnitKind target) const {
    for (const DamageRow& row : kDamageRows) {
        if (row.target == target) return this->*row.bonus;
    }
    return damageTank;
}

UnitBonus getUnitBonus(int honor, const GeneralRecord* general, const UnitSpec& type) {
    UnitBonus bonus;
    const bool commanded = general != nullptr && commands(*general, type.unit);
    for (const DamageRow& row : kDamageRows) {
        if (type.damageAgainst(row.target).max <= 0) continue;
        // Honor adds 0.3 a level, and only against targets that the type can damage.
        if (honor > 0) bonus.*row.bonus += honor * 0.5 * 0.6;
        if (commanded) bonus.*row.bonus += general->*row.attribute * kDamagePerAttribute;
    }
    if (commanded) {
        bonus.movement = general->movement * kMovementPerAttribute;
        bonus.defend = general->defend * kDefencePerAttribute;
    }
    if (general == nullptr) return bonus;

    // Skills count even when the general does not command this kind, and they stack:
    // `tankCommander` with `gunner` gives 4 against tanks.
    for (const DamageRow& row : kDamageRows) {
        if (general->skills.has(row.commander)) bonus.*row.bonus += kDamagePerSkill;
    }
    if (general->skills.has(Skill::gunner)) bonus.damageTank += kDamagePerSkill;
    if (general->skills.has(Skill::dogfight)) bonus.damageAir += kDamagePerSkill;
    return bonus;
}

// A range of 4 to 6 with a bonus of 2.75 becomes 6 to 8. `floor` also takes negative sums down,
// where the cast alone would go towards zero.
StatRange withBonus(StatRange range, double bonus) {
    return {static_cast<int>(std::floor(range.min + bonus)), static_cast<int>(std::floor(range.max + bonus))};
}

}  // namespace tarkon
