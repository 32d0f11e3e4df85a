#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <set>

#include "rules/state/ids.hpp"
#include "rules/state/info_panel.hpp"

namespace tarkon {

/// Where an event stands in the battle's `eventTable`.
struct EventPlace {
    std::optional<int> turn;  ///< None for a special event.
    std::size_t index = 0;
};

/// A text panel over the battle.
struct Popup {
    InfoPanel value;
    InfoExtras option;
    bool dimsMap = false;  ///< It belongs to an event, which has dimmed the map until it closes.
};

/// The stop that the tour of the screen has reached. Each adds its element to those lifted above the dark.
enum class HudTour { none, ressource, end, unit, zoom };

struct TutorialState {
    bool TUTORIALBUTTONDISABLE = false;  ///< No general can be assigned yet.
    bool endTurnDetached = false;        ///< The end-turn button does nothing.
    HudTour tour = HudTour::none;
    std::set<UnitId> dimmed;  ///< Units whose part in the lesson is over: drawn at a quarter of their opacity.
};

/// Where the scenario's script stands. None of it is saved: a save waits until the script is at rest.
struct MissionState {
    int eventTurn = 0;         ///< The turn whose events may be taken: the last that the player has been given.
    int dimmingEvents = 0;     ///< Events that keep the map dimmed.
    std::deque<Popup> popups;  ///< The first is open or closing, the others wait for it.
    bool popupOpen = false;
    std::optional<EventPlace> LASTPOPUPVALUE;  ///< The event whose text was shown last.
    TutorialState tutorial;

    [[nodiscard]] bool dimsMap() const { return dimmingEvents > 0; }
    [[nodiscard]] bool blocksMap() const { return dimsMap() || !popups.empty(); }
};

}  // namespace tarkon
