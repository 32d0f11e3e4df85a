/*
 * Values a general, prices the purchases that improve him, checks their limits and applies them.
 * Worth, prices and limits are computed afresh from his record, which only `promote`, `train`,
 * `learnSkill` and `updateGeneral` change. Growth runs through `runPass`, which draws points for
 * his kinds from a table and applies them within bounds, once per training and up to 40 times per
 * `updateGeneral`. The purchases test no limit themselves, so the matching `can...` check has to
 * come first. Draws come from the caller's `Random`, so changing their order or number changes
 * what follows.
 */
#include "rules/units/general_career.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/json.hpp"
#include "base/numbers.hpp"

namespace tarkon {
namespace {

constexpr int kLevelPerEdition = 6;
constexpr int kUpgradePerEdition = 20;
constexpr int kLevelsPerSkill = 5;
constexpr int kPointsPerRank = 20;
// One above what promotions reach. `rankTitleKey` gives such a general the title of level 20.
constexpr int kHighestUpgradedLevel = 21;

// `learnSkill` picks by position among the entries he lacks, so reordering the list changes which
// skill a given draw yields.
constexpr std::array kSkillsOnSale = {Skill::firstStrike,
                                      Skill::steadfast,
                                      Skill::movement,
                                      Skill::defenceFire,
                                      Skill::sneak,
                                      Skill::crossMountain,
                                      Skill::crossRiver,
                                      Skill::ranger,
                                      Skill::doctor,
                                      Skill::supporter,
                                      Skill::industry,
                                      Skill::economist,
                                      Skill::tankCommander,
                                      Skill::infanteryCommander,
                                      Skill::shipCommander,
                                      Skill::airCommander,
                                      Skill::buildingCommander,
                                      Skill::leader,
                                      Skill::greatGeneral,
                                      Skill::teacher,
                                      Skill::professor,
                                      Skill::slyDog,
                                      Skill::tacticalGenius,
                                      Skill::geography,
                                      Skill::attackRadius,
                                      Skill::autarkic};

/// The bounds of one attribute's growth in a pass; {0, 0} is not drawn at all.
struct Draw {
    // With a high above 0, a low of 0 is a real result: a drawn 0 still replaces the points of an
    // earlier kind.
    int low = 0;
    int high = 0;
};

using Growth = std::array<Draw, kGeneralAttributes.size()>;
using Increments = std::array<int, kGeneralAttributes.size()>;

struct KindGrowth {
    GeneralArt kind;
    // Matched by index to `kGeneralAttributes`. Reordering those without these columns would send
    // points to the wrong attribute.
    Growth growth;
};

// clang-format off
/// In the order of drawing: a later kind's draw replaces an earlier one's.
constexpr std::array<KindGrowth, 10> kGrowthByKind = {{
    //                               soldier tank    air     naval   building movement defend
    {GeneralArt::infantryGeneral,  {{{2, 4}, {1, 3}, {0, 1}, {},     {0, 2},  {1, 2},  {0, 2}}}},
    {GeneralArt::tankGeneral,      {{{0, 2}, {3, 5}, {0, 1}, {},     {},      {1, 3},  {0, 3}}}},
    {GeneralArt::artilleryGeneral, {{{2, 3}, {3, 5}, {0, 1}, {},     {},      {0, 1},  {0, 2}}}},
    {GeneralArt::cavalryGeneral,   {{{1, 3}, {2, 4}, {0, 1}, {},     {},      {1, 3},  {0, 2}}}},
    {GeneralArt::grandGeneral,     {{{2, 4}, {2, 4}, {1, 3}, {0, 2}, {0, 2},  {2, 4},  {1, 3}}}},
    {GeneralArt::fortressGeneral,  {{{1, 2}, {0, 2}, {1, 2}, {},     {},      {0, 2},  {3, 5}}}},
    {GeneralArt::fleetAdmiral,     {{{0, 1}, {0, 2}, {1, 2}, {2, 4}, {},      {1, 2},  {1, 2}}}},
    {GeneralArt::submarineAdmiral, {{{},     {},     {1, 2}, {2, 4}, {},      {1, 4},  {1, 3}}}},
    {GeneralArt::aviatorGeneral,   {{{0, 1}, {},     {3, 5}, {},     {},      {2, 4},  {0, 2}}}},
    {GeneralArt::bomberGeneral,    {{{},     {0, 1}, {2, 4}, {},     {1, 2},  {1, 4},  {1, 2}}}},
}};
// Used only when he has no kind at all. Naval and building are not drawn here.
constexpr Growth kGrowthWithoutKind = {{{3, 5}, {1, 3}, {0, 1}, {},  {},      {1, 2},  {0, 2}}};
// clang-format on

void drawInto(Increments& increments, const Growth& growth, Random& random) {
    for (std::size_t index = 0; index < growth.size(); ++index) {
        // Overwrites and does not add. An undrawn attribute keeps what an earlier kind drew: an
        // infantry and fortress general gets soldier points from {1, 2}, but building points from
        // the infantry's {0, 2}.
        if (growth[index].high > 0) increments[index] = random.between(growth[index].low, growth[index].high);
    }
}

/// One pass of growth (`sign` 1) or decline (-1). Returns by how much each attribute changed.
AddAttributes runPass(GeneralRecord& general, int sign, Random& random) {
    Increments increments{};
    for (const auto& [kind, growth] : kGrowthByKind) {
        if (general.generalArt.contains(kind)) drawInto(increments, growth, random);
    }
    if (general.generalArt.empty()) drawInto(increments, kGrowthWithoutKind, random);

    AddAttributes changed;
    for (std::size_t index = 0; index < increments.size(); ++index) {
        int& attribute = general.*kGeneralAttributes[index];
        // Bounds a wild stored value first, so that neither the sum nor the difference below can
        // overflow.
        const int before = std::clamp(attribute, -kHighestAttribute, 2 * kHighestAttribute);
        attribute = std::clamp(before + sign * increments[index], 0, kHighestAttribute);
        // Records the real change, not the draw: an attribute one below the ceiling that draws 3
        // reports 1. `train` relies on this to notice a pass without effect.
        changed.*kAddedAttributes[index] = attribute - before;
    }
    return changed;
}

/// For a general whose kind has nothing left to teach him.
AddAttributes raiseAnyAttribute(GeneralRecord& general, Random& random) {
    // Only attributes below the ceiling are candidates. When all are full, the result is all zeros
    // and the general stays as he is.
    std::vector<std::size_t> open;
    for (std::size_t index = 0; index < kGeneralAttributes.size(); ++index) {
        if (general.*kGeneralAttributes[index] < kHighestAttribute) open.push_back(index);
    }
    AddAttributes added;
    if (open.empty()) return added;
    const std::size_t chosen = open[random.between(0, static_cast<int>(open.size()) - 1)];
    ++(general.*kGeneralAttributes[chosen]);
    added.*kAddedAttributes[chosen] = 1;
    return added;
}

// An edition outside the range counts as the nearest valid one, so even edition 0 has the
// allowance of edition 1. With 6 levels per edition, edition 3 allows 18.
int perEdition(const GeneralRecord& general, int amount) {
    return amount * std::clamp(general.edition, 1, kLastEdition);
}

}  // namespace

// Part of a twenty does not count: attributes that sum to 139 give rank 6, and one more point
// gives 7.
int checkMilitaryRank(const GeneralRecord& general) {
    double points = 0;
    for (const auto attribute : kGeneralAttributes) points += general.*attribute;
    return roundDown(points / kPointsPerRank);
}

// Grows exponentially with the level: 13 at level 0, 30 at level 10 and 88 at level 20.
int getHp(int level) {
    return wholePart(std::floor(std::pow(2.3, level / 6.9 + 2.4)) + 6);
}

std::string rankTitleKey(UnitAssets nation, int level) {
    return fmt::format("general_rank.{}.{}", nation == UnitAssets::axis ? "axis" : "allied",
                       std::clamp(level, 1, kHighestGeneralLevel));
}

// Rank 10, two skills, level 5 and edition 2 make 650 + 500 + 750 + 750 = 2650 at tier 0. Each
// term is a multiple of 5, so rounding up to the next 5 matters only when the tier factor brings
// in a fraction.
int calculateGeneralCost(const GeneralRecord& general) {
    const double worth = 65.0 * checkMilitaryRank(general) + 250.0 * general.skills.count() + 150.0 * general.level +
                         750.0 * (general.edition - 1.0);
    return wholePart(std::ceil(worth * (general.tier / 10 + 1) / 5) * 5);
}

Price hirePrice(const GeneralRecord& general) {
    return {.coins = calculateGeneralCost(general)};
}

Price promotionPrice(const GeneralRecord& general) {
    // Copied to a double because a braced initialiser does not accept an int variable for a double
    // field. The other prices do the same.
    const double level = general.level;
    return {.coins = getPremiumCost({.basic = 20, .add = 1.2, .level = level, .divisor = 200}),
            .exp = getPremiumCost({.basic = 50, .add = 1.3, .level = level, .divisor = 300})};
}

Price trainingPrice(const GeneralRecord& general) {
    const double rank = checkMilitaryRank(general);
    return {.coins = getPremiumCost({.basic = 18, .add = 0.9, .level = rank, .divisor = 250}),
            .exp = getPremiumCost({.basic = 40, .add = 0.95, .level = rank, .divisor = 300})};
}

Price skillPrice(const GeneralRecord& general) {
    const double skills = general.skills.count();
    return {.coins = getPremiumCost({.basic = 30, .add = 1.5, .level = skills, .divisor = 25}),
            .exp = getPremiumCost({.basic = 50, .add = 1.5, .level = skills, .divisor = 10})};
}

// Takes medals where the other improvements take experience.
Price graduationPrice(const GeneralRecord& general) {
    const double edition = general.edition;
    return {.coins = getPremiumCost({.basic = 85, .add = 1.6, .level = edition, .divisor = 8}),
            .medals = getPremiumCost({.basic = 50, .add = 1.5, .level = edition, .divisor = 5})};
}

int promotionCap(const GeneralRecord& general) {
    return perEdition(general, kLevelPerEdition);
}

int trainingCap(const GeneralRecord& general) {
    return perEdition(general, kUpgradePerEdition);
}

// The first skill has no level requirement, the second needs level 5 and the third level 10.
int levelForNextSkill(const GeneralRecord& general) {
    return general.skills.count() * kLevelsPerSkill;
}

// Kinds use up slots too: a general with two kinds has room for two skills.
bool hasFreeSkillSlot(const GeneralRecord& general) {
    return static_cast<int>(general.generalArt.size()) + general.skills.count() < kSkillSlots;
}

// Two separate limits. `maxLevelUp` counts bought promotions only, so levels from `updateGeneral`
// use up none of the allowance but do bring the ceiling of 20 closer.
bool canBePromoted(const GeneralRecord& general) {
    return general.level < kHighestGeneralLevel && general.maxLevelUp < promotionCap(general);
}

// `maxTraining` counts trainings, whatever they yielded, while the rank limit looks at the
// attributes themselves.
bool canBeTrained(const GeneralRecord& general) {
    return checkMilitaryRank(general) < kHighestMilitaryRank && general.maxTraining < trainingCap(general);
}

bool canLearnSkill(const GeneralRecord& general) {
    return hasFreeSkillSlot(general) && general.level >= levelForNextSkill(general);
}

bool canGraduate(const GeneralRecord& general) {
    return general.edition < kLastEdition;
}

// A new attribute needs a line here as well as an entry in `kAddedAttributes`.
void describe(json::Node& node, AddAttributes& added) {
    node.sparse("addSoldier", added.addSoldier);
    node.sparse("addTank", added.addTank);
    node.sparse("addAir", added.addAir);
    node.sparse("addNaval", added.addNaval);
    node.sparse("addBuilding", added.addBuilding);
    node.sparse("addMovement", added.addMovement);
    node.sparse("addDefend", added.addDefend);
}

void promote(GeneralRecord& general) {
    ++general.level;
    ++general.maxLevelUp;
    // Experience beyond the price is lost as well.
    general.exp = 0;
}

AddAttributes train(GeneralRecord& general, Random& random) {
    ++general.maxTraining;
    const AddAttributes added = runPass(general, 1, random);
    // Every row of the growth table has a range that starts above 0, so an empty pass means that
    // those attributes are full. The point then goes to any attribute with room.
    return added == AddAttributes{} ? raiseAnyAttribute(general, random) : added;
}

void learnSkill(GeneralRecord& general, Random& random) {
    std::vector<Skill> lacking;
    std::ranges::copy_if(kSkillsOnSale, std::back_inserter(lacking),
                         [&general](Skill skill) { return !general.skills.values.contains(skill); });
    // A general who has every skill on sale is left unchanged.
    if (!lacking.empty()) general.skills.add(lacking[random.between(0, static_cast<int>(lacking.size()) - 1)]);
}

void updateGeneral(GeneralRecord& general, double upgrade, Random& random) {
    if (upgrade <= -1 || upgrade > 2) return;
    const double size = std::abs(upgrade);
    // An `upgrade` of 1.5 gives 9 levels, one edition and 30 passes. One of -0.25 takes 2 levels,
    // since 1.5 is rounded up, and runs 5 passes of decline.
    const double levels = std::ceil(kLevelPerEdition * size);
    if (upgrade >= 0) {
        general.level = std::min(wholePart(general.level + levels), kHighestUpgradedLevel);
        general.edition = std::min(wholePart(general.edition + std::floor(size)), kLastEdition);
    } else {
        general.level = std::max(wholePart(general.level - levels), 1);
        // A decline is always less than one whole edition, so it takes none away and only lifts an
        // invalid edition to 1.
        general.edition = std::max(general.edition, 1);
    }
    for (int passes = roundUp(kUpgradePerEdition * size); passes > 0; --passes) {
        runPass(general, upgrade >= 0 ? 1 : -1, random);
    }
}

}  // namespace tarkon
