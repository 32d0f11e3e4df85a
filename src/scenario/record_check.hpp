#pragma once

#include "rules/state/scenario.hpp"
#include "rules/state/tables.hpp"
#include "scenario/findings.hpp"

namespace tarkon {

/// What a battle may take for granted of any start state or saved game. Without findings:
/// - the arrays fit the map, and every terrain, cover, building, nation and unit type is in the catalogue;
/// - every cell that the record names lies on the map, random start cells included, and living units have one;
/// - unit ids count from 1, every unit's general is in `generalSpecs`, and every order has a target;
/// - a nation has a state if it can be played, owns a cell or a unit, is conquered for, or is changed by an event;
/// - in a saved game `activePlayer` can be played;
/// - every number that the rules compute with (strengths, levels, amounts, points, factors, delays) lies within bounds
///   so far beyond any battle that no sum or product of them overflows, whoever edited the file.
///
/// The unit ids in objectives, events and orders may name no unit, and `allies` and `enemies` nations without a state.
Findings checkRecord(const ScenarioRecord& record, const Catalogue& catalogue);

/// What makes a start state that has passed `checkRecord` unsound as a mission: objectives and events that name what is
/// not there, units on ground they cannot stand on, convoys with nowhere to go.
Findings checkMission(const ScenarioRecord& record, const Catalogue& catalogue);

}  // namespace tarkon
