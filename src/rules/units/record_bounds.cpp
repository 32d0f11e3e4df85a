/*
 * Holds the numbers of a general against fixed bounds and gathers a sentence for each one that
 * lies outside, instead of stopping at the first. An empty result means that no fault was found.
 */
#include "rules/units/record_bounds.hpp"

#include <fmt/core.h>

namespace tarkon {

using namespace record_bounds;

namespace {

// Leaves room for ten levels above the highest regular one.
constexpr int kLargestGeneralLevel = kHighestGeneralLevel + 10;

}  // namespace

std::vector<std::string> generalBeyondBounds(const GeneralRecord& general) {
    std::vector<std::string> faults;
    const auto inRange = [&faults](std::string_view what, double value, double low, double high) {
        // Both bounds are themselves allowed. Whole numbers are compared as doubles, which hold
        // every `int` exactly.
        if (value < low || value > high)
            faults.push_back(fmt::format("{} {} is not between {} and {}", what, value, low, high));
    };
    inRange("pic", general.pic, 1, kGeneralAmount);
    for (const double factor : {general.upgrade.value, general.upgrade.valueOwner}) {
        inRange("upgrade", factor, -kLargestFactor, kLargestFactor);
    }
    inRange("level", general.level, 0, kLargestGeneralLevel);
    inRange("edition", general.edition, 1, kLastEdition);
    // The message does not tell which attribute is at fault, since the loop knows only member
    // pointers.
    for (const auto attribute : kGeneralAttributes) inRange("an attribute", general.*attribute, 0, kHighestAttribute);
    for (const int points : {general.exp, general.cost}) inRange("the points", points, 0, kLargestExperience);
    for (const int points : {general.hp, general.oldHp}) inRange("hp", points, 0, kLargestHitPoints);
    for (const int count : {general.maxLevelUp, general.maxTraining, general.playerGeneralId}) {
        inRange("the count", count, 0, kLastId);
    }
    inRange("tier", general.tier, 0, kLargestFactor);
    // Skill values may be negative, as the upgrade factors may, so the range reaches equally far
    // both ways.
    for (const auto& [skill, value] : general.skills.values) {
        inRange("the skill value", value, -kLastId, kLastId);
    }
    return faults;
}

}  // namespace tarkon
