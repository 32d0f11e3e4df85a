/*
 * Checks how a unit's values come about: model and price from the catalogue, hit points and honor,
 * bonuses from a general, and what placement and a change of carrier make of them. The first tests
 * call the calculations directly on small specs, while the later ones start a Skirmish and read
 * the unit that results. Types are adjusted before start(), since the units' values are derived
 * from them there. References from skirmish.unit() follow the live unit, so a value needed for
 * comparison is copied before the next step.
 */
#include <gmock/gmock.h>

#include "rules/battle/generals.hpp"
#include "rules/state/bonus.hpp"
#include "rules/units/derivation.hpp"
#include "rules/units/fuel.hpp"
#include "rules/units/general_career.hpp"
#include "rules/units/hiding.hpp"
#include "rules/units/honor.hpp"
#include "rules/units/placement.hpp"
#include "rules/units/unit_types.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;

/// Type 7, followed by 70, 71 and 72, one a year from 1936.
UnitSpecs modelChain() {
    UnitSpecs specs;
    const ArtId ids[] = {7, 70, 71, 72};
    for (int level = 0; level < 4; ++level) {
        specs[ids[level]] = {.artId = ids[level], .origin = 7, .upgradeLevel = level, .year = 1936.0 + level};
        // The last model gets no successor, which is what ends a walk along the chain.
        if (level < 3) specs[ids[level]].replace = ids[level + 1];
    }
    return specs;
}

TEST(UnitTypes, ModelsAreReachedWithinTheYearAndTheResearch) {
    UnitSpecs specs = modelChain();
    // Three steps are asked for, but 72 dates from 1939, so the walk stops at 71. Nine steps in
    // 1950 simply end at the last model.
    EXPECT_EQ(changeUnitScience(specs, 7, 3, 1938.5), 71);
    EXPECT_EQ(changeUnitScience(specs, 7, 9, 1950), 72);
    EXPECT_EQ(reverseUnitUpgrade(specs, 7, 72, 1937.5), 70);
    EXPECT_EQ(reverseUnitUpgrade(specs, 7, 72, 1936.5), 7);
    // No model is old enough for 1935, not even the first, and the type given comes back
    // unchanged.
    EXPECT_EQ(reverseUnitUpgrade(specs, 7, 72, 1935), 72);

    specs[71].available = 1;
    // Type 71 has no research entry of its own, only a link through available to type 1, which has
    // one. Without a date the answer stays at 70, even though 72 is listed; with 1938.5 it becomes
    // 71.
    const ResearchLevels research = {{70, 1}, {1, 3}, {72, 1}};
    EXPECT_EQ(checkMaxUnitUpgrade(specs, research, 7), 70);
    EXPECT_EQ(checkMaxUnitUpgrade(specs, research, 7, 1938.5), 71);
}

TEST(UnitTypes, PricesAndHitPointsRoundUpInFloatingPoint) {
    Catalogue catalogue = gameCatalogue();
    catalogue.nation.at(kPlayer).durable = catalogue.nation.at(kPlayer).massProduction = {UnitKind::tank};
    // The prices fit gold × 0.9 and material × 1.1, each rounded up to a multiple of 5, with
    // supply untouched. In floating point 50 × 1.1 lies a hair above 55 and so becomes 60, and 100
    // becomes 115 instead of 110, whereas 40 gives 44 and then 45. Tidier arithmetic would change
    // what players pay.
    const std::pair<Stock, Stock> prices[] = {
        {{50, 50, 3}, {45, 60, 3}}, {{60, 40, 0}, {55, 45, 0}}, {{0, 100, 0}, {0, 115, 0}}, {{0, 200, 0}, {0, 225, 0}}};
    for (const auto& [listed, paid] : prices) {
        catalogue.unitSpecs.at(kLightTank).ressources = listed;
        EXPECT_EQ(changeUnitSkills(catalogue, kLightTank, kPlayer).ressources, paid);
    }
    // The values fit 25 plus 2.5 for each honor above 1, rounded up: honor 4 gives 32.5 and so 33.
    // Honor 13 would be 55 on paper, but 56 is expected, so even a reordering of the sum can break
    // this.
    for (const auto& [honor, hp] : {std::pair{1, 25}, {4, 33}, {11, 50}, {13, 56}}) {
        EXPECT_EQ(getUnitHp({.hp = 20}, honor, UNITHP_MODIFY), hp);
    }
    std::vector<int> thresholds;
    for (int honor = 0; honor <= 10; ++honor) thresholds.push_back(experienceNeeded(honor));
    EXPECT_THAT(thresholds, ElementsAre(18, 25, 34, 47, 65, 90, 125, 172, 237, 328, 452));
}

TEST(Bonus, AGeneralsAttributesCountOnlyForWhatHeCommands) {
    const UnitSpec gun{.unit = UnitKind::tank, .damageSoldier = {3, 5}};
    GeneralRecord general{.soldier = 100, .air = 100, .movement = 100, .defend = 200};
    // The general does not command tanks yet, so his attributes add nothing and the 0.9 is due to
    // honor 3 alone. With tankCommander the same figure rises by 3.
    EXPECT_DOUBLE_EQ(getUnitBonus(3, &general, gun).damageSoldier, 0.9);

    general.skills.add(Skill::tankCommander);
    const UnitBonus bonus = getUnitBonus(3, &general, gun);
    EXPECT_DOUBLE_EQ(bonus.damageSoldier, 3.9);
    EXPECT_DOUBLE_EQ(bonus.damageAgainst(UnitKind::train), 2);
    EXPECT_EQ(bonus.damageAir, 0) << "the type cannot hurt aircraft";
    EXPECT_DOUBLE_EQ(bonus.movement, 4.5);
    EXPECT_DOUBLE_EQ(bonus.defend, 3);
    // Both ends are cut down to whole numbers: 4.5 becomes 4 and 6.5 becomes 6.
    EXPECT_EQ(withBonus({3, 5}, 1.5), (StatRange{4, 6}));
}

TEST(Derivation, GrantsOnceWhatIsOnceAndKeepsTheRestThroughAChangeOfCarrier) {
    Skirmish skirmish(3, 1);
    skirmish.type(kInfantry).hp = 20;
    skirmish.type(kInfantry).critical = 0;
    GeneralRecord& general = skirmish.lead(skirmish.add(kInfantry, kPlayer, {1, 1}));
    for (const Skill skill : {Skill::leader, Skill::movement, Skill::teacher, Skill::professor, Skill::gunner}) {
        general.skills.add(skill);
    }
    general.skills.addPreferedType(kInfantry);
    Battle& battle = skirmish.start();
    UnitRecord& unit = skirmish.unit(1);
    EXPECT_EQ(unit.honor, 3);
    // The leading 25 is what a type with 20 hit points has at honor 1; the remaining terms are
    // what this general and his skills add.
    EXPECT_EQ(unit.hp, 25 + getHp(1) + 15 + 2 * 2);
    EXPECT_EQ(unit.availableMovementPoints, battle.spec(kInfantry).movePoints + 2);
    EXPECT_EQ(unit.additionalExp, 1.15);
    EXPECT_TRUE(skirmish.played<cue::OpenFieldMenu>().empty());

    // A copy, because unit refers to the live record that the two changes of carrier rewrite.
    UnitRecord expected = unit;
    changeCarrier(battle, unit, unit_type::kLorry);
    changeCarrier(battle, unit, kInfantry);
    // The two extra movement points are granted once, at the start, and do not come back with the
    // old carrier. Everything else must survive the round trip, including the critical value of 10
    // on a type that has 0.
    expected.availableMovementPoints -= 2;
    EXPECT_EQ(unit.critical, 10);
    EXPECT_TRUE(unit == expected);
}

TEST(Derivation, SkillsReshapeReachAndHiding) {
    struct Case {
        std::vector<int> radius;
        int hide;
        std::vector<int> longer;
        int stealth;
    };
    // The reach skill adds 3 to {1, 2} but leaves {1} and {1, 2, 3} as they are. The hiding skill
    // brings 6 down to 4 and gives 4 where the type has 0, while a type that already has 3 keeps
    // it.
    for (const Case& test : {Case{{1, 2}, 6, {1, 2, 3}, 4}, Case{{1}, 0, {1}, 4}, Case{{1, 2, 3}, 3, {1, 2, 3}, 3}}) {
        Skirmish skirmish(1, 1);
        skirmish.type(kHowitzer).attackRadius = test.radius;
        skirmish.type(kHowitzer).hide = test.hide;
        skirmish.lead(skirmish.add(kHowitzer, kPlayer, {1, 1})).skills = {
            {{Skill::attackRadius, 1}, {Skill::invisible, 1}}};
        const Battle& battle = skirmish.start();
        EXPECT_EQ(skirmish.unit(1).attackRadius, test.longer);
        EXPECT_EQ(skirmish.unit(1).hide, test.stealth);
        EXPECT_EQ(presenceOf(battle, skirmish.unit(1)), Presence::faint);
    }
}

TEST(Derivation, AChangeOfCarrierDoesNotLiftTheFog) {
    Skirmish skirmish(3, 1);
    skirmish.setup.settings.FOW = true;
    skirmish.add(kInfantry, kEnemy, {2, 1});
    Battle& battle = skirmish.start();
    changeCarrier(battle, skirmish.unit(1), unit_type::kLorry);
    // Under fog the enemy starts out unseen, and deriving its values again for the lorry must not
    // reset that.
    EXPECT_TRUE(skirmish.unit(1).isInvisible);
}

TEST(Placement, GivesResearchHonorToThePlayerOnlyAndShipsToThoseAtSea) {
    Skirmish skirmish({". . . ~ ~"});
    skirmish.setup.settings.research = {{kInfantry, 12}, {kArmouredCar, 0}};
    Battle& battle = skirmish.start();
    // Research of 12 lifts honor 3 to 13 and not to 15. The enemy's infantry of the same honor
    // gets only 4, as the research belongs to the player.
    EXPECT_EQ(createNewUnit(battle, {.artId = kInfantry, .cell = {1, 1}, .honor = 3})->honor, 13);
    EXPECT_EQ(createNewUnit(battle, {.artId = kInfantry, .cell = {2, 1}, .owner = kEnemy, .honor = 3})->honor, 4);
    EXPECT_EQ(createNewUnit(battle, {.artId = kInfantry, .cell = {2, 1}}), nullptr);
    EXPECT_EQ(createNewUnit(battle, {.artId = kArmouredCar, .cell = {3, 1}, .honor = 2})->honor, 2);

    const UnitRecord* afloat = createNewUnit(battle, {.artId = kLightTank, .cell = {4, 1}});
    // The refused unit on the taken cell {2, 1} used up no id, so this is the fourth. At sea the
    // tank is put on a ship but is fuelled by its own type's store.
    EXPECT_EQ(afloat->unitId, 4);
    EXPECT_EQ(afloat->transport, unit_type::kShip);
    EXPECT_EQ(afloat->fuel.current, battle.spec(kLightTank).fuel.store);
    EXPECT_FALSE(afloat->move);
}

TEST(Placement, LeavesOutStoredUnitsThatCollideOrAreNotMeantForThePlayer) {
    Skirmish skirmish(4, 1);
    skirmish.add(kInfantry, kPlayer, {2, 1}).upgrade = 9;
    // A randomX of {1, 1} leaves a single outcome, which moves this unit from x 1 onto cell {2,
    // 1}, where unit 1 already stands.
    skirmish.add(kInfantry, kEnemy, {1, 1}).randomX = {1, 1};
    skirmish.add(kInfantry, kEnemy, {4, 1}).showPlayerNation = {kPlayer};
    const Battle& battle = skirmish.start();
    EXPECT_EQ(skirmish.unit(1).artId, changeUnitScience(battle.catalogue.unitSpecs, kInfantry, 9, 1939.09));
    EXPECT_EQ(battle.unitAt({2, 1}), &skirmish.unit(1));
    // Units left out stay in the data under their ids, neither alive nor on a cell.
    for (const UnitId id : {2, 3}) EXPECT_TRUE(!skirmish.unit(id).alive() && !skirmish.unit(id).cell) << id;
}

TEST(Fuel, TheGaugeWarnsAtThreeMovesAndAtOne) {
    Skirmish skirmish(1, 1);
    skirmish.type(kLightTank).fuel = {.store = 40, .current = 40, .cost = 4};
    skirmish.add(kLightTank, kPlayer, {1, 1}).startFuel = 0.33;
    const Battle& battle = skirmish.start();
    UnitRecord& tank = skirmish.unit(1);
    // 40 × 0.33 = 13.2 is cut to 13. At a cost of 4 that is just over three moves, so the gauge
    // stays hidden until 12 and turns critical at 4, the last move.
    EXPECT_EQ(tank.fuel.current, 13);
    for (const auto& [fuel, gauge] :
         {std::pair{13, FuelGauge::hidden}, {12, FuelGauge::low}, {5, FuelGauge::low}, {4, FuelGauge::critical}}) {
        tank.fuel.current = fuel;
        EXPECT_EQ(checkUnitSupply(battle, tank), gauge) << fuel;
    }
    tank.autarkic = true;
    EXPECT_EQ(getFuelCost(battle, tank), 3);
}

TEST(Generals, AreBroughtInWithinTheLimitOncePerPersonAndOnTheirOwnSide) {
    Skirmish skirmish(4, 1);
    skirmish.record.config.mapMaxAmountGeneral = 1;
    skirmish.add(kInfantry, kPlayer, {1, 1});
    skirmish.add(kInfantry, kPlayer, {2, 1});
    skirmish.lead(skirmish.add(kInfantry, kEnemy, {4, 1})).originId = 50;
    // Occupies key 19, so that the next general brought in must get 20.
    skirmish.record.generalSpecs[19] = {};
    Battle& battle = skirmish.start();
    const UnitRecord& unit = skirmish.unit(1);
    EXPECT_EQ(generalFit(battle, unit, {.originId = 50, .nation = UnitAssets::allied}), GeneralFit::inUse);
    EXPECT_EQ(generalFit(battle, unit, {.originId = 8, .nation = UnitAssets::allied}), GeneralFit::wrongFaction);

    const int hp = unit.hp;
    ASSERT_TRUE(addGeneral(battle, 1, {.originId = 8, .level = 9}, 4));
    EXPECT_EQ(unit.general, 20);
    EXPECT_EQ(battle.generalOf(unit)->playerGeneralId, 4);
    // Person 9 is not in use anywhere, so it is the limit of one general that refuses him.
    EXPECT_FALSE(addGeneral(battle, 2, {.originId = 9}, 5));
    setGeneralLevel(battle, 1, 10);
    EXPECT_EQ(unit.hp, hp + 30);
    EXPECT_EQ(unit.hpOld, unit.hp);
}

}  // namespace
}  // namespace tarkon::test
