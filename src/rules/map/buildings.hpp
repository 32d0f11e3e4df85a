#pragma once

#include <optional>

#include "rules/state/battle.hpp"

namespace tarkon {

/// Each class has a run of ids, one per level; the ids after them are special sites.
enum class BuildingClass { none, city, factory, airfield, harbor, depot, special };

BuildingClass classOf(BuildingId id);

/// The place of the id in its class, from 1; 0 for a special site.
int levelOf(BuildingId id);

/// The hit points of the intact building; none for one that cannot be bombed.
std::optional<int> maxHpOf(BuildingId id);

[[nodiscard]] bool isUpgradable(BuildingId id);

/// The building that an upgrade makes of this one; none for one that cannot rise.
[[nodiscard]] std::optional<BuildingId> nextLevelOf(BuildingId id);

/// Sets the hit points of a building that is put on the map. One that has stored hit points keeps them.
void settleHitPoints(FieldBuilding& building);

/// Takes a deployment site off the map. What it let the player see stays seen.
void removeBuilding(Battle& battle, Cell cell);

/// Whether the building on the cell can rise a level now, at its owner's cost.
[[nodiscard]] bool canUpgradeBuilding(const Battle& battle, Cell cell);

/// Raises it one level, once a turn at most. False, and no change, when it cannot.
bool upgradeBuilding(Battle& battle, Cell cell, bool showTransition);

}  // namespace tarkon
