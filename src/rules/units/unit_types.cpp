/*
 * Follows the chains of models that replace one another, and derives a type's price, hit points
 * and sight. Both climbs take single steps through `nextModel` and keep the last model that
 * passed, so the starting type comes back when no step is possible. `reverseUnitUpgrade` goes the
 * other way, by counting ids back with `chainModel`.
 */
#include "rules/units/unit_types.hpp"

#include <cmath>

namespace tarkon {
namespace {

constexpr double kDurableHp = 1.05;
constexpr double kDurableMaterial = 1.1;
constexpr double kMassProducedGold = 0.9;
constexpr int kPriceStep = 5;

const UnitSpec* nextModel(const UnitSpecs& specs, ArtId artId) {
    const auto model = specs.find(artId);
    // An unknown `artId` ends up as null, just like the last model of a chain, so the climbs need
    // no check of their own.
    const auto next = model == specs.end() ? model : specs.find(model->second.replace.value_or(0));
    // A chain only ever rises, which also ends the walk through one that a faulty catalogue bends into a circle.
    return next != specs.end() && next->second.upgradeLevel > model->second.upgradeLevel ? &next->second : nullptr;
}

int roundPrice(double price) {
    // Multiples of 5 stay as they are, while 101 becomes 105.
    return static_cast<int>(std::ceil(price / kPriceStep)) * kPriceStep;
}

}  // namespace

ArtId changeUnitScience(const UnitSpecs& specs, ArtId artId, int upgrade, double scenarioYear) {
    for (; upgrade > 0; --upgrade) {
        const UnitSpec* next = nextModel(specs, artId);
        // The first model that is too new ends the climb. With three steps, models of 1939, 1941
        // and 1943 and a scenario in 1941, two steps are taken.
        if (next == nullptr || next->year > scenarioYear) break;
        artId = next->artId;
    }
    return artId;
}

ArtId checkMaxUnitUpgrade(const UnitSpecs& specs, const ResearchLevels& research, ArtId artId,
                          std::optional<double> year) {
    while (const UnitSpec* next = nextModel(specs, artId)) {
        const bool lent = year && next->available && researchLevel(research, *next->available) > 0;
        const bool researched = lent || researchLevel(research, next->artId) > 0;
        // A gap in the research ends the climb, even if a later model has been researched.
        if (!researched || (year && next->year > *year)) break;
        artId = next->artId;
    }
    return artId;
}

ArtId reverseUnitUpgrade(const UnitSpecs& specs, ArtId origin, ArtId current, double scenarioYear) {
    const UnitSpec& model = specs.at(current);
    if (model.year <= scenarioYear || specs.at(origin).year > scenarioYear) return current;
    // Tries the nearest predecessor first, so the newest one that fits wins. From level 3 it looks
    // one and two steps back before it falls back on the origin.
    for (int steps = 1; steps < model.upgradeLevel; ++steps) {
        if (specs.at(chainModel(current, -steps)).year <= scenarioYear) return chainModel(current, -steps);
    }
    return origin;
}

UnitSpec changeUnitSkills(const Catalogue& catalogue, ArtId artId, NationId owner) {
    UnitSpec type = catalogue.unitSpecs.at(artId);
    const NationConfig& nation = catalogue.nation.at(owner);
    // The kind comes from the origin, so that all models of a chain share the nation's skills. A
    // kind may have both.
    const UnitKind kind = catalogue.unitSpecs.at(type.origin).unit;
    double gold = type.ressources.gold;
    double material = type.ressources.material;
    if (nation.durable.contains(kind)) {
        type.durable = true;
        // Rounded up: 50 hit points become 52.5 and so 53.
        type.hp = static_cast<int>(std::ceil(type.hp * kDurableHp));
        type.defend.max += 1;
        material *= kDurableMaterial;
    }
    if (nation.massProduction.contains(kind)) {
        type.massProduction = true;
        gold = std::ceil(gold * kMassProducedGold);
    }
    type.ressources.gold = roundPrice(gold);
    // Prices are rounded once, after both skills have had their effect. Mass-produced gold of 210
    // falls to 189 and is then charged as 190.
    type.ressources.material = roundPrice(material);
    return type;
}

int getUnitHp(const UnitSpec& type, int honor, double hpModi) {
    // Each level above the first adds a tenth. A type with 10 hit points, honor 2 and a factor of
    // 1.25 gets 13.75, rounded up to 14.
    return static_cast<int>(std::ceil(type.hp * hpModi * (1 + (honor - 1) / 10.0)));
}

int visibilityRangeOf(const UnitSpecs& specs, const UnitSpec& type) {
    return type.visibilityRange.value_or(specs.at(type.origin).visibilityRange.value_or(1));
}

int researchLevel(const ResearchLevels& research, ArtId artId) {
    const auto found = research.find(artId);
    return found == research.end() ? 0 : found->second;
}

}  // namespace tarkon
