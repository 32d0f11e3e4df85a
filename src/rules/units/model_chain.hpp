#pragma once

#include <map>
#include <optional>

#include "rules/state/unit_spec.hpp"

namespace tarkon {

/// The newest model of the chain from `currentArtId` that `research` (levels by type) reaches without a gap. With a
/// `year`, later models are left out, and a model also counts as researched when its `available` type is.
ArtId checkMaxUnitUpgrade(const UnitSpecs& unitSpecs, const std::map<ArtId, int>& research, ArtId currentArtId,
                          std::optional<double> year = std::nullopt);

}  // namespace tarkon
