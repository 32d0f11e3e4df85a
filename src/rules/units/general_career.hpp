#pragma once

#include <string>

#include "base/random.hpp"
#include "rules/state/general.hpp"
#include "rules/units/price.hpp"

/// What a general is worth, what improving him costs, and how he grows. Nothing here needs a battle.
namespace tarkon {

inline constexpr int kHighestGeneralLevel = 20;  ///< That promotions reach, and that has a title and an insignia.
inline constexpr int kHighestMilitaryRank = 84;
inline constexpr int kSkillSlots = 4;  ///< Shared by a general's kinds and skills.

/// The sum of the seven attributes, in twenties.
int checkMilitaryRank(const GeneralRecord& general);

/// The hit points that a general of this level lends his unit.
int getHp(int level);

/// The text key of a rank title, "general_rank.axis.3". Levels beyond the table get its nearest title.
std::string rankTitleKey(UnitAssets nation, int level);

/// The hire price in coins.
int calculateGeneralCost(const GeneralRecord& general);

/// What hiring the general takes: his hire price in coins.
Price hirePrice(const GeneralRecord& general);
Price promotionPrice(const GeneralRecord& general);
Price trainingPrice(const GeneralRecord& general);
Price skillPrice(const GeneralRecord& general);
Price graduationPrice(const GeneralRecord& general);

/// What `maxLevelUp` and `maxTraining` may reach in the general's edition.
int promotionCap(const GeneralRecord& general);
int trainingCap(const GeneralRecord& general);

/// The level from which the next skill is sold.
int levelForNextSkill(const GeneralRecord& general);
bool hasFreeSkillSlot(const GeneralRecord& general);

// The limits of the four purchases, whatever the player's funds.
bool canBePromoted(const GeneralRecord& general);
bool canBeTrained(const GeneralRecord& general);
bool canLearnSkill(const GeneralRecord& general);
bool canGraduate(const GeneralRecord& general);

/// The points that a training added to each attribute.
struct AddAttributes {
    int addSoldier = 0;
    int addTank = 0;
    int addAir = 0;
    int addNaval = 0;
    int addBuilding = 0;
    int addMovement = 0;
    int addDefend = 0;

    bool operator==(const AddAttributes&) const = default;
};

/// In the order of `kGeneralAttributes`.
inline constexpr std::array kAddedAttributes = {
    &AddAttributes::addSoldier,  &AddAttributes::addTank,     &AddAttributes::addAir,   &AddAttributes::addNaval,
    &AddAttributes::addBuilding, &AddAttributes::addMovement, &AddAttributes::addDefend};

void describe(json::Node& node, AddAttributes& added);

// What the purchases do. The caller has checked the limit and takes the price.

void promote(GeneralRecord& general);

/// One pass of the growth of his kind, as `updateGeneral` draws it. It always raises something.
AddAttributes train(GeneralRecord& general, Random& random);

/// Adds one of the skills on sale that he lacks, each with the same chance.
void learnSkill(GeneralRecord& general, Random& random);

/// Makes a general stronger or weaker by `upgrade` editions, each worth 6 levels and 20 passes of growth. Amounts of -1
/// or less, or above 2, change nothing.
void updateGeneral(GeneralRecord& general, double upgrade, Random& random);

}  // namespace tarkon
