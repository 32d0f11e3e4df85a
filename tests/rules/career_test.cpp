/*
 * Checks the arithmetic of a general's career and of battle rewards against fixed numbers. The
 * helpers build a GeneralRecord with just the fields that matter, and the price and limit tests
 * pass it straight to the rule. Tests that change a general hand over a Random with a fixed seed,
 * so their runs repeat.
 */
#include <gtest/gtest.h>

#include "rules/mission/rewards.hpp"
#include "rules/units/general_career.hpp"

namespace tarkon {
namespace {

GeneralRecord withAttributes(int each) {
    GeneralRecord general;
    // The list holds member pointers, so one loop sets each listed attribute while the other
    // fields keep their defaults.
    for (const auto attribute : kGeneralAttributes) general.*attribute = each;
    return general;
}

GeneralRecord withSkills(int count, int level = 1) {
    GeneralRecord general{.level = level};
    // Skills come in allOf order, so count must not exceed the number of Skill values.
    for (int index = 0; index < count; ++index) general.skills.add(allOf<Skill>()[index]);
    return general;
}

TEST(Career, PricesFollowTheirCurves) {
    EXPECT_EQ(getPremiumCost({}), 5);
    const std::pair<PremiumCostOption, int> curves[] = {
        {{.basic = 20, .add = 1.18, .level = 2, .divisor = 8}, 85},
        {{.basic = 20, .add = 1.18, .level = 6, .divisor = 8}, 540},
        {{.basic = 20, .add = 1.345, .level = 1, .divisor = 4}, 130},
        {{.basic = 20, .add = 1.345, .level = 3, .divisor = 4}, 715},
        {{.basic = 18, .add = 0.9, .level = 0, .divisor = 250}, 15},  // a level of 0 counts as 0
    };
    for (const auto& [option, price] : curves) EXPECT_EQ(getPremiumCost(option), price) << option.level;
    EXPECT_EQ(promotionPrice({.level = 1}), (Price{.coins = 40, .exp = 170}));
    EXPECT_EQ(promotionPrice({.level = 19}), (Price{.coins = 115, .exp = 325}));
    EXPECT_EQ(trainingPrice({.soldier = 19}), (Price{.coins = 15, .exp = 35}));
    EXPECT_EQ(trainingPrice(withAttributes(239)), (Price{.coins = 295, .exp = 370}));
    EXPECT_EQ(skillPrice(withSkills(0)), (Price{.coins = 165, .exp = 355}));
    EXPECT_EQ(skillPrice(withSkills(2)), (Price{.coins = 240, .exp = 830}));
    EXPECT_EQ(graduationPrice({.edition = 2}), (Price{.coins = 3875, .medals = 1825}));

    GeneralRecord general = withSkills(1);
    general.tank = 40;
    EXPECT_EQ(calculateGeneralCost(general), 585);
    // Only the tier changes between the two sums, so dropping it to 0 takes off 585 - 530 = 55.
    general.tier = 0;
    EXPECT_EQ(calculateGeneralCost(general), 530);

    for (const auto& [level, hp] : {std::pair{1, 14}, {5, 19}, {10, 30}, {20, 88}, {21, 99}})
        EXPECT_EQ(getHp(level), hp);
}

TEST(Career, EachPurchaseHasItsLimit) {
    EXPECT_FALSE(canBePromoted({.level = 7, .maxLevelUp = 6}));
    EXPECT_TRUE(canBePromoted({.edition = 2, .level = 19, .maxLevelUp = 11}));
    EXPECT_FALSE(canBePromoted({.edition = 3, .level = 20}));
    // maxTraining counts trainings already taken: two calls of train further down leave it at 2.
    EXPECT_FALSE(canBeTrained({.maxTraining = 20}));
    EXPECT_TRUE(canBeTrained(withAttributes(239)));
    EXPECT_FALSE(canBeTrained(withAttributes(240)));
    EXPECT_FALSE(canLearnSkill(withSkills(1, 4)));
    EXPECT_TRUE(canLearnSkill(withSkills(3, 15)));

    GeneralRecord withKind = withSkills(3, 20);
    withKind.generalArt = {GeneralArt::tankGeneral};
    EXPECT_FALSE(canLearnSkill(withKind));
}

TEST(Career, TrainingNeverTakesMoneyForNothingAndSkillsNeverRepeat) {
    Random random(1);
    // Only tank and naval end up below 240. The first training has room for one point in tank, and
    // the second finds naval as the only attribute left.
    GeneralRecord general = withAttributes(240);
    general.generalArt = {GeneralArt::tankGeneral};
    general.tank = 239;
    general.naval = 0;
    EXPECT_EQ(train(general, random), (AddAttributes{.addTank = 1}));
    EXPECT_EQ(train(general, random), (AddAttributes{.addNaval = 1}));
    EXPECT_EQ(general.maxTraining, 2);

    for (int skills = 1; skills <= 26; ++skills) {
        // Nothing asks canLearnSkill here, so the level sets no limit, and each call has to bring
        // a new skill.
        learnSkill(general, random);
        ASSERT_EQ(general.skills.count(), skills);
    }
}

TEST(Career, AnUpgradeCountsInEditions) {
    struct Case {
        double upgrade;
        int fromLevel, level, edition, passes;
    };
    // One whole upgrade is worth 20 passes: 0.35 gives 7, and -0.99 gives -19.8, taken as -20. At
    // 2.01 and at -1 the general stays as it was.
    for (const Case& test :
         {Case{0.1, 1, 2, 1, 2}, Case{0.35, 1, 4, 1, 7}, Case{0.75, 18, 21, 1, 15}, Case{2, 1, 13, 3, 40},
          Case{-0.5, 2, 1, 1, -10}, Case{-0.99, 9, 3, 1, -20}, Case{2.01, 5, 5, 1, 0}, Case{-1, 5, 5, 1, 0}}) {
        SCOPED_TRACE(test.upgrade);
        Random random(7);
        GeneralRecord general = withAttributes(100);
        general.level = test.fromLevel;
        general.generalArt = {GeneralArt::tankGeneral};
        updateGeneral(general, test.upgrade, random);

        EXPECT_EQ(general.level, test.level);
        EXPECT_EQ(general.edition, test.edition);
        EXPECT_EQ(general.naval, 100);
        // A pass moves tank by 3 to 5 points. For -10 passes that means 50 to 70, where the 5
        // gives the lower bound, hence min and max; for 40 it means 220 to 300, cut at 240.
        EXPECT_GE(general.tank, std::min({100 + 3 * test.passes, 100 + 5 * test.passes}));
        EXPECT_LE(general.tank, std::min(240, std::max(100 + 3 * test.passes, 100 + 5 * test.passes)));
    }
}

TEST(Rewards, OnlyTheIncreaseIsPaidAndEachRewardIsRoundedAlone) {
    const std::array shares = {0, 20, 42, 60, 100, 150, 300};
    for (int stars = 0; stars <= kMaxStars; ++stars) EXPECT_EQ(calculatePoints(stars, 300), shares[stars]);

    // One star is worth 20 of 300 points, so each 100 coins pay 6.67, cut to 6, and together 12.
    // Rounding the sum of 200 would give 13.
    EXPECT_EQ(getReward({.stars = 1, .reward = {.coins = 100}, .extraReward = {.coins = 100}}), (Payout{.coins = 12}));
    EXPECT_EQ(getReward({.stars = 5, .oldStars = 2, .reward = {.eventCoins = 300}}), (Payout{.eventCoins = 108}));
    // Fewer stars than before pay nothing, not a negative amount.
    EXPECT_EQ(getReward({.stars = 2, .oldStars = 5, .reward = {.exp = 300}}), Payout{});
}

}  // namespace
}  // namespace tarkon
