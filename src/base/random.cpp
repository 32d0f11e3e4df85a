/*
 * Each draw moves one 64-bit state on by a fixed step and scrambles it, so the seed alone fixes
 * the sequence.
 */
#include "base/random.hpp"

#include <chrono>

namespace tarkon {

Random Random::fromClock() {
    return Random(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Counted in 64 bits, since the full range of int has 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::fraction() {
    // Keeps 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace tarkon
