#pragma once

#include <vector>

#include "base/result.hpp"
#include "profile/player_basic.hpp"
#include "rules/state/unit_spec.hpp"

/// Researching and training unit types.
namespace tarkon {

inline constexpr int kHighestResearchLevel = 11;

/// The level that a model needs before its successor can be researched.
inline constexpr int kLevelForNextModel = 3;

enum class Facility { city, factory, airfield, harbor, building, elite };
constexpr auto wordsOf(Facility) {
    return words("city", "factory", "airfield", "harbor", "building", "elite");
}

/// The types that a tab lists, ascending; each stands for its chain.
std::vector<ArtId> listedTypes(const PlayerBasic& basic, const UnitSpecs& unitSpecs, Facility tab);

/// The types that the player's year has brought since `promotionYear`, ascending.
std::vector<ArtId> unannouncedTypes(const PlayerBasic& basic, const UnitSpecs& unitSpecs);

bool isEliteTabOpen(const PlayerBasic& basic);

/// The tab to return to after a purchase for this type.
Facility facilityOf(const UnitSpec& spec);

/// The requirement lock of a selected model: on its own research while its chain has not been begun, afterwards on the
/// research of its successor.
bool isResearchLocked(const PlayerBasic& basic, const UnitSpecs& unitSpecs, const UnitSpec& selected);

Price researchPrice(const UnitSpec& spec);

/// Of the type's next level; nothing while the player holds a free training.
Price unitTrainingPrice(const PlayerBasic& basic, ArtId artId);

// Whether the purchase is open, whatever the player's funds; else why not.
Result<> checkResearch(const PlayerBasic& basic, const UnitSpecs& unitSpecs, ArtId artId);
Result<> checkUnitTraining(const PlayerBasic& basic, const UnitSpecs& unitSpecs, ArtId artId);

// Check, pay and change the profile; or fail and change nothing.
Result<> researchUnit(PlayerBasic& basic, const UnitSpecs& unitSpecs, ArtId artId);
Result<> trainUnit(PlayerBasic& basic, const UnitSpecs& unitSpecs, ArtId artId);

}  // namespace tarkon
