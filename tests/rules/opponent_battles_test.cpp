/*
 * Lets the computer play whole rounds and checks what it achieves, not which single decisions it
 * takes. The first tests give it one task on a small map, such as taking, defending or landing,
 * and allow a limited number of rounds. The last ones play generated wars, check the state after
 * each round and reduce the final record to a digest, so that any change in play shows as a
 * different digest. Units are named by the order in which they were added.
 */
#include <gtest/gtest.h>

#include "base/json.hpp"
#include "rules/units/fuel.hpp"
#include "scenario/digest.hpp"
#include "scenario/record_check.hpp"
#include "support/generated_battle.hpp"

namespace tarkon::test {
namespace {

constexpr BuildingId kTown = 3;
constexpr BuildingId kArmsWorks = 11;
constexpr BuildingId kAirfield = 17;

/// Plays until `done` holds at the start of a turn. False when it has not after so many rounds.
template <class Test>
bool within(int rounds, Skirmish& skirmish, Test done) {
    // The condition is tested before each round, so a battle that already meets it plays none. The
    // test after the loop still counts success in the very last round.
    for (; rounds > 0 && !done(); --rounds) skirmish.playRound();
    return done();
}

TEST(OpponentBattles, TakesAnOpenCity) {
    Skirmish skirmish({". . . . . f . . . . . . . .", ". c . . . f . . h . . . . .", ". . . . . . . . h . . . . ."});
    skirmish.ownFrom(kEnemy, 8);
    skirmish.build(kTown, kPlayer, {2, 2});
    skirmish.add(kInfantry, kEnemy, {13, 2});
    Battle& battle = skirmish.start();

    // The city is eleven columns away. Since walking takes four rounds, success within three
    // proves that the infantry used a transport.
    EXPECT_TRUE(within(3, skirmish, [&] { return battle.MapData[{2, 2}].owner == kEnemy; })) << "on foot it takes 4";
    // A unit that travels by its own means has its own type as transport, so this checks that it
    // has got off again.
    EXPECT_EQ(skirmish.unit(1).transport, kInfantry);
}

TEST(OpponentBattles, DefendsAThreatenedCity) {
    Skirmish skirmish({". . . . . . . . . . . .", ". . . . . . . c . . . .", ". . . . . . . . . . . ."});
    skirmish.ownFrom(kEnemy, 6);
    // Without recruits, unit 1 remains the only defender, and the checks on its cell say something
    // about the defence.
    skirmish.build(kTown, kEnemy, {8, 2}).recruit = false;
    skirmish.record.nations[kEnemy].KI = Personality::passive;
    skirmish.add(kInfantry, kEnemy, {10, 2});
    skirmish.add(kInfantry, kPlayer, {3, 2});
    skirmish.start();

    for (int round = 0; round < 3; ++round) {
        skirmish.playRound();
        // Holds from the first round on: the unit enters the city at once and then stays, although
        // the attacker is still at a distance.
        EXPECT_EQ(skirmish.unit(1).cell, (Cell{8, 2}));
    }

    // Saves the running battle, moves the attacker next to the city in the record and starts again
    // from it. This brings the attacker to the walls without depending on how the player's side
    // moves.
    skirmish.record = recordOf(*skirmish.battle, SaveKind::midTurn);
    skirmish.record.unitData.at(2).cell = {7, 2};
    skirmish.start();
    skirmish.playRound();
    EXPECT_EQ(skirmish.unit(1).cell, (Cell{8, 2}));
    EXPECT_LT(skirmish.unit(2).hp, skirmish.unit(2).hpOld) << "it fights from behind its walls";
}

TEST(OpponentBattles, LandsAcrossWater) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "against a garrison" : "unopposed");
        Skirmish skirmish(
            {". . . . . ~ ~ ~ ~ ~ ~ . . .", ". c . . . ~ ~ ~ ~ ~ p . . .", ". . . . . ~ ~ ~ ~ ~ ~ . . ."});
        skirmish.ownFrom(kEnemy, 9);
        skirmish.build(kTown, kPlayer, {2, 2});
        skirmish.record.nations[kEnemy].KI = Personality::aggressive;
        skirmish.add(kLightTank, kEnemy, {14, 1});
        skirmish.add(kInfantry, kEnemy, {14, 3});
        // Added last so that the tank stays unit 1. Half strength lets the landing force win
        // within the rounds allowed.
        if (held) skirmish.add(kInfantry, kPlayer, {2, 2}).startHp = 0.5;
        Battle& battle = skirmish.start();

        EXPECT_TRUE(within(2, skirmish, [&] { return skirmish.unit(1).transport == unit_type::kShip; }));
        // Asks for the city and not for unit 1, because either of the two units may take it. These
        // eight rounds come on top of those spent embarking.
        EXPECT_TRUE(within(8, skirmish, [&] { return battle.MapData[{2, 2}].owner == kEnemy; }));
        // Whoever stands in the city must have left its ship or other transport.
        EXPECT_FALSE(battle.unitAt({2, 2})->carried());
    }
}

TEST(OpponentBattles, KeepsItsAircraftFuelled) {
    Skirmish skirmish(20, 3);
    skirmish.add(kInfantry, kPlayer, {1, 1});
    UnitRecord& fighter = skirmish.add(kFighter, kEnemy, {20, 3});
    fighter.order = {.art = OrderArt::patrol, .target = Cell{14, 3}, .origin = Cell{20, 3}};
    skirmish.record.nations[kEnemy].KI = Personality::passive;
    Battle& battle = skirmish.start();
    const int tank = skirmish.unit(2).fuel.store;
    const int cost = getFuelCost(battle, skirmish.unit(2));

    constexpr int kRounds = 19;
    // Guards the test itself: 19 rounds must use more than one full tank, or the fighter could
    // pass without ever refuelling.
    ASSERT_GT(kRounds * cost, tank);
    for (int round = 0; round < kRounds; ++round) {
        const auto before = skirmish.unit(2).cell;
        skirmish.playRound();
        // A patrol that stops for a single round fails here, so refuelling must not cost the
        // fighter its move.
        ASSERT_NE(skirmish.unit(2).cell, before) << "round " << round;
    }
    // The nation starts with 100 supply and each one spent becomes one unit of fuel. This holds
    // only while nothing else adds to or draws on that stock.
    const int bought = 100 - battle.nation(kEnemy).stock.supply;
    EXPECT_EQ(skirmish.unit(2).fuel.current, tank + bought - kRounds * cost);
}

TEST(OpponentBattles, BuildsWhatItLacks) {
    struct Case {
        const char* facing;
        ArtId threat;
        ArtId own;
        const char* recruit;
    };
    const Case cases[] = {{"tanks", kLightTank, kInfantry, "tank"},
                          {"soldiers", kInfantry, kLightTank, "artillery"},
                          {"fighters", kFighter, kBomber, "airfighter"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.facing);
        Skirmish skirmish(40, 3);
        skirmish.build(kArmsWorks, kEnemy, {38, 1});
        skirmish.build(kAirfield, kEnemy, {40, 3});
        // Money for a single recruit forces a choice, and that choice is what the test reads.
        skirmish.record.nations[kEnemy].stock = {160, 100, 500};  // enough for one recruit
        for (int y = 1; y <= 3; ++y) {
            skirmish.add(test.threat, kPlayer, {test.threat == kFighter ? 35 : 1, y});
            // Each pass adds one threat and one own unit, so these six take the numbers 1 to 6 and
            // the recruit becomes unit 7. The own units cannot move, which keeps the two sides
            // apart.
            skirmish.add(test.own, kEnemy, {30, y}).immobile = true;
        }
        Battle& battle = skirmish.start();
        skirmish.playRound();

        ASSERT_EQ(battle.nation(kEnemy).lastBuild.size(), 1);
        EXPECT_EQ(battle.ownType(skirmish.unit(7)).typ, test.recruit);
    }
}

// Checks the rules that must hold between rounds, whatever was played: fuel and stocks are never
// negative, map and units agree on who stands where, and the battle can be saved as a valid
// record.
void expectSound(const Battle& battle) {
    for (const auto& [id, unit] : battle.unitData) {
        EXPECT_GE(unit.fuel.current, 0) << id;
        // A unit without a cell is not on the map, so only its fuel can be checked.
        if (!unit.cell) continue;
        const HexField& field = battle.MapData[*unit.cell];
        // The carrier decides where a unit may stand: infantry aboard a ship must be on water, and
        // aircraft may be over anything.
        const UnitKind kind = battle.carrier(unit).unit;
        EXPECT_EQ(field.unit, id);
        EXPECT_FALSE(field.blocked()) << id;
        EXPECT_TRUE(kind == UnitKind::air || field.terrain->water == (kind == UnitKind::naval)) << id;
    }
    for (const auto& [id, nation] : battle.data.nations) EXPECT_TRUE(nation.stock.covers({})) << id;
    EXPECT_TRUE(checkRecord(recordOf(battle, SaveKind::turnStart), battle.catalogue).empty());
}

/// Or at the end of the battle, should that come first.
std::string digestAfterTenRounds(std::uint64_t seed, bool reloading) {
    // The whole battle has to follow from the seed, or two runs could not be compared by digest.
    Skirmish war = generatedBattle({.mapSizeX = 24, .mapSizeY = 20, .nations = 6, .units = 50, .seed = seed});
    war.start();
    for (int round = 1; round <= 10 && war.battle->phase != Phase::over; ++round) {
        if (reloading) {
            // The random generator is carried over separately from the record. Without this line
            // the reloaded battle would draw other numbers and drift away from the uninterrupted
            // one. Both values must be read before start replaces the battle.
            war.setup.random = war.battle->random;
            // Goes through the JSON text and not just the record in memory, so a field lost in
            // writing or reading also shows in the digest.
            war.record = json::parse<ScenarioRecord>(json::dump(recordOf(*war.battle, SaveKind::midTurn))).value();
            war.start();
        }
        war.playRound();
        // A round may end with the player's turn or with the end of the battle, but never in the
        // middle of the computer's turn.
        EXPECT_NE(war.battle->phase, Phase::computer) << "round " << round;
        expectSound(*war.battle);
    }
    return digestOf(recordOf(*war.battle, SaveKind::midTurn));
}

/// A refactoring leaves these digests alone. A deliberate change of a rule, the catalogue or the saved form moves them:
/// enter the new ones in the same commit.
TEST(OpponentBattles, GoAsTheyAlwaysHave) {
    const std::pair<std::uint64_t, const char*> digests[] = {
        {1, "cc0d4b05ec801174"}, {2, "41045aa57e091358"}, {3, "a39b08c6d847a2b3"}};
    for (const auto& [seed, digest] : digests) EXPECT_EQ(digestAfterTenRounds(seed, false), digest) << "seed " << seed;
}

TEST(OpponentBattles, GoOnAlikeAfterEveryReload) {
    // Anything that influences play but is missing from the saved form makes the two digests
    // differ. No fixed digest is needed, so a deliberate change of the rules does not touch this
    // test.
    for (const std::uint64_t seed : {4, 5})
        EXPECT_EQ(digestAfterTenRounds(seed, true), digestAfterTenRounds(seed, false));
}

}  // namespace
}  // namespace tarkon::test
