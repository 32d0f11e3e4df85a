#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/app/screen.hpp"
#include "game/ui/widgets.hpp"
#include "profile/versus.hpp"

/// The player's versus army: its slot rings, the box of one slot, and the lists from which its unit and its general
/// are chosen. Every change is the server's to make.
namespace tarkon::versusHelper {

/// What has just changed, for the celebration.
struct SlotHighlight {
    SlotTyp slotTyp = SlotTyp::slot;
    int slotId = 0;
    SlotGroup slotGroup = SlotGroup::ground;
    ArtId unitId = 0;
};

using OnSlotChanged = std::function<void(const SlotHighlight&)>;

/// One ring. `slot` is the group's entry, or none for a slot still to be bought.
struct SlotData {
    int id = 0;  ///< From 1; for the ring of a new slot, one more than the group holds.
    SlotGroup slotGroup = SlotGroup::ground;
    std::optional<VersusSlot> slot;
};

struct RingOptions {
    Point at;
    double size = 50;
    ArtId unitId = 0;  ///< 0: the empty ring.
    bool showName = true;
    UI::Action onTap;
};
/// The ring with the type's picture, its research level beside it and its name below.
Group showUnitRing(App& app, const Group& container, const RingOptions& options);

/// The sprites of a slot's level and science, around their centre.
Image showSlotLevel(const Group& container, Point at, int level, Size size = {15, 15});
Image showSlotScience(const Group& container, Point at, int science, Size size = {24, 12});

struct GeneralOptions {
    Point at;  ///< The portrait's right edge, half-way up.
    Size size{25, 30};
    int generalId = 0;  ///< Among the player's generals.
    bool showName = false;
    bool showDummy = false;  ///< The empty portrait where there is none.
};
void showGeneral(App& app, const Group& container, const GeneralOptions& options);

/// Ring, level, science and general of one slot, around `at`.
void showSlotPicture(App& app, const Group& container, Point at, const VersusSlot& slot);

struct GroupOptions {
    std::string groupName;
    double y = 0;  ///< The band's middle.
    SlotGroup slotGroup = SlotGroup::ground;
    OnSlotChanged onChanged;  ///< Runs after the server has changed a slot.
};
/// A band across the container with the group's rings, and the ring of the next slot while there is room.
void showUnitGroup(GameScene& scene, const Group& container, const GroupOptions& options);

/// The box of one slot at the screen's right edge. It replaces the one open.
void showSlotDetails(GameScene& scene, const SlotData& slotData, const OnSlotChanged& onChanged);

/// The types that a slot may take. Each change closes `box`.
void showUnitSelection(GameScene& scene, const Group& box, const SlotData& slotData, const OnSlotChanged& onChanged);
void showGeneralSelection(GameScene& scene, const Group& box, const SlotData& slotData, const OnSlotChanged& onChanged);

}  // namespace tarkon::versusHelper
