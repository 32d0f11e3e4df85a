/*
 * Works out versus energy, seasons and scores from a profile, the opponent's score and the time,
 * without touching the database. `catchUp` changes the profile in place and has to run first,
 * since energy, season and score are only current after it. The two score functions then derive a
 * new score from the gap between the players and leave storing it to the caller.
 */
#include "server/ladder.hpp"

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"

namespace tarkon::server {
namespace {

constexpr const char* kVersusCampaign = "versus";

/// What is at stake in a match; between equals, half of it.
constexpr double kWinStake = 60;
constexpr double kLossStake = 30;
/// A lead of this many points makes a win ten times as likely as a loss.
constexpr double kRatingScale = 400;
constexpr double kBonusPerSlotLevel = 0.02;

// Equal scores give 0.5; a lead of 400 gives 1 / (1 + 0.1), about 0.91.
double chanceToWin(int score, int opponentScore) {
    return 1 / (1 + std::pow(10.0, (opponentScore - static_cast<double>(score)) / kRatingScale));
}

int slotLevelsBought(const VersusSlots& versus) {
    int levels = 0;
    for (const SlotGroup group : allOf<SlotGroup>()) {
        for (const VersusSlot& slot : versus[group]) levels += slot.level - 1;
    }
    return levels;
}

void refillEnergy(Profile& profile, store::Time now) {
    int& energy = profile.player.versusEnergy;
    const store::Time gained = std::max<store::Time>(0, now - profile.energyStamp) / kSecondsPerEnergy;
    energy = static_cast<int>(std::min<store::Time>(energy + gained, kFullEnergy));
    // Only whole units move the stamp, so the rest counts next time: 700 seconds at energy 3 give
    // 2 and move it by 600. Full energy restarts it, and a clock behind the stamp pulls it back.
    profile.energyStamp = energy == kFullEnergy ? now : std::min(now, profile.energyStamp + gained * kSecondsPerEnergy);
}

}  // namespace

std::int64_t seasonAt(store::Time now) {
    return now / kSeasonSeconds;
}

store::Time nextSeasonStart(store::Time now) {
    return (seasonAt(now) + 1) * kSeasonSeconds;
}

void catchUp(Profile& profile, store::Time now) {
    refillEnergy(profile, now);
    if (profile.season >= seasonAt(now)) return;
    profile.season = seasonAt(now);
    profile.player.versusScore = kFirstVersusScore;
    profile.eventDone.erase(kVersusCampaign);
}

int scoreAfterWin(const PlayerData& player, int opponentScore, int stars) {
    const double upset = 1 - chanceToWin(player.versusScore, opponentScore);
    // No stars halve the gain and `kMaxStars` keep it whole: with full stars and no bonus, a win
    // between equals brings 60 * 0.5 * 1 = 30 points.
    const double margin = (kMaxStars + stars) / (2.0 * kMaxStars);
    const double bonus = 1 + kBonusPerSlotLevel * slotLevelsBought(player.versus);
    return player.versusScore + std::max(1, roundNearest(kWinStake * upset * margin * bonus));
}

int scoreAfterLoss(const PlayerData& player, int opponentScore) {
    const int loss = std::max(1, roundNearest(kLossStake * chanceToWin(player.versusScore, opponentScore)));
    return std::max(0, player.versusScore - loss);
}

}  // namespace tarkon::server
