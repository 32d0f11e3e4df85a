#pragma once

#include <string>
#include <vector>

#include "rules/state/general.hpp"
#include "rules/units/general_career.hpp"

namespace tarkon {

/// The bounds that every save, start state and server answer keeps, far beyond any battle. They keep what the rules
/// count up to, or size tables by, within reason, and what they compute with so small that no sum or product of them
/// leaves the range of an `int`.
namespace record_bounds {
inline constexpr int kLastTurn = 100'000;
inline constexpr int kLastId = 100'000;
inline constexpr int kLargestRadius = 100;
inline constexpr int kLargestHexSize = 1000;
inline constexpr double kLargestFactor = 100;
inline constexpr int kLargestAmount = 100'000'000;  ///< Of gold, material, supply, a load or a grant.
inline constexpr int kLargestHitPoints = 100'000;
inline constexpr int kLargestExperience = 10'000'000;
inline constexpr int kLargestHonor = 100;
inline constexpr int kLargestModelSteps = 100;  ///< Also of a research level.
inline constexpr double kLargestPoints = 1000;  ///< Of movement, per round.
inline constexpr int kLargestPercent = 1000;    ///< Of a chance that the rules add up.
inline constexpr double kLongestDelay = 1e7;    ///< Milliseconds.
inline constexpr double kLatestYear = 10'000;
}  // namespace record_bounds

/// Each number of the general that the rules compute with and that lies beyond the bounds, as "what 5 is not between
/// 0 and 3". His nation and his key are the caller's to check.
std::vector<std::string> generalBeyondBounds(const GeneralRecord& general);

}  // namespace tarkon
