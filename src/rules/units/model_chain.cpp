/*
 * Follows the `replace` links from a model to the newest one that research allows.
 */
#include "rules/units/model_chain.hpp"

namespace tarkon {

ArtId checkMaxUnitUpgrade(const UnitSpecs& unitSpecs, const std::map<ArtId, int>& research, ArtId currentArtId,
                          std::optional<double> year) {
    const auto researched = [&research](std::optional<ArtId> artId) {
        const auto entry = artId ? research.find(*artId) : research.end();
        return entry != research.end() && entry->second > 0;
    };
    auto current = unitSpecs.find(currentArtId);
    // An unknown type is returned unchanged.
    if (current == unitSpecs.end()) return currentArtId;

    // The count ends the walk through a chain that runs in a circle.
    for (std::size_t steps = 0; steps < unitSpecs.size() && current->second.replace; ++steps) {
        const auto next = unitSpecs.find(*current->second.replace);
        // The walk ends at the first model that fails, so a researched model behind an
        // unresearched one is not reached.
        if (next == unitSpecs.end() || (year && next->second.year > *year)) break;
        // A level of 0 in `research` counts as not researched.
        if (!researched(next->first) && !(year && researched(next->second.available))) break;
        current = next;
    }
    return current->first;
}

}  // namespace tarkon
