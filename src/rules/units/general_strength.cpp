/*
 * Adjusts generals and units to the scenario by changing their records in place.
 * `applyPendingUpgrades` uses up each amount it applies, whereas the two conversions keep no mark
 * of having run, so a second call would scale again. Both conversions take their factor from the
 * side that the unit's owner is on, seen from the played nation, and do nothing if that nation
 * sets no factors.
 */
#include "rules/units/general_strength.hpp"

#include <cmath>
#include <utility>

#include "base/numbers.hpp"
#include "rules/units/general_career.hpp"

namespace tarkon {
namespace {

constexpr int kHighestScaledHonor = 12;
constexpr double kSmallestFactor = 0.1;
constexpr double kLargestFactor = 3;

// Owners that are neither ally nor enemy keep their strength, with a factor of 1.
double factorFor(const NationState& played, const SideFactors& factors, NationId owner) {
    return played.isAlly(owner) ? factors.allies : played.isEnemy(owner) ? factors.enemies : 1;
}

}  // namespace

void applyPendingUpgrades(Battle& battle) {
    for (auto& [id, general] : battle.generalSpecs) {
        double& pending = general.upgrade.owner == battle.player() ? general.upgrade.valueOwner : general.upgrade.value;
        // Cleared as it is read, so a repeated call finds 0 and skips the general.
        if (pending != 0) updateGeneral(general, std::exchange(pending, 0), battle.random);
    }
}

void convertGenerals(Battle& battle) {
    const NationState& played = battle.nation(battle.player());
    if (!played.generalModi) return;
    for (const auto& [id, unit] : battle.unitData) {
        if (battle.generalOf(unit) == nullptr) continue;
        GeneralRecord& general = battle.generalSpecs.at(unit.general);
        const double unlimited = factorFor(played, *played.generalModi, unit.owner);
        // The edition uses the factor before it is limited and has its own bounds instead.
        general.edition =
            static_cast<int>(std::clamp<double>(std::floor(general.edition * unlimited), 1, kLastEdition));

        // With a factor of 5, level 4 becomes 12, not 20. Rounding up keeps a positive level or
        // attribute above 0.
        const double factor = std::clamp(unlimited, kSmallestFactor, kLargestFactor);
        general.level = roundUp(general.level * factor);
        for (const auto attribute : kGeneralAttributes) general.*attribute = roundUp(general.*attribute * factor);
    }
}

void convertUnits(Battle& battle) {
    const NationState& played = battle.nation(battle.player());
    if (!played.expModi) return;
    for (auto& [id, unit] : battle.unitData) {
        if (unit.honor <= 0) continue;
        const double factor =
            std::clamp(factorFor(played, *played.expModi, unit.owner), kSmallestFactor, kLargestFactor);
        // Honor 5 with factor 3 gives 15 and is cut to 12.
        unit.honor = static_cast<int>(std::min<double>(std::floor(unit.honor * factor), kHighestScaledHonor));
    }
}

}  // namespace tarkon
