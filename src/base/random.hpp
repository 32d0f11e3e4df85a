#pragma once

#include <cstdint>

namespace tarkon {

/// A seeded generator (SplitMix64) that gives the same draws with every compiler and library. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A generator that differs from run to run.
    static Random fromClock();

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);

    /// A number from 0 up to, but not including, 1.
    double fraction();

    std::uint64_t next();

    bool operator==(const Random&) const = default;

private:
    std::uint64_t state_;
};

}  // namespace tarkon
