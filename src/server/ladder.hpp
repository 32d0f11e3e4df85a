#pragma once

#include <cstdint>

#include "server/store/profiles.hpp"

/// The numbers of versus play: energy, seasons and the score.
namespace tarkon::server {

inline constexpr int kFullEnergy = 12;
inline constexpr store::Time kSecondsPerEnergy = 5 * 60;
inline constexpr int kMatchSeconds = 30 * 60;
inline constexpr store::Time kSeasonSeconds = 28 * 24 * 60 * 60;

std::int64_t seasonAt(store::Time now);
store::Time nextSeasonStart(store::Time now);

/// Lets the time since the profile was stored pass: energy refills, and in a new season the score starts again and the
/// offers of the versus path can be earned once more.
void catchUp(Profile& profile, store::Time now);

/// The score after a win. It rises by more for more stars, a stronger opponent and higher slot levels.
int scoreAfterWin(const PlayerData& player, int opponentScore, int stars);

/// A loss costs half of what a perfect win against the same odds brings.
int scoreAfterLoss(const PlayerData& player, int opponentScore);

}  // namespace tarkon::server
