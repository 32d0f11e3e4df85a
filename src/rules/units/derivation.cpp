/*
 * Derives what a unit can do from its own type, its carrier and its general. changeUnitData first
 * overwrites or clears earlier values and then lets applyGeneral put the general's on top, so that
 * repeated calls do not pile them up. Flags on the record, such as hpDone, generalDone and
 * generalPromote, mark grants that were already made. The order of the steps matters, because some
 * read a flag that a later one sets.
 */
#include "rules/units/derivation.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "rules/state/bonus.hpp"
#include "rules/units/general_career.hpp"
#include "rules/units/honor.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon {
namespace {

constexpr int kMovementSkillPoints = 2;
constexpr int kPreferredTypeHp = 15;
constexpr int kPreferredTypeCritical = 5;
constexpr int kStealthHideRadius = 4;

/// Skills that switch on the ability of the same name.
constexpr std::array<std::pair<Skill, bool Abilities::*>, 11> kAbilitySkills = {{
    {Skill::firstStrike, &Abilities::firstStrike},
    {Skill::torpedoSalvo, &Abilities::torpedoSalvo},
    {Skill::steadfast, &Abilities::steadfast},
    {Skill::defenceFire, &Abilities::defenceFire},
    {Skill::armorPierce, &Abilities::armorPierce},
    {Skill::sneak, &Abilities::sneak},
    {Skill::crossMountain, &Abilities::crossMountain},
    {Skill::ranger, &Abilities::ranger},
    {Skill::repeatAttack, &Abilities::repeatAttack},
    {Skill::durable, &Abilities::durable},
    {Skill::geography, &Abilities::geography},
}};

struct SkillValue {
    Skill skill;
    int UnitRecord::*value;
    int amount;
};

// The amounts are added, so a general with both gunner and tacticalGenius brings 5 + 8 = 13 to
// critical.
constexpr std::array<SkillValue, 8> kValueSkills = {{
    {Skill::observation, &UnitRecord::visibilityRange, 1},
    {Skill::gunner, &UnitRecord::critical, 5},
    {Skill::tacticalGenius, &UnitRecord::critical, 8},
    {Skill::doctor, &UnitRecord::regeneration, 2},
    {Skill::supporter, &UnitRecord::supporter, 5},
    {Skill::industry, &UnitRecord::industry, 8},
    {Skill::economist, &UnitRecord::economist, 15},
    {Skill::slyDog, &UnitRecord::evade, 10},
}};

void takeAbilities(UnitRecord& unit, const UnitSpec& type, const UnitSpec& ownType) {
    Abilities abilities = type;
    abilities.crossRiver |= ownType.crossRiver;
    abilities.crossMountain |= ownType.crossMountain;
    abilities.showRadarEffect |= unit.showRadarEffect;
    if (!abilities.eliteTyp) abilities.eliteTyp = unit.eliteTyp;
    // Replaces only the Abilities part of the record. A spent torpedoSalvo comes back with it if
    // the type has one.
    static_cast<Abilities&>(unit) = std::move(abilities);
}

/// A type that hides starts hidden, once. Any other is in the open, unless it is the fog that hides it.
void settleHiding(const Battle& battle, UnitRecord& unit) {
    const bool underFog = unit.cell && battle.MapData[*unit.cell].fog != Fog::clear && !battle.isFriendly(unit.owner);
    // hpDone stands for a unit that was already set up, so this must run before
    // grantTankAndHitPoints sets it. After that a hiding type is left as it is, and one that was
    // uncovered does not vanish again here.
    if (!unit.hpDone) {
        unit.isInvisible = unit.invisible;
    } else if (!unit.invisible && !underFog) {
        unit.isInvisible = false;
    }
}

/// A carried unit has no second move, but keeps its own allowance for later.
void settleSecondMove(UnitRecord& unit, const UnitSpec& type, const UnitSpec& ownType) {
    unit.secondMove = 0;
    if (unit.scoutMoveDone) return;
    // If the own type has a scoutMove of 2 and the carrier has none, scoutMove becomes 2 while
    // secondMove stays 0.
    unit.scoutMove = type.scoutMove ? type.scoutMove : ownType.scoutMove;
    unit.secondMove = type.scoutMove.value_or(0);
}

// Clears what applySkills adds or sets. Without this, the regeneration from a doctor would grow by
// 2 at every derivation.
void forgetGeneral(UnitRecord& unit) {
    unit.additionalExp = 1;
    unit.evade = unit.supporter = unit.industry = unit.economist = unit.regeneration = 0;
    unit.preferedUnitTyp.reset();
    unit.universalTankCommander = unit.addAttackRadius = unit.autarkic = false;
}

void grantTankAndHitPoints(UnitRecord& unit, const UnitSpec& type, const UnitSpec& ownType) {
    unit.fuel = type.fuel;
    if (unit.startFuel) unit.fuel.current = static_cast<int>(std::floor(unit.fuel.store * *unit.startFuel));
    unit.hpOld = getUnitHp(ownType, unit.honor, UNITHP_MODIFY);
    // A startHp of 0.5 on 15 gives 8, with hpOld left at 15, so the unit starts damaged. At 1.5 on
    // 20 both become 30.
    unit.hp = static_cast<int>(std::ceil(unit.hpOld * unit.startHp));
    if (unit.startHp >= 1) unit.hpOld = unit.hp;
    unit.hpDone = true;
}

void grantMovement(const Battle& battle, UnitRecord& unit, const GeneralRecord& general) {
    unit.availableMovementPoints += getUnitBonus(unit.honor, &general, battle.carrier(unit)).movement;
    if (!general.skills.has(Skill::movement) || battle.ownType(unit).unit == UnitKind::building) return;
    unit.movePoints = kMovementSkillPoints;
    unit.availableMovementPoints += kMovementSkillPoints;
    unit.marks.insert(Skill::movement);
}

void applySkills(UnitRecord& unit, const Skills& skills) {
    for (const auto& [skill, ability] : kAbilitySkills) unit.*ability |= skills.has(skill);
    for (const SkillValue& row : kValueSkills) unit.*row.value += skills.has(row.skill) ? row.amount : 0;
    for (const Skill skill : kMarkedSkills) {
        // The movement mark belongs to grantMovement, which withholds it from buildings together
        // with the points.
        if (skill != Skill::movement && skills.has(skill)) unit.marks.insert(skill);
    }
    unit.autarkic = skills.has(Skill::autarkic);
    // professor outranks teacher; the two do not add up.
    unit.additionalExp = skills.has(Skill::professor) ? 1.15 : skills.has(Skill::teacher) ? 1.1 : 1;
    unit.universalTankCommander = skills.has(Skill::universalTankCommander);
    if (skills.has(Skill::preferedUnitTyp)) unit.preferedUnitTyp = skills.preferedType();

    if (skills.has(Skill::scoutMove) && !unit.scoutMoveDone) {
        unit.secondMove += skills.value(Skill::scoutMove);
        unit.scoutMove = unit.scoutMove.value_or(0) + skills.value(Skill::scoutMove);
    }
    if (skills.has(Skill::invisible)) {
        unit.isInvisible = unit.invisible = true;
        // A radius of 0 or above 4 becomes 4, while a 2 stays as it is.
        if (unit.hide == 0 || unit.hide > kStealthHideRadius) unit.hide = kStealthHideRadius;
    }
    // Once the 3 is in, the list has three entries, so it cannot be extended a second time.
    if (skills.has(Skill::attackRadius) && unit.attackRadius.size() == 2) {
        unit.attackRadius.push_back(3);
        unit.addAttackRadius = true;
    }
}

/// A general on his favourite type. Returns the promotions that this earns.
int applyPreference(UnitRecord& unit, const UnitSpec& ownType) {
    const bool preferred =
        unit.preferedUnitTyp == ownType.origin || (unit.universalTankCommander && ownType.typ == "tank");
    if (!preferred) return 0;
    unit.critical += kPreferredTypeCritical;
    // The critical bonus above is applied at each derivation, but the hit points and the promotion
    // come once.
    if (std::exchange(unit.preferedUnitDone, true)) return 0;
    addHitPoints(unit, kPreferredTypeHp);
    return 1;
}

void applyGeneral(Battle& battle, UnitRecord& unit, GeneralRecord& general) {
    if (!std::exchange(unit.generalDone, true)) {
        general.hp = getHp(general.level);
        addHitPoints(unit, general.hp);
    }
    if (!std::exchange(unit.generalSet, true)) grantMovement(battle, unit, general);
    applySkills(unit, general.skills);

    // Counted on every call, because applyPreference has to run for its critical bonus anyway, but
    // paid out once. A preferred type, leader and greatGeneral together make 1 + 1 + 2 = 4.
    int promotions = applyPreference(unit, battle.ownType(unit));
    if (general.skills.has(Skill::leader)) promotions += 1;
    if (general.skills.has(Skill::greatGeneral)) promotions += 2;
    if (std::exchange(unit.generalPromote, true)) return;
    for (; promotions > 0; --promotions) increaseHonor(battle, unit);
}

}  // namespace

void changeUnitData(Battle& battle, UnitRecord& unit, Derivation mode) {
    const UnitSpec type = changeUnitSkills(battle.catalogue, unit.transport, unit.owner);
    const UnitSpec& ownType = battle.ownType(unit);

    unit.visibilityRange = unit.reveal ? 0 : visibilityRangeOf(battle.catalogue.unitSpecs, type);
    takeAbilities(unit, type, ownType);
    settleHiding(battle, unit);
    settleSecondMove(unit, type, ownType);
    forgetGeneral(unit);
    // Has to come before the grant below, which sets hpDone. With init_general on a unit already
    // set up, the movement points it has are kept.
    if (mode == Derivation::change || !unit.hpDone) unit.availableMovementPoints = type.movePoints;
    if (!unit.hpDone) grantTankAndHitPoints(unit, type, ownType);

    if (mode != Derivation::init && battle.generalOf(unit) != nullptr) {
        applyGeneral(battle, unit, battle.generalSpecs.at(unit.general));
    }
}

void changeCarrier(Battle& battle, UnitRecord& unit, ArtId transport) {
    // Set first, since the derivation looks up the type by transport.
    unit.transport = transport;
    changeUnitData(battle, unit, Derivation::change);
}

}  // namespace tarkon
