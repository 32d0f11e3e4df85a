/*
 * Divides a mission's points by a divisor for the stars and pays out, currency by currency, only
 * what a better result adds.
 */
#include "rules/mission/rewards.hpp"

#include <algorithm>
#include <array>

namespace tarkon {

int calculatePoints(int stars, int points) {
    static constexpr std::array<int, kMaxStars> kDivisorByStars = {15, 7, 5, 3, 2, 1};
    return stars < 1 ? 0 : points / kDivisorByStars[std::min(stars, kMaxStars) - 1];
}

// With 60 points, going from two stars to three gains 60 / 5 - 60 / 7 = 12 - 8 = 4; a worse result
// is held at 0.
int pointsGained(int stars, int oldStars, int points) {
    return std::max(0, calculatePoints(stars, points) - calculatePoints(oldStars, points));
}

Payout getReward(const RewardOption& option) {
    const auto gained = [&option](int Payout::*currency) {
        return pointsGained(option.stars, option.oldStars, option.reward.*currency) +
               pointsGained(option.stars, option.oldStars, option.extraReward.*currency);
    };
    return {.coins = gained(&Payout::coins),
            .exp = gained(&Payout::exp),
            .science = gained(&Payout::science),
            .eventCoins = gained(&Payout::eventCoins)};
}

}  // namespace tarkon
