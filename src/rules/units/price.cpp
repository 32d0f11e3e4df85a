/*
 * Reads and writes the balances of a wallet by currency, and computes the premium price curve.
 * Both operators use the enum's value as an index into `kAmounts`.
 */
#include "rules/units/price.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "base/numbers.hpp"

namespace tarkon {
namespace {

/// In the order of `PlayerCurrency`.
constexpr std::array kAmounts = {
    &Wallet::coins,       &Wallet::exp,         &Wallet::science,      &Wallet::premium,
    &Wallet::medals,      &Wallet::prestige,    &Wallet::freeTrain,    &Wallet::tutorialCoins,
    &Wallet::polandCoins, &Wallet::norwayCoins, &Wallet::franceCoins,  &Wallet::englandCoins,
    &Wallet::africaCoins, &Wallet::balkanCoins, &Wallet::conquerCoins, &Wallet::versusCoins};
// Checks the length only. Two swapped entries would compile and charge the wrong balance.
static_assert(kAmounts.size() == allOf<PlayerCurrency>().size());

}  // namespace

int Wallet::operator[](PlayerCurrency currency) const {
    return this->*kAmounts[static_cast<std::size_t>(currency)];
}

int& Wallet::operator[](PlayerCurrency currency) {
    return this->*kAmounts[static_cast<std::size_t>(currency)];
}

int getPremiumCost(const PremiumCostOption& option) {
    // With the defaults this is 2 ^ 2 = 4, which is rounded up to 5; at level 3 it is 4 ^ 4 = 256,
    // which becomes 260.
    const double value = std::pow(option.level + option.basic, option.add + option.level / option.divisor);
    return wholePart(std::ceil(value / option.rounder) * option.rounder);
}

}  // namespace tarkon
