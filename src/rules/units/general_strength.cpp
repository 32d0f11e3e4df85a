#include "rules/units/general_strength.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace tarkon {
namespace {

constexpr int kLevelPerEdition = 6;
constexpr int kUpgradePerEdition = 20;
constexpr int kHighestUpgradedLevel = 21;
constexpr int kHighestScaledHonor = 12;
constexpr double kSmallestFactor = 0.1;
constexpr double kLargestFactor = 3;

/// The draws of one round of training, in the order of `kGeneralAttributes`. An empty range draws nothing.
using Increments = std::array<StatRange, kGeneralAttributes.size()>;

// clang-format off
constexpr std::array<std::pair<GeneralArt, Increments>, 10> kIncrementsByArt = {{
    //                               soldier tank    air     naval   building movement defend
    {GeneralArt::infantryGeneral,  {{{2, 4}, {1, 3}, {0, 1}, {},     {0, 2},  {1, 2},  {0, 2}}}},
    {GeneralArt::tankGeneral,      {{{0, 2}, {3, 5}, {0, 1}, {},     {},      {1, 3},  {0, 3}}}},
    {GeneralArt::artilleryGeneral, {{{2, 3}, {3, 5}, {0, 1}, {},     {},      {0, 1},  {0, 2}}}},
    {GeneralArt::cavalryGeneral,   {{{1, 3}, {2, 4}, {0, 1}, {},     {},      {1, 3},  {0, 2}}}},
    {GeneralArt::grandGeneral,     {{{2, 4}, {2, 4}, {1, 3}, {0, 2}, {0, 2},  {2, 4},  {1, 3}}}},
    {GeneralArt::fortressGeneral,  {{{1, 2}, {0, 2}, {1, 2}, {},     {},      {0, 2},  {3, 5}}}},
    {GeneralArt::fleetAdmiral,     {{{0, 1}, {0, 2}, {1, 2}, {2, 4}, {},      {1, 2},  {1, 2}}}},
    {GeneralArt::submarineAdmiral, {{{},     {},     {1, 2}, {2, 4}, {},      {1, 4},  {1, 3}}}},
    {GeneralArt::aviatorGeneral,   {{{0, 1}, {},     {3, 5}, {},     {},      {2, 4},  {0, 2}}}},
    {GeneralArt::bomberGeneral,    {{{},     {0, 1}, {2, 4}, {},     {1, 2},  {1, 4},  {1, 2}}}},
}};
constexpr Increments kIncrementsWithoutArt = {{{3, 5}, {1, 3}, {0, 1}, {}, {}, {1, 2}, {0, 2}}};
// clang-format on

/// Of a general of several kinds, the later kind's range counts.
Increments incrementsOf(const GeneralRecord& general) {
    Increments ranges = general.generalArt.empty() ? kIncrementsWithoutArt : Increments{};
    for (const auto& [art, row] : kIncrementsByArt) {
        if (!general.generalArt.contains(art)) continue;
        for (std::size_t index = 0; index < row.size(); ++index) {
            if (row[index].max > 0) ranges[index] = row[index];
        }
    }
    return ranges;
}

int roundUp(double value) {
    return static_cast<int>(std::ceil(value));
}

double factorFor(const NationState& played, const SideFactors& factors, NationId owner) {
    return played.isAlly(owner) ? factors.allies : played.isEnemy(owner) ? factors.enemies : 1;
}

}  // namespace

void updateGeneral(GeneralRecord& general, double upgrade, Random& random) {
    if (upgrade <= -1 || upgrade > 2) return;
    const int sign = upgrade < 0 ? -1 : 1;
    const int level = general.level + sign * roundUp(kLevelPerEdition * std::abs(upgrade));
    general.level = sign > 0 ? std::min(level, kHighestUpgradedLevel) : std::max(level, 1);
    general.edition = std::clamp(general.edition + static_cast<int>(upgrade), 1, kLastEdition);

    const Increments ranges = incrementsOf(general);
    for (int pass = roundUp(kUpgradePerEdition * std::abs(upgrade)); pass > 0; --pass) {
        for (std::size_t index = 0; index < ranges.size(); ++index) {
            int& attribute = general.*kGeneralAttributes[index];
            const int increment = random.between(ranges[index].min, ranges[index].max);
            attribute = std::clamp(attribute + sign * increment, 0, kHighestAttribute);
        }
    }
}

void applyPendingUpgrades(Battle& battle) {
    for (auto& [id, general] : battle.generalSpecs) {
        double& pending = general.upgrade.owner == battle.player() ? general.upgrade.valueOwner : general.upgrade.value;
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
        general.edition =
            static_cast<int>(std::clamp<double>(std::floor(general.edition * unlimited), 1, kLastEdition));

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
        unit.honor = static_cast<int>(std::min<double>(std::floor(unit.honor * factor), kHighestScaledHonor));
    }
}

}  // namespace tarkon
