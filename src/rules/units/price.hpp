#pragma once

namespace tarkon {

/// What a purchase takes from the player's profile.
struct Price {
    int coins = 0;
    int exp = 0;
    int science = 0;
    int premium = 0;
    int medals = 0;
    int prestige = 0;

    bool operator==(const Price&) const = default;
};

struct PremiumCostOption {
    double basic = 1;
    double add = 1;
    double level = 1;
    double divisor = 1;
    int rounder = 5;
};

/// The one price curve: (level + basic) ^ (add + level / divisor), rounded up to a multiple of `rounder`.
int getPremiumCost(const PremiumCostOption& option);

}  // namespace tarkon
