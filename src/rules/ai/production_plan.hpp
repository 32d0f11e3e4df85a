#pragma once

#include <optional>
#include <vector>

#include "rules/ai/census.hpp"
#include "rules/map/buildings.hpp"
#include "rules/state/battle.hpp"

/// What a nation lacks, and which of its buildings come first when it spends.
namespace tarkon::KIHelper {

/// How badly one side needs more of a class of unit, from 0 when it alone has any to 15 when it has hardly any.
int getDominance(int own, int enemy);

/// A number for each class of unit that the computer builds or answers.
struct ClassTally {
    int soldier = 0;
    int tank = 0;
    int artillery = 0;
    int airFighter = 0;
    int airBomber = 0;
    int airTransporter = 0;
    int navalSubmarine = 0;
    int navalLight = 0;
    int navalHeavy = 0;
};

/// The need of each class, by all the units that the nation's side and its enemies have had in this battle, the
/// destroyed ones included. Every enemy transport plane calls for fighters.
ClassTally measureDominance(const Battle& battle, NationId nation);

/// What a building may do this turn.
enum class PrioTyp { none, upgrade, unit };

struct BuildCandidate {
    Cell cell;
    BuildingId building = 0;
    BuildingClass typ = BuildingClass::none;
    int level = 0;
    double prio = 0;
    PrioTyp prioTyp = PrioTyp::none;
    std::optional<Census> enemy;  ///< Around it.
};

/// The nation's buildings that can do anything, the most urgent first and equal ones in key order. Ruins and special
/// sites never can, and depots only while fuel is short.
std::vector<BuildCandidate> rankBuildings(const Battle& battle, NationId nation, const ClassTally& dominance);

}  // namespace tarkon::KIHelper
