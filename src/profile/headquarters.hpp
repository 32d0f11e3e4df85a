#pragma once

#include <vector>

#include "base/random.hpp"
#include "base/result.hpp"
#include "profile/player_data.hpp"
#include "rules/units/general_career.hpp"

/// Buying and improving generals. Each purchase checks limit and funds and then changes the profile, or fails and
/// changes nothing. Prices and limits are in rules/units/general_career.hpp.
namespace tarkon {

/// The catalogue ids of the generals that the wardroom offers, ascending.
std::vector<GeneralId> generalsOnOffer(const PlayerData& player, const GeneralSpecs& npcGeneral);

/// What the player can buy for one of his own generals.
enum class GeneralImprovement { promotion, training, skill, graduation };

// Whether the purchase is open to the player now, his funds included; else why not. It checks the same.
Result<> checkHire(const PlayerData& player, const GeneralSpecs& npcGeneral, GeneralId catalogueId);
Result<> checkImprovement(const PlayerData& player, int generalId, GeneralImprovement improvement);

Result<> hireGeneral(PlayerData& player, const GeneralSpecs& npcGeneral, GeneralId catalogueId);
/// The hire itself, which the device repeats with the general that the server hired: he joins the player's generals
/// and his price is taken. It fails when the coins fall short and then takes none, but the general joins all the same.
Result<> takeOnGeneral(PlayerData& player, const GeneralRecord& general);

// `generalId` is a place among the player's generals.
Result<> promoteGeneral(PlayerData& player, int generalId);
Result<AddAttributes> trainGeneral(PlayerData& player, int generalId, Random& random);
Result<> teachGeneral(PlayerData& player, int generalId, Random& random);
Result<> graduateGeneral(PlayerData& player, int generalId);

}  // namespace tarkon
