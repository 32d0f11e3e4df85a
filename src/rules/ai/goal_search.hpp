#pragma once

#include <optional>

#include "rules/ai/appraisal.hpp"
#include "rules/state/battle.hpp"

namespace tarkon::KIHelper {

struct GoalSearchOptions {
    int distractRange = 0;  ///< Cells strictly inside the window of this radius are left out.
    bool conquer = false;   ///< Troops look for nothing but empty enemy buildings.
};

/// Scores what one unit could set out for, by the personality of its nation. It remembers what it has learnt about the
/// unit's surroundings, so it serves only while nothing in the battle changes.
class GoalSearch {
public:
    GoalSearch(const Battle& battle, const UnitRecord& unit);

    /// The best goal in the window of radius `range`; of equal ones the first in key order. The radius is taken off
    /// every score, wherever in the window the goal lies.
    std::optional<UnitOrder> KIgetNearMoveTarget(int range, const GoalSearchOptions& options = {});

private:
    /// A cell that holds a building or a unit.
    struct Site {
        const HexField& field;
        const UnitRecord* enemy = nullptr;  ///< The noticed enemy on it.
        DamageEstimate estimate;            ///< Against the noticed unit on it, whoever owns that.
        bool enemyBuilding = false;
        bool heals = false;
    };

    [[nodiscard]] Site survey(const HexField& field) const;
    void weigh(const Site& site, const GoalSearchOptions& options);
    void weighForTrain(const Site& site);
    void weighForAircraft(const Site& site);
    void weighForLandingShip(const Site& site);
    void weighForWarship(const Site& site);
    void weighForTroops(const Site& site);

    /// What a goal of this kind on the site is worth before the rules of the unit's class are applied.
    double calculatePrio(const Site& site, OrderArt art);
    /// Makes it the result if it beats the best so far.
    bool offer(const Site& site, OrderArt art, double points);

    /// What a goal loses because others of the nation have chosen it before.
    [[nodiscard]] int crowding(const UnitRecord& enemy) const;
    [[nodiscard]] int crowding(Cell cell) const;
    bool isThreatened();

    const Battle& battle_;
    const UnitRecord& unit_;
    const UnitSpec& type_;
    const NationState& nation_;
    const ChoiceCounts* choices_ = nullptr;
    const bool needsHealing_;
    std::optional<bool> threatened_;

    // Of the running search.
    int range_ = 0;
    double best_ = 0;
    std::optional<UnitOrder> result_;
};

}  // namespace tarkon::KIHelper
