#pragma once

#include <vector>

#include "base/result.hpp"
#include "profile/player_data.hpp"
#include "rules/battle/setup.hpp"
#include "rules/state/unit_spec.hpp"

/// Building the player's versus army.
namespace tarkon {

/// One card of a slot's unit selection.
struct UnitCandidate {
    ArtId base = 0;
    ArtId offered = 0;  ///< The newest researched model within the slot's year cap.
    bool beyondCap = false;
    bool inUse = false;  ///< Some slot, perhaps this one, holds a model of the chain.

    [[nodiscard]] bool selectable() const { return !beyondCap && !inUse; }
};

/// The cards for a slot of `group`, by ascending base type.
std::vector<UnitCandidate> unitCandidates(const PlayerData& player, const UnitSpecs& unitSpecs, SlotGroup group,
                                          const VersusSlot& slot);

/// Whether a base type is of the kind that the group's slots take.
bool belongsToGroup(const UnitSpec& base, SlotGroup group);

/// Whether the type can seek out and hurt what it will meet in its group.
bool canFightIn(const UnitSpec& spec, SlotGroup group);

bool isGeneralInUse(const VersusSlots& versus, int generalId);

/// Whether the group has room for another slot.
bool hasRoomForSlot(const PlayerData& player, SlotGroup group);

/// Whether the player can go into a match: the open one costs nothing, a new one `kVersusBattleEnergy`.
bool canEnterMatch(const PlayerData& player, bool matchOpen);

struct SlotAction {
    SlotGroup slotGroup = SlotGroup::ground;
    int slotId = 0;  ///< From 1; for a new slot, one more than the group holds.
    SlotTyp slotTyp = SlotTyp::unit;
    std::optional<int> generalId;  ///< For `general`; 0 takes him off.
    std::optional<ArtId> unitId;   ///< For `unit`.
};

/// In prestige, also where the slot can rise no further. Changing the unit or the general is free.
int slotActionPrice(const VersusSlots& versus, const SlotAction& action);

/// Checks, pays and changes the army, and returns the prestige taken; or fails and changes nothing.
Result<int> upgradeSlot(PlayerData& player, const UnitSpecs& unitSpecs, const SlotAction& action);

/// A slot as it is bought: with the dearest fighting unit that the selection would offer for it.
VersusSlot newSlot(const PlayerData& player, const UnitSpecs& unitSpecs, SlotGroup group);

/// Both armies of a new match on a map with these start cells and nations. The generals that the units name stand in
/// `generalData`, the player's first. What the opponent sends is checked: a unit of an unknown type, of a nation that
/// is not the player's enemy on this map, or beyond its group's start cells is left out, its honor and its general's
/// numbers are kept within the game's range, and an unknown general is none. A left-out unit keeps its place, so the
/// others stay on their cells.
VersusParams versusParamsOf(const PlayerData& player, const UnitSpecs& unitSpecs, const ScenarioRecord& map,
                            std::optional<std::int64_t> matchId, const Opponent& opponent);

}  // namespace tarkon
