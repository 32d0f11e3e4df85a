/*
 * Plays single blows, whole attacks, morale checks and bombing raids on tiny boards where each
 * plain unit deals a fixed damage, so results can be compared as exact numbers. definePlain writes
 * a unit type into the fixture's catalogue, and Duel sets two such units side by side. Tests
 * arrange types and stored units first, call start() to get the Battle, then adjust the live units
 * and run the rule.
 */
#include "rules/units/combat.hpp"

#include <functional>

#include <gmock/gmock.h>

#include "rules/battle/commands.hpp"
#include "rules/units/damage.hpp"
#include "rules/units/morale.hpp"
#include "rules/units/options.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {
namespace {

using Info = EventCheckInput::Info;
using testing::ElementsAre;

// Attacker and defender have a type each, so a case can change one side and leave the other alone.
constexpr ArtId kPlain = 900;
constexpr ArtId kPlainDefender = 901;
constexpr ArtId kPlainThird = 902;  ///< A gun or an escort beside the duel.

/// Leaves nothing to chance: 100 hit points, 20 damage against everything, no armour.
UnitSpec& definePlain(Skirmish& skirmish, ArtId artId = kPlain, UnitKind kind = UnitKind::soldier) {
    skirmish.catalogue.nation.at(kPlayer).durable.clear();
    constexpr StatRange kDamage{20, 20};
    // The 80 hit points given here become 100 on the unit in battle: the plain exchange below
    // costs 20 and leaves 80.
    UnitSpec type{.artId = artId,
                  .unit = kind,
                  .origin = artId,
                  .hp = 80,
                  .damageSoldier = kDamage,
                  .damageTank = kDamage,
                  .damageAir = kDamage,
                  .damageNaval = kDamage,
                  .damageBuilding = kDamage,
                  .attackRange = AttackRange::close,
                  .movePoints = 20};
    // The list names the distances a unit can strike at. A case that replaces 1 by 2 therefore
    // puts the neighbouring cell out of reach.
    type.attackRadius = {1};
    // Hands out the catalogue's own entry, so later changes to it count. Duel keeps two such
    // references while tests add a third type, so the container must not move its entries on
    // insertion.
    return skirmish.catalogue.unitSpecs[artId] = type;
}

/// Unit 1 on (2, 2) faces unit 2 on (3, 2).
struct Duel : Skirmish {
    // The Skirmish base is built before the members, so definePlain can already write to its
    // catalogue. The units added below get the ids 1 and 2 in this order, which the tests rely on.
    Duel() : Skirmish(5, 3), attacker(definePlain(*this)), defender(definePlain(*this, kPlainDefender)) {
        add(kPlain, kPlayer, {2, 2});
        add(kPlainDefender, kEnemy, {3, 2});
    }

    UnitSpec& attacker;
    UnitSpec& defender;
};

TEST(Damage, FollowsItsFactorsInOrder) {
    struct Case {
        const char* name;
        // Runs before start(), while units runs after it on the live records; an empty function is
        // skipped.
        std::function<void(Duel&)> types;
        std::function<void(UnitRecord& striker, UnitRecord& struck)> units;
        int damage;
    };
    const auto naval = [](Duel& duel) { duel.defender.unit = UnitKind::naval; };
    // Lost health weakens a blow without silencing it: 20 at full health, 18 at 75, 16 at 40 and
    // still 12 at 0.
    const Case cases[] = {
        {"plain", {}, {}, 20},
        {"75 % health", {}, [](auto& s, auto&) { s.hp = 75; }, 18},
        {"40 % health", {}, [](auto& s, auto&) { s.hp = 40; }, 16},
        {"no health", {}, [](auto& s, auto&) { s.hp = 0; }, 12},
        {"honor", {}, [](auto& s, auto&) { s.honor = 7; }, 22},
        {"armour",
         [](Duel& d) {
             d.defender.defend = {3, 3}, d.defender.tank = true;
         },
         {},
         15},
        {"pierced",
         [](Duel& d) {
             // The same armour as in the case before, where it cost 5 points; piercing brings back
             // the full 20.
             d.defender.defend = {3, 3}, d.defender.tank = d.attacker.armorPierce = true;
         },
         {},
         20},
        {"armour beyond the blow",
         [](Duel& d) {
             // Armour of 30 against a blow of 20 stops at no damage; the struck unit must not gain
             // health.
             d.defender.defend = {30, 30};
         },
         {},
         0},
        {"close, armour, critical, surrounded",
         [](Duel& d) {
             // critical is 100, so the result does not hang on a draw.
             d.defender.closeWeakness = true, d.defender.defend = {3, 3}, d.attacker.critical = 100;
         },
         [](auto&, auto& t) { t.status.moral = Moral::surrounded; }, 80},
        {"evaded, high against flanked",
         {},
         [](auto& s, auto& t) { t.evade = 100, s.status.moral = Moral::high, t.status.moral = Moral::flanked; },
         15},
        {"torpedo salvo", naval, [](auto& s, auto&) { s.torpedoSalvo = true; }, 50},
        {"depth charge",
         [&](Duel& d) { naval(d), d.defender.origin = unit_type::kSubmarine, d.attacker.depthCharge = 1.5; },
         {},
         30},
        {"bunker at a building fighter",
         [](Duel& d) { d.attacker.unit = UnitKind::building, d.defender.buildingFighter = true; },
         {},
         12},
        {"cover, and a weakness there",
         [](Duel& d) { d.catalogue.geography.at(4).attackBonus = -30, d.attacker.weakness = {"Land"}; },
         {},
         10},
        {"aircraft ignore cover",
         [](Duel& d) { d.catalogue.geography.at(4).attackBonus = -30, d.attacker.unit = UnitKind::air; },
         {},
         20},
    };
    for (const Case& test : cases) {
        // A fresh duel for each case keeps changed types and spent health out of the next one.
        Duel duel;
        if (test.types) test.types(duel);
        Battle& battle = duel.start();
        if (test.units) test.units(duel.unit(1), duel.unit(2));
        // The damage is read off as 100 - hp, so the struck unit has to start at exactly 100,
        // whatever its type or the case gave it.
        duel.unit(2).hp = 100;
        damageCalculation(battle, duel.unit(1), duel.unit(2), {});
        EXPECT_EQ(100 - duel.unit(2).hp, test.damage) << test.name;
        EXPECT_EQ(duel.unit(1).exp, test.damage) << test.name;
        // The salvo is used up by the blow; only the torpedo case sets it beforehand.
        EXPECT_FALSE(duel.unit(1).torpedoSalvo) << test.name;
    }
}

TEST(Morale, FallsWithEveryAxisThatIsHeldOnBothSides) {
    struct Case {
        std::vector<Cell> enemies;
        std::optional<Moral> imposed;
        Moral moral;
    };
    const std::vector<Cell> axis = {{2, 2}, {4, 2}};
    const std::vector<Cell> ring = {{2, 2}, {4, 2}, {2, 1}, {3, 1}, {2, 3}, {3, 3}};
    // The first three enemies surround nothing, as no two of them face each other across (3, 2).
    // An imposed flanked and one held axis add up to surrounded, yet under a full ring an imposed
    // flanked or normal stays as it is.
    const Case cases[] = {{{{2, 2}, {3, 1}, {3, 3}}, {}, Moral::normal},
                          {axis, {}, Moral::flanked},
                          {ring, {}, Moral::surrounded},
                          {axis, Moral::flanked, Moral::surrounded},
                          {ring, Moral::flanked, Moral::flanked},
                          {axis, Moral::high, Moral::flanked},
                          {ring, Moral::normal, Moral::normal}};
    for (const Case& test : cases) {
        Skirmish skirmish(5, 3);
        skirmish.add(kInfantry, kPlayer, {3, 2});
        for (const Cell cell : test.enemies) skirmish.add(kInfantry, kEnemy, cell);
        Battle& battle = skirmish.start();
        skirmish.unit(1).moralCounterStatus = test.imposed;
        skirmish.unit(1).moralCounter = test.imposed ? 2 : 0;
        checkUnitFlank(battle, skirmish.unit(1));
        // The cases have no names, so a failure prints the index. This needs test to be a
        // reference into the array, not a copy.
        EXPECT_EQ(skirmish.unit(1).status.moral, test.moral) << &test - cases;
    }
}

TEST(Attacks, AreAnsweredUnlessAnAbilityOrTheRangeForbidsIt) {
    struct Case {
        const char* name;
        std::function<void(Duel&)> arrange;
        int attackerHp;
        int defenderHp;
    };
    const auto guns = [](Duel& duel) {
        // The gun becomes unit 3 behind the defender. Its defence fire costs the attacker another
        // 20, which gives 60 instead of 80.
        definePlain(duel, kPlainThird).defenceFire = true;
        duel.add(kPlainThird, kEnemy, {4, 2});
    };
    // A defender that cannot reach the attacker brings no defence fire either, hence 100 despite
    // the gun. Sneaking avoids the gun but not the answer. A destroyed defender still strikes back
    // with 12, the blow of a unit without health, and an attacker killed by defence fire never
    // lands its own.
    const Case cases[] = {
        {"exchange", [](Duel&) {}, 80, 80},
        {"first strike", [](Duel& d) { d.attacker.firstStrike = true; }, 100, 80},
        {"out of the defender's reach", [&](Duel& d) { guns(d), d.defender.attackRadius = {2}; }, 100, 80},
        {"defence fire", guns, 60, 80},
        {"sneak", [&](Duel& d) { guns(d), d.attacker.sneak = true; }, 80, 80},
        {"the destroyed strike back", [](Duel& d) { d.record.unitData[2].startHp = 0.1; }, 88, 0},
        {"stopped by defence fire", [&](Duel& d) { guns(d), d.record.unitData[1].startHp = 0.1; }, 0, 100},
        {"self-destroying", [](Duel& d) { d.attacker.selfDestroy = true; }, 0, 80},
    };
    for (const Case& test : cases) {
        Duel duel;
        test.arrange(duel);
        Battle& battle = duel.start();
        ASSERT_TRUE(doAttackUnit(battle, 1, {3, 2})) << test.name;
        EXPECT_EQ(duel.unit(1).hp, test.attackerHp) << test.name;
        EXPECT_EQ(duel.unit(2).hp, test.defenderHp) << test.name;
        EXPECT_EQ(battle.unitAt({3, 2}) != nullptr, test.defenderHp > 0) << test.name;
        // A second attack is refused in each case, whether the attack is spent or one of the two
        // is gone.
        EXPECT_FALSE(doAttackUnit(battle, 1, {3, 2})) << test.name;
    }
}

TEST(Attacks, ReportOnceAfterTheirShowAtEverySpeed) {
    // Pairs the player's speed with the milliseconds until the report.
    for (const auto& [speed, delay] : {std::pair{0, 6600.0}, {2, 1687.5}, {4, 50.0}}) {
        Duel duel;
        duel.setup.settings.playerSpeed = speed;
        definePlain(duel, kPlainThird).defenceFire = true;
        duel.add(kPlainThird, kEnemy, {4, 2});
        duel.add(kPlainThird, kEnemy, {3, 1});
        Battle& battle = duel.start();
        const Millis start = battle.clock.now();
        std::vector<Millis> reports;
        // The callback holds reports and start by reference, so both must live until the clock is
        // drained. ElementsAre with a single value also proves that it is called just once,
        // despite two guns.
        attackUnit(battle, duel.unit(1), {3, 2}, {.bounce = true, .callBack = [&](const CallBackResult& result) {
                                                      EXPECT_EQ(result.errorString, "Attack troop-helper");
                                                      reports.push_back(battle.clock.now() - start);
                                                  }});
        battle.clock.drain();
        EXPECT_THAT(reports, ElementsAre(delay));
    }
}

TEST(Attacks, AnEscortTakesTheBlow) {
    Duel duel;
    duel.attacker.unit = duel.defender.unit = UnitKind::air;
    duel.attacker.flying = duel.attacker.airAttack = duel.defender.airProtected = true;
    definePlain(duel, kPlainThird, UnitKind::air).airProtect = true;
    duel.add(kPlainThird, kEnemy, {4, 2});
    ASSERT_TRUE(doAttackUnit(duel.start(), 1, {3, 2}));
    // The blow of 20 lands on the escort, unit 3, and the protected target keeps its full health.
    EXPECT_EQ(duel.unit(2).hp, 100);
    EXPECT_EQ(duel.unit(3).hp, 80);
}

TEST(Attacks, AKillIsReportedPromotesAndMayBeFollowedUp) {
    // The hooks below capture nothing, so the lists they fill have to be static.
    static std::vector<Info> reports;
    static std::vector<GeneralId> retreats;
    Duel duel;
    // repeatAttack allows the second attack below without a new turn; firstStrike keeps the
    // attacker unhurt.
    duel.attacker.repeatAttack = duel.attacker.firstStrike = true;
    duel.attacker.damageSoldier = {200, 200};
    duel.defender.tonnage = 900;
    duel.lead(duel.record.unitData[2]);
    duel.add(kPlain, kNeutral, {1, 2});
    Battle& battle = duel.start();
    battle.script = {[](Battle&, const EventCheckInput& input) { reports.push_back(input.info); },
                     [](Battle&, GeneralId general) { retreats.push_back(general); }};

    ASSERT_TRUE(doAttackUnit(battle, 1, {3, 2}));
    EXPECT_THAT(reports, ElementsAre(Info::destroyUnit, Info::tonnage));
    EXPECT_THAT(retreats, ElementsAre(1));
    EXPECT_EQ(duel.unit(1).honor, 2) << "one level, however much experience";
    // One step of honor lifts a plain unit from 100 to 108.
    EXPECT_EQ(duel.unit(1).hpOld, 108);

    ASSERT_TRUE(doAttackUnit(battle, 1, {1, 2}));
    // Attacking a neutral makes it an enemy in one direction only, so isEnemy depends on the order
    // of its arguments.
    EXPECT_TRUE(battle.isEnemy(kPlayer, kNeutral));
    EXPECT_FALSE(battle.isEnemy(kNeutral, kPlayer));
}

TEST(Bombing, WearsDownAnEnemysEmptyBuilding) {
    Skirmish skirmish(3, 3);
    definePlain(skirmish, kPlain, UnitKind::air).bombBuilding = true;
    // Without this armour the raid does the plain type's full damage to the building.
    skirmish.type(unit_type::kBuildingTarget).defend = {};
    skirmish.add(kPlain, kPlayer, {2, 2});
    skirmish.build(3, kEnemy, {3, 2});
    skirmish.build(3, kNeutral, {1, 2});
    skirmish.build(3, kEnemy, {2, 1}).hp = 0;
    Battle& battle = skirmish.start();
    // Only the enemy building that still has hit points is offered; the neutral one and the one at
    // 0 are not.
    ASSERT_EQ(attackOptions(battle, skirmish.unit(1)).size(), 1u);

    ASSERT_TRUE(doBombBuilding(battle, 1, {3, 2}));
    EXPECT_EQ((battle.MapData[{3, 2}].building.hp), 11);
    EXPECT_FALSE(doBombBuilding(battle, 1, {3, 2}));
    // The first raid used up the attack, so it is given back by hand to allow a second.
    skirmish.unit(1).attack = true;
    ASSERT_TRUE(doBombBuilding(battle, 1, {3, 2}));
    // Only 11 points were left, fewer than a blow of 20, and the building stops at 0 instead of
    // going below.
    EXPECT_EQ((battle.MapData[{3, 2}].building.hp), 0);
    EXPECT_EQ(skirmish.played<cue::Explosion>().size(), 1u);
    // The bomber must be the only unit left; a raid may leave nothing behind in unitData.
    EXPECT_EQ(battle.unitData.size(), 1u);
}

}  // namespace
}  // namespace tarkon::test
