/*
 * Gives units their orders by running GoalSearch over growing windows. findGoal first learns the
 * best goal of the widest near window, then works outwards and takes the first goal that is good
 * enough and not overshadowed by that best one. runGoalCascade stores the result and raises the
 * nation's choice counts, which lower the score of the same goal for units that choose later.
 * considerSortie swaps a settled order for a short detour and keeps the old order inside the new
 * one.
 */
#include "rules/ai/goal_cascade.hpp"

#include <array>
#include <utility>

#include "rules/ai/census.hpp"
#include "rules/ai/goal_search.hpp"

namespace tarkon::KIHelper {
namespace {

/// One window of the cascade. It looks only at what lies outside the window before it.
struct Tier {
    int radius;
    int leastPoints;
    int rivalPoints = 0;  ///< When the best goal of all near tiers has this many, the tier's goal needs as many.
};

constexpr std::array<Tier, 5> kNearTiers = {{{1, 0, 15}, {2, 1, 17}, {3, 2, 19}, {4, 3, 22}, {5, 4, 25}}};
constexpr std::array<Tier, 4> kFarTiers = {{{8, 5}, {12, 6}, {20, 7}, {25, 8}}};

/// Aircraft stretch the near tiers by this, and have no far ones.
constexpr int kAirScale = 7;
constexpr int kIdlePrio = 20;
constexpr int kPeaceRange = 3;
constexpr int kSortieRange = 2;

double pointsOf(const std::optional<UnitOrder>& goal) {
    return goal ? goal->prioPoints.value_or(0) : 0;
}

UnitOrder findGoal(const Battle& battle, const UnitRecord& unit) {
    const bool flies = battle.carrier(unit).unit == UnitKind::air;
    const int scale = flies ? kAirScale : 1;
    GoalSearch search(battle, unit);
    int searched = 0;
    const auto widenTo = [&](const Tier& tier) {
        const int radius = tier.radius * scale;
        // The exchange hands over the previous radius and stores the new one, so each tier starts
        // at the edge of the last window. Ground units search with 1 and 0, then 2 and 1, then 3
        // and 2; aircraft with 7 and 0, then 14 and 7.
        auto goal = search.KIgetNearMoveTarget(radius, {.distractRange = std::exchange(searched, radius)});
        return pointsOf(goal) >= tier.leastPoints ? goal : std::nullopt;
    };

    const auto important = search.KIgetNearMoveTarget(kNearTiers.back().radius * scale);
    for (const Tier& tier : kNearTiers) {
        const auto goal = widenTo(tier);
        // If the best near goal has 18 points, the first tier refuses a goal of 12, because 18
        // reaches 15 and 12 does not. In the third tier 18 stays below 19, so a goal of 2 points
        // will do.
        if (goal && (pointsOf(important) < tier.rivalPoints || pointsOf(goal) >= tier.rivalPoints)) return *goal;
    }
    if (pointsOf(important) >= kNearTiers.back().rivalPoints) return *important;
    if (flies) return {};

    for (const Tier& tier : kFarTiers) {
        if (const auto goal = widenTo(tier)) return *goal;
    }
    return {.art = OrderArt::idle, .target = unit.cell, .prio = kIdlePrio};
}

}  // namespace

void runGoalCascade(Battle& battle, UnitRecord& unit) {
    const UnitOrder& goal = unit.order = findGoal(battle, unit);
    auto& counts = battle.data.countChoosenTarget;
    if (goal.special) {
        ++counts[unit.owner].unit[goal.special->enemyId];
    } else if (goal.art == OrderArt::conquer || goal.art == OrderArt::conquer_enemy) {
        ++counts[unit.owner].building[goal.target->x][goal.target->y];
    }
}

void considerSortie(const Battle& battle, UnitRecord& unit) {
    const UnitOrder& post = unit.order;
    // A unit already on a sortie carries an oldTarget; turning it away here keeps sorties from
    // nesting.
    if (post.oldTarget || post.art == OrderArt::secure || post.target != unit.cell) return;
    if (KIgetEnemy(battle, unit.owner, *unit.cell, kPeaceRange)) return;

    auto sortie = GoalSearch(battle, unit).KIgetNearMoveTarget(kSortieRange, {.conquer = true});
    if (!sortie || sortie->target == unit.cell) return;
    // post refers to unit.order itself, so it has to be copied here before the next line
    // overwrites it.
    sortie->oldTarget = post;
    unit.order = std::move(*sortie);
}

}  // namespace tarkon::KIHelper
