#pragma once

#include <optional>

#include "rules/state/battle_settings.hpp"
#include "rules/state/tables.hpp"

/// Rules on unit types, which screens outside a battle use too.
namespace tarkon {

/// The factor on a type's hit points in battle.
constexpr double UNITHP_MODIFY = 1.25;

/// The model at most `upgrade` steps on that exists in `scenarioYear`.
ArtId changeUnitScience(const UnitSpecs& specs, ArtId artId, int upgrade, double scenarioYear);

/// The newest model from `artId` on that the player has researched. With a `year`, none later than that; and then the
/// research of a model's `available` type counts too.
ArtId checkMaxUnitUpgrade(const UnitSpecs& specs, const ResearchLevels& research, ArtId artId,
                          std::optional<double> year = std::nullopt);

/// The newest model up to `current` that exists in `scenarioYear`; `current` when even the origin is too new.
/// Play does not call it: in a battle the climbs above are given the scenario's year and stop there, which leaves it
/// nothing to step back.
ArtId reverseUnitUpgrade(const UnitSpecs& specs, ArtId origin, ArtId current, double scenarioYear);

/// The type as `owner` builds it: durable or mass-produced, its prices rounded up to multiples of 5.
UnitSpec changeUnitSkills(const Catalogue& catalogue, ArtId artId, NationId owner);

int getUnitHp(const UnitSpec& type, int honor = 1, double hpModi = 1);

/// The sight that is shown for a type: its own, else its origin's, else 1.
int visibilityRangeOf(const UnitSpecs& specs, const UnitSpec& type);

/// The player's research level of a type; 0 when it is not researched.
int researchLevel(const ResearchLevels& research, ArtId artId);

}  // namespace tarkon
