/*
 * Checks what a player may buy and what reaches a versus battle, against a small catalogue made
 * for the purpose. The research and headquarters tests set funds and levels, then compare each
 * check or purchase with its price, limit or error. The versus tests share a fixture that holds
 * one player and the catalogue: slot purchases change that player step by step, so their order
 * matters. The last two tests build battle parameters from both armies and check how units,
 * generals and numbers are matched to the map and kept within bounds.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "profile/headquarters.hpp"
#include "profile/research.hpp"
#include "profile/versus_army.hpp"
#include "rules/units/general_career.hpp"

namespace tarkon {
namespace {

using testing::ElementsAre;

/// A tank chain 10, 201, 202 of 1936, 1938 and 1941; 11, which needs 10; and what the screens leave out.
UnitSpecs smallCatalogue() {
    UnitSpecs specs;
    // Returns a reference to the entry so that a caller can change one more member. A type that is
    // its own origin is the basic model at upgradeLevel 0; others get their id less 200, so 202
    // gives 2. A further chain therefore needs model ids above 200, or its levels turn out wrong.
    const auto add = [&specs](ArtId artId, ArtId origin, double year) -> UnitSpec& {
        UnitSpec& spec = specs[artId];
        spec.artId = artId;
        spec.origin = origin;
        spec.year = year;
        spec.basic = artId == origin;
        spec.upgradeLevel = artId == origin ? 0 : artId.value() - 200;
        spec.level = 9;
        spec.alliance = {2};
        return spec;
    };
    add(10, 10, 1936).replace = 201;
    add(201, 10, 1938).replace = 202;
    add(202, 10, 1941);
    add(11, 11, 1939.05).science = {10};
    add(12, 12, 1940);
    add(13, 13, 1936).alliance = {4};
    add(14, 14, 1936).researchBlock = true;
    add(1000, 1000, 1936);
    add(5001, 5001, 1942).elite = true;
    return specs;
}

TEST(Research, TabsListWhatThePlayersNationHasInThePlayersYear) {
    const UnitSpecs specs = smallCatalogue();
    PlayerBasic basic;
    // 201 and 202 are missing because only the basic model of a chain is listed, 12 because 1940
    // is after the player's year, and 13 because it belongs to another alliance. 14 is listed
    // although its research is blocked.
    EXPECT_THAT(listedTypes(basic, specs, Facility::factory), ElementsAre(10, 11, 14));
    EXPECT_THAT(listedTypes(basic, specs, Facility::elite), ElementsAre());
    // An elite type appears once it is researched, even though its year, 1942, lies ahead.
    basic.research[5001] = 1;
    EXPECT_THAT(listedTypes(basic, specs, Facility::elite), ElementsAre(5001));
}

TEST(Research, ATypeIsOpenOnlyWhereTheScreenShowsAnUnlockedButton) {
    struct Case {
        ResearchLevels research;
        ArtId artId;
        bool open;
    };
    const UnitSpecs specs = smallCatalogue();
    // 10 is open until it is researched. 11 needs 10 at level 1, while the successor 201 needs it
    // at level 3, so level 2 is still too low. 202 stays shut even with 201 at level 3, as its
    // year is 1941. An id outside the catalogue, such as 77, is refused like the rest.
    for (const Case& test : std::vector<Case>{{{}, 10, true},
                                              {{{10, 1}}, 10, false},
                                              {{}, 11, false},
                                              {{{10, 1}}, 11, true},
                                              {{}, 201, false},
                                              {{{10, 2}}, 201, false},
                                              {{{10, 3}}, 201, true},
                                              {{{10, 3}, {201, 3}}, 202, false},
                                              {{}, 12, false},
                                              {{}, 13, false},
                                              {{}, 14, false},
                                              {{}, 1000, false},
                                              {{}, 5001, false},
                                              {{}, 77, false}}) {
        PlayerBasic basic;
        basic.research = test.research;
        EXPECT_EQ(checkResearch(basic, specs, test.artId).has_value(), test.open)
            << test.artId << " with " << testing::PrintToString(test.research);
    }
}

TEST(Research, TrainingTakesATokenOrThePriceUpToLevelEleven) {
    const UnitSpecs specs = smallCatalogue();
    PlayerBasic basic;
    // Exactly the price of researching 10, so the balances drop to 0 and the next training can
    // only be paid with the token.
    basic.coins = 25;
    basic.science = 45;
    basic.freeTrain = 1;
    EXPECT_FALSE(trainUnit(basic, specs, 10));
    ASSERT_TRUE(researchUnit(basic, specs, 10));
    // Research leaves the training token alone.
    EXPECT_EQ(std::tie(basic.coins, basic.science, basic.freeTrain), std::tuple(0, 0, 1));
    // The token pays for this step; the second attempt finds neither token nor funds.
    ASSERT_TRUE(trainUnit(basic, specs, 10));
    EXPECT_EQ(trainUnit(basic, specs, 10).error(), kNotEnoughFunds);

    basic.research[10] = 10;
    EXPECT_EQ(unitTrainingPrice(basic, 10), (Price{.coins = 70, .science = 90}));
    // The first call takes a token and lifts the unit from 10 to 11. The second is refused at the
    // limit and must not use up the other token.
    basic.freeTrain = 2;
    EXPECT_TRUE(trainUnit(basic, specs, 10));
    EXPECT_FALSE(trainUnit(basic, specs, 10));
    EXPECT_EQ(basic.freeTrain, 1);
}

/// Runs the purchase on the player's profile, as the server does.
Result<> improve(PlayerData& player, int generalId, GeneralImprovement improvement) {
    // A fresh generator with a fixed seed on each call makes the same purchase on the same player
    // give the same outcome.
    Random random(7);
    switch (improvement) {
        case GeneralImprovement::promotion: return promoteGeneral(player, generalId);
        // Training returns a value that the other purchases lack; it is dropped here so that all
        // four share one result type.
        case GeneralImprovement::training: return trainGeneral(player, generalId, random).map([](auto) {});
        case GeneralImprovement::skill: return teachGeneral(player, generalId, random);
        case GeneralImprovement::graduation: return graduateGeneral(player, generalId);
    }
    return {};
}

TEST(Headquarters, EachCheckSaysWhatItsPurchaseWouldSayAlongACareer) {
    PlayerData player;
    // Generals are numbered from 1: id 1 below is userGeneral[0], and id 2 does not exist.
    player.userGeneral.resize(1);
    GeneralSpecs npcGeneral;
    npcGeneral[4].id = 4;
    npcGeneral[4].available = true;
    // The round without funds compares the refusals for lack of money, the rich one those at the
    // limits.
    for (const int funds : {0, 1'000'000}) {
        player.basic.coins = player.basic.exp = player.basic.medals = funds;
        EXPECT_EQ(checkHire(player, npcGeneral, 4).has_value(), funds > 0);
        // 5 is not in the catalogue, so no amount of money helps.
        EXPECT_FALSE(checkHire(player, npcGeneral, 5));
        // Each improvement in turn until its limit, then the next; graduation lifts the limits of the others.
        for (int round = 0; round < 3; ++round) {
            for (const GeneralImprovement improvement : {GeneralImprovement::promotion, GeneralImprovement::training,
                                                         GeneralImprovement::skill, GeneralImprovement::graduation}) {
                for (int step = 0; step < 100; ++step) {
                    const Result<> check = checkImprovement(player, 1, improvement);
                    // The purchase runs on a copy, so check and purchase judge the same state, and
                    // a refused purchase leaves no trace on the player.
                    PlayerData copy = player;
                    const Result<> bought = improve(copy, 1, improvement);
                    ASSERT_EQ(check.has_value(), bought.has_value()) << "improvement " << static_cast<int>(improvement);
                    if (!bought) {
                        // The texts have to agree too, since the check is what explains a refusal
                        // before anything is bought.
                        EXPECT_EQ(check.error(), bought.error());
                        break;
                    }
                    player = copy;
                }
            }
        }
        EXPECT_EQ(checkImprovement(player, 2, GeneralImprovement::promotion).error(), "There is no such general");
    }
    // Without this the test could pass with nothing but matching refusals.
    EXPECT_GT(player.userGeneral[0].edition, 1) << "the career went beyond its first limits";
}

// A player with ample prestige, one general and a single ground slot, so that refusals in the
// tests come from rules and not from a lack of funds.
class VersusArmy : public testing::Test {
protected:
    VersusArmy() {
        player.basic.research = {{10, 3}, {201, 3}, {202, 1}, {11, 1}, {14, 1}, {1000, 1}};
        player.basic.prestige = 100'000;
        player.userGeneral.resize(1);
        player.versus.ground = {{.unit = 14}};
    }

    // Passes value both as the unit and as the general, so one helper serves every kind of
    // purchase. On success it changes the player and returns the price, which is 0 for swapping in
    // a unit.
    Result<int> act(int slotId, SlotTyp typ, int value = 0) {
        return upgradeSlot(player, specs, {SlotGroup::ground, slotId, typ, value, value});
    }

    const UnitSpecs specs = smallCatalogue();
    PlayerData player;
};

TEST_F(VersusArmy, ScienceDecidesWhichModelASlotIsOffered) {
    EXPECT_FALSE(act(1, SlotTyp::unit, 11));
    EXPECT_FALSE(act(1, SlotTyp::unit, 201));
    EXPECT_FALSE(act(1, SlotTyp::unit, 1000));
    // Science 4 is enough for 201 but not yet for 202.
    player.versus.ground[0].science = 4;
    EXPECT_FALSE(act(1, SlotTyp::unit, 202));
    EXPECT_EQ(act(1, SlotTyp::unit, 201), 0);

    // Slot 1 gave up 14 for 201 just above, so the new slot can start with 14. Type 10 is refused
    // there because 201 in slot 1 comes from the same chain.
    EXPECT_EQ(act(2, SlotTyp::slot), 300);
    EXPECT_EQ(player.versus.ground[1].unit, 14);
    EXPECT_FALSE(act(2, SlotTyp::unit, 10)) << "its chain is in use";
}

TEST_F(VersusArmy, SlotsLevelsAndGeneralsHaveTheirLimits) {
    // Five steps exhaust the levels; the sixth is refused although the 1305 spent so far leaves
    // plenty of prestige.
    for (const int price : {85, 135, 210, 335, 540}) EXPECT_EQ(act(1, SlotTyp::level), price);
    EXPECT_FALSE(act(1, SlotTyp::level));
    // Buys until the first refusal, which has to come at science 7.
    while (act(1, SlotTyp::science)) {
    }
    EXPECT_EQ(player.versus.ground[0].science, 7);

    // Slots open in order: the third cannot come before the second, and a slot that is not open
    // yet cannot be raised.
    EXPECT_FALSE(act(3, SlotTyp::slot));
    EXPECT_FALSE(act(2, SlotTyp::level));
    EXPECT_TRUE(act(2, SlotTyp::slot));
    EXPECT_EQ(act(3, SlotTyp::slot), 715);
    // The new slot comes filled with a type, not empty.
    EXPECT_NE(player.versus.ground[2].unit, 0);
    EXPECT_FALSE(act(4, SlotTyp::slot));

    // The player has one general, so 2 does not exist. General 1 can serve in one slot at a time:
    // slot 2 gets him only after slot 1 has been set to 0.
    EXPECT_FALSE(act(1, SlotTyp::general, 2));
    EXPECT_TRUE(act(1, SlotTyp::general, 1));
    EXPECT_FALSE(act(2, SlotTyp::general, 1));
    EXPECT_TRUE(act(1, SlotTyp::general, 0));
    EXPECT_TRUE(act(2, SlotTyp::general, 1));
}

/// A versus map with three start cells for each side's ground units and none for the rest.
ScenarioRecord versusMap() {
    ScenarioRecord map;
    map.nations[2].enemies = {31};
    map.nations[31].enemies = {2};
    const std::vector<Cell> cells = {{3, 4}, {3, 3}, {3, 2}};
    // The first entry holds the player's cells, the second the opponent's. Air and water stay
    // empty, which the tests below use to see whole branches left out.
    map.startPosition = {{.ground = cells}, {.ground = cells}};
    return map;
}

GeneralRecord generalNamed(const char* name) {
    GeneralRecord general;
    general.name = name;
    return general;
}

TEST_F(VersusArmy, BothArmiesNameTheirGeneralsInOneListThePlayersFirst) {
    player.userGeneral = {generalNamed("a"), generalNamed("b"), generalNamed("c")};
    player.versus.ground = {{.unit = 10}, {.unit = 11, .general = 3}, {.unit = 201}};
    player.versus.air = {{.unit = 10, .general = 1}};
    Opponent opponent;
    opponent.generalData = {{5, generalNamed("e")}};
    // Refers into generalData, so the map has to be filled before this line and not be assigned
    // again while the values are set.
    GeneralRecord& absurd = opponent.generalData.at(5);
    absurd.level = std::numeric_limits<int>::max();
    absurd.tank = std::numeric_limits<int>::min();
    absurd.upgrade.value = 1e300;
    // Two units share general 5, and the third names general 9, whom the opponent did not send.
    opponent.ground = {{.unit = 10, .owner = 31, .general = 5, .exp = 4},
                       {.unit = 202, .owner = 31, .general = 5, .exp = 40},
                       {.unit = 11, .owner = 31, .general = 9, .exp = -2}};

    const VersusParams params = versusParamsOf(player, specs, versusMap(), 77, opponent);
    EXPECT_EQ(params.match_id, 77);
    const auto generalsOf = [](const std::vector<VersusUnit>& army) {
        std::vector<GeneralId> generals;
        for (const VersusUnit& unit : army) generals.push_back(unit.general);
        return generals;
    };
    // The player's third general, "c", becomes number 1 of the shared list. "a" belongs to the
    // aircraft and "b" to no unit, so neither takes a number.
    EXPECT_THAT(generalsOf(params.unitDataPlayer1.ground), ElementsAre(0, 1, 0));
    EXPECT_TRUE(params.unitDataPlayer1.air.empty())
        << "the map has no cells for aircraft, nor a place for their general";
    // Numbering goes on after the player's. General 5 gets an entry for each of his two units, 2
    // and 3, and the unknown 9 becomes 0, no general.
    EXPECT_THAT(generalsOf(params.unitDataPlayer2.ground), ElementsAre(2, 3, 0));
    ASSERT_EQ(params.generalData.size(), 3U);
    EXPECT_EQ(params.generalData.at(1).name, "c");
    EXPECT_EQ(params.generalData.at(3).name, "e");
    EXPECT_EQ(params.generalData.at(3).level, kHighestGeneralLevel) << "an edited profile cannot overflow a battle";
    EXPECT_EQ(params.generalData.at(3).tank, 0);
    EXPECT_LE(params.generalData.at(3).upgrade.value, 100);

    // An exp of 4 is taken as it is, 40 is cut to 13 and -2 is raised to 1. The player's own units
    // carry no override.
    const auto honorOf = [&](std::size_t slot) { return params.unitDataPlayer2.ground.at(slot).honorOverride; };
    EXPECT_EQ(honorOf(0), 4);
    EXPECT_EQ(honorOf(1), 13);
    EXPECT_EQ(honorOf(2), 1);
    EXPECT_FALSE(params.unitDataPlayer1.ground[0].honorOverride);
}

TEST_F(VersusArmy, WhatTheOpponentSendsOutsideTheMapOrTheCatalogueStaysAway) {
    Opponent opponent;
    opponent.generalData = {{5, generalNamed("e")}};
    // The one valid unit stands fourth on purpose: the map has three cells, and it must not move
    // up into the places of the three refused before it.
    opponent.ground = {{.unit = 999, .owner = 31, .general = 5},
                       {.unit = 10, .owner = 2, .general = 5},
                       {.unit = 10, .owner = 24},
                       {.unit = 10, .owner = 31, .general = 5}};
    opponent.water = {{.unit = 10, .owner = 31}};
    // The unknown type carries general 1, who must not enter the shared list without his unit.
    player.versus.ground = {{.unit = 999, .general = 1}, {.unit = 10}};

    const VersusParams params = versusParamsOf(player, specs, versusMap(), std::nullopt, opponent);
    ASSERT_EQ(params.unitDataPlayer2.ground.size(), 3U) << "the fourth stands beyond the start cells";
    for (const VersusUnit& unit : params.unitDataPlayer2.ground) {
        EXPECT_EQ(unit.artId, 0) << "unknown type, the player's own nation, a nation not on the map";
        EXPECT_EQ(unit.general, 0);
    }
    EXPECT_TRUE(params.unitDataPlayer2.water.empty());
    ASSERT_EQ(params.unitDataPlayer1.ground.size(), 2U);
    EXPECT_EQ(params.unitDataPlayer1.ground[0].artId, 0) << "keeps its place, so the next stays on its own cell";
    EXPECT_EQ(params.unitDataPlayer1.ground[1].artId, 10);
    // Each general named above belongs to a unit that was refused or has no cell, so the list
    // stays empty.
    EXPECT_TRUE(params.generalData.empty());
}

}  // namespace
}  // namespace tarkon
