#pragma once

#include "base/words.hpp"

namespace tarkon {

/// Every balance of a profile, under its key in the profile's files. Those ending in "Coins" belong to one campaign
/// each.
enum class PlayerCurrency {
    coins,
    exp,
    science,
    premium,
    medals,
    prestige,
    freeTrain,
    tutorialCoins,
    polandCoins,
    norwayCoins,
    franceCoins,
    englandCoins,
    africaCoins,
    balkanCoins,
    conquerCoins,
    versusCoins
};
constexpr auto wordsOf(PlayerCurrency) {
    return words("coins", "exp", "science", "premium", "medals", "prestige", "freeTrain", "tutorialCoins",
                 "polandCoins", "norwayCoins", "franceCoins", "englandCoins", "africaCoins", "balkanCoins",
                 "conquerCoins", "versusCoins");
}

/// An amount in each currency: the balances of a profile, a price or a grant.
struct Wallet {
    int coins = 0;
    int exp = 0;
    int science = 0;
    int premium = 0;
    int medals = 0;
    int prestige = 0;
    int freeTrain = 0;
    int tutorialCoins = 0;
    int polandCoins = 0;
    int norwayCoins = 0;
    int franceCoins = 0;
    int englandCoins = 0;
    int africaCoins = 0;
    int balkanCoins = 0;
    int conquerCoins = 0;
    int versusCoins = 0;

    [[nodiscard]] int operator[](PlayerCurrency currency) const;
    [[nodiscard]] int& operator[](PlayerCurrency currency);

    bool operator==(const Wallet&) const = default;
};

/// What a purchase takes from the player's profile. Things are bought in the currencies from `coins` to `prestige`.
using Price = Wallet;
inline constexpr PlayerCurrency kLastPriceCurrency = PlayerCurrency::prestige;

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
