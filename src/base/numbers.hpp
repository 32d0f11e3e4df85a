#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tarkon {

/// Drops the fraction. Unlike a cast it is defined for every value: too large a one saturates, and "not a number" is 0.
inline int wholePart(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return std::isnan(value) ? 0 : static_cast<int>(value);
}

inline int roundDown(double value) {
    return wholePart(std::floor(value));
}

inline int roundUp(double value) {
    return wholePart(std::ceil(value));
}

/// Halves go upward: 2.5 gives 3 and -2.5 gives -2.
inline int roundNearest(double value) {
    return roundDown(value + 0.5);
}

/// The number with "." between groups of three digits: "1.234.567".
std::string showSeperator(std::int64_t number);

}  // namespace tarkon
