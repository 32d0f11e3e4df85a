#pragma once

#include <optional>

#include "rules/state/cues.hpp"

namespace tarkon {

/// A part of the battle screen beside the map, such as the HUD or the editor. `MapView` owns it and calls it, never
/// from inside a rule: it may give commands and open overlays from any of these.
class BattleObserver {
public:
    BattleObserver() = default;
    BattleObserver(const BattleObserver&) = delete;
    BattleObserver& operator=(const BattleObserver&) = delete;
    virtual ~BattleObserver() = default;

    /// Every cue, in order, after the map has had it.
    virtual void play(const Cue&) {}
    /// The records may have changed. It comes often, so do little when they have not.
    virtual void refresh() {}
    /// The cell whose menu is to be built afresh, or none when the menu is to go.
    virtual void showFieldMenu(std::optional<Cell>) {}
    /// A tap on the map, perhaps off the grid. Return true to keep it from the selection.
    virtual bool takesTap(Cell) { return false; }
};

}  // namespace tarkon
