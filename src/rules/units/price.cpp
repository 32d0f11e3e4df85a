#include "rules/units/price.hpp"

#include <cmath>

#include "base/numbers.hpp"

namespace tarkon {

int getPremiumCost(const PremiumCostOption& option) {
    const double value = std::pow(option.level + option.basic, option.add + option.level / option.divisor);
    return wholePart(std::ceil(value / option.rounder) * option.rounder);
}

}  // namespace tarkon
