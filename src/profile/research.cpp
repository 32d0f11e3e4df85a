/*
 * Decides which unit types the player may see, research and train, and carries out both purchases.
 * A type counts as researched once its level in `basic.research` is above 0. The tab rules also
 * guard the purchases, since a type must be listed, or stem from a listed origin, before it can be
 * bought. Both purchases check, then pay, then write the level, so a refusal at either earlier
 * step leaves the levels as they were.
 */
#include "profile/research.hpp"

#include <algorithm>

#include "profile/player_data.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon {
namespace {

// Gives null both for an absent id and for an unknown one, so callers can pass `origin` or
// `replace` directly. The pointer refers into `unitSpecs`.
const UnitSpec* findType(const UnitSpecs& unitSpecs, std::optional<ArtId> artId) {
    const auto found = artId ? unitSpecs.find(*artId) : unitSpecs.end();
    return found == unitSpecs.end() ? nullptr : &found->second;
}

bool belongsTo(Facility tab, const UnitSpec& spec) {
    // Both bounds are inclusive and later models never match, as `basic` is required. A basic type
    // of level 10 falls under factory; one of level 13 fits no tab but elite.
    const auto builtAt = [&spec](BuildingId lowest, BuildingId highest) {
        return spec.basic && spec.level >= lowest && spec.level <= highest;
    };
    switch (tab) {
        case Facility::city: return builtAt(1, 8);
        case Facility::factory: return builtAt(9, 12);
        case Facility::airfield: return builtAt(17, 19);
        case Facility::harbor: return builtAt(21, 23);
        case Facility::building: return builtAt(0, 0);
        case Facility::elite: return spec.elite;
    }
    return false;
}

bool isListed(const PlayerBasic& basic, const UnitSpec& spec, Facility tab) {
    if (!belongsTo(tab, spec) || !spec.level || !spec.alliance.contains(kPlayerNation)) return false;
    // Ids above `kFirstUnique` are listed by research level alone, whatever their year. Ids from
    // `kFirstSpecial` through `kFirstUnique` fail both tests and are listed nowhere.
    if (spec.artId > unit_type::kFirstUnique) return basic.researchLevel(spec.artId) > 0;
    return spec.artId < unit_type::kFirstSpecial && spec.year <= basic.year;
}

bool isListedAnywhere(const PlayerBasic& basic, const UnitSpec* spec) {
    return spec != nullptr &&
           std::ranges::any_of(allOf<Facility>(), [&](Facility tab) { return isListed(basic, *spec, tab); });
}

/// The type, if the research screen has a way to it.
Result<const UnitSpec*> reachableType(const PlayerBasic& basic, const UnitSpecs& unitSpecs, ArtId artId) {
    const UnitSpec* spec = findType(unitSpecs, artId);
    if (spec == nullptr) return failure("There is no such unit type");
    // A later model is usually not listed itself, so it is also let through when the origin of its
    // chain is.
    if (isListedAnywhere(basic, spec) || isListedAnywhere(basic, findType(unitSpecs, spec->origin))) return spec;
    return failure("The unit type is not open to research");
}

bool lacksPrerequisite(const PlayerBasic& basic, const UnitSpec& spec) {
    return std::ranges::any_of(spec.science, [&basic](ArtId needed) { return basic.researchLevel(needed) <= 0; });
}

}  // namespace

std::vector<ArtId> listedTypes(const PlayerBasic& basic, const UnitSpecs& unitSpecs, Facility tab) {
    std::vector<ArtId> listed;
    for (const auto& [artId, spec] : unitSpecs) {
        if (isListed(basic, spec, tab)) listed.push_back(artId);
    }
    return listed;
}

std::vector<ArtId> unannouncedTypes(const PlayerBasic& basic, const UnitSpecs& unitSpecs) {
    std::vector<ArtId> types;
    for (const auto& [artId, spec] : unitSpecs) {
        const UnitSpec* origin = findType(unitSpecs, spec.origin);
        const bool buildable =
            spec.level && spec.alliance.contains(kPlayerNation) && (spec.basic || (origin != nullptr && origin->basic));
        // The window excludes its start and includes its end: with a promotion year of 1939 and a
        // current year of 1941, types dated 1940 and 1941 are taken, one dated 1939 is not.
        if (buildable && spec.year > basic.promotionYear && spec.year <= basic.year) types.push_back(artId);
    }
    return types;
}

bool isEliteTabOpen(const PlayerBasic& basic) {
    return basic.research.lower_bound(unit_type::kFirstUnique) != basic.research.end();
}

Facility facilityOf(const UnitSpec& spec) {
    if (spec.elite) return Facility::elite;
    switch (spec.unit) {
        case UnitKind::tank: return Facility::factory;
        case UnitKind::air: return Facility::airfield;
        case UnitKind::naval: return Facility::harbor;
        case UnitKind::building: return Facility::building;
        default: return Facility::city;
    }
}

bool isResearchLocked(const PlayerBasic& basic, const UnitSpecs& unitSpecs, const UnitSpec& selected) {
    // This lock speaks of requirements only; `checkResearch` refuses blocked types by itself.
    if (selected.researchBlock) return false;
    if (basic.researchLevel(selected.origin) <= 0) return lacksPrerequisite(basic, selected);
    const UnitSpec* next = findType(unitSpecs, selected.replace);
    // A model without a successor is not locked. Otherwise a model at level 2 is locked, and at
    // level 3 it depends on the successor's prerequisites alone.
    return next != nullptr &&
           (basic.researchLevel(selected.artId) < kLevelForNextModel || lacksPrerequisite(basic, *next));
}

Price researchPrice(const UnitSpec& spec) {
    const double level = spec.upgrade > 0 ? spec.upgrade : 1;
    return {.coins = getPremiumCost({.basic = 20, .add = 1, .level = level, .divisor = 3000}),
            .science = getPremiumCost({.basic = 25, .add = 1.15, .level = level, .divisor = 1000})};
}

Price unitTrainingPrice(const PlayerBasic& basic, ArtId artId) {
    if (basic.freeTrain > 0) return {};
    // The level held now sets the price, so going from 4 to 5 is priced with 4.
    const double level = basic.researchLevel(artId);
    return {.coins = getPremiumCost({.basic = 25, .add = 0.85, .level = level, .divisor = 30}),
            .science = getPremiumCost({.basic = 40, .add = 1, .level = level, .divisor = 70})};
}

Result<> checkResearch(const PlayerBasic& basic, const UnitSpecs& unitSpecs, ArtId artId) {
    const auto reachable = reachableType(basic, unitSpecs, artId);
    if (!reachable) return failure(reachable);
    const UnitSpec& spec = **reachable;
    if (basic.researchLevel(artId) > 0) return failure("The unit type is researched already");
    if (spec.year > basic.year) return failure("The unit type belongs to a later year");

    const UnitSpec* latest = findType(unitSpecs, checkMaxUnitUpgrade(unitSpecs, basic.research, spec.origin));
    if (latest == nullptr || latest->researchBlock || spec.researchBlock) {
        return failure("The unit type is not open to research");
    }
    // Two cases pass: the chain's current model is the requested type itself, still without a
    // level, or the requested type is its direct `replace` and the current model has level 3 or
    // more. Skipping a model therefore fails. The lock is asked about the current model, which
    // covers the prerequisites in both cases.
    const bool isNext = latest->replace == artId && basic.researchLevel(latest->artId) >= kLevelForNextModel;
    if ((latest->artId != artId && !isNext) || isResearchLocked(basic, unitSpecs, *latest)) {
        return failure("The requirements for this research are not met");
    }
    return {};
}

Result<> checkUnitTraining(const PlayerBasic& basic, const UnitSpecs& unitSpecs, ArtId artId) {
    if (const auto reachable = reachableType(basic, unitSpecs, artId); !reachable) return failure(reachable);
    const int level = basic.researchLevel(artId);
    if (level <= 0) return failure("The unit type is not researched");
    if (level >= kHighestResearchLevel) return failure("The unit type cannot be trained any further");
    return {};
}

Result<> researchUnit(PlayerBasic& basic, const UnitSpecs& unitSpecs, ArtId artId) {
    if (auto open = checkResearch(basic, unitSpecs, artId); !open) return open;
    // `at` finds its entry, because the check has already refused unknown types.
    if (auto paid = basic.pay(researchPrice(unitSpecs.at(artId))); !paid) return paid;
    basic.research[artId] = 1;
    return {};
}

Result<> trainUnit(PlayerBasic& basic, const UnitSpecs& unitSpecs, ArtId artId) {
    if (auto open = checkUnitTraining(basic, unitSpecs, artId); !open) return open;
    if (auto paid = basic.pay(unitTrainingPrice(basic, artId)); !paid) return paid;
    // The free training is used up only after pricing. Taken off earlier, the last one would drop
    // the count from 1 to 0 and the player would be charged for it.
    if (basic.freeTrain > 0) --basic.freeTrain;
    ++basic.research[artId];
    return {};
}

}  // namespace tarkon
