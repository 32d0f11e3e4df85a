#pragma once

namespace tarkon {

inline constexpr int kMaxStars = 6;

/// The share of `points` that a result of `stars` is worth: nothing without a star, all of it with six.
int calculatePoints(int stars, int points);

/// What improving a result from `oldStars` to `stars` adds to that share; never less than nothing.
int pointsGained(int stars, int oldStars, int points);

/// The currencies that the mission result shows.
struct Payout {
    int coins = 0;
    int exp = 0;
    int science = 0;
    int eventCoins = 0;

    [[nodiscard]] bool any() const { return coins > 0 || exp > 0 || science > 0 || eventCoins > 0; }

    bool operator==(const Payout&) const = default;
};

struct RewardOption {
    int stars = 0;
    int oldStars = 0;  ///< the best earlier result on this map with this nation
    Payout reward;
    Payout extraReward;
};

/// Pays only the increase over the earlier best. The two rewards are shared out, and rounded down, separately.
Payout getReward(const RewardOption& option);

}  // namespace tarkon
