#pragma once

#include "game/app/graphics.hpp"
#include "game/battle/battle_observer.hpp"

namespace tarkon {

class MapView;

/// Opens what the course of the battle calls for: popups, the start of a turn and the result. Whenever the rules take
/// no commands, its veil keeps the player's touches from map and HUD.
class TurnFlow : public BattleObserver {
public:
    explicit TurnFlow(MapView& screen);

    void play(const Cue& cue) override;
    void refresh() override;

private:
    void openPopup(const Popup& popup) const;
    /// Through the computer's turn, a hidden copy of what the next briefing shows first and the same in every turn.
    void prepareBriefing(bool computerTurn);

    MapView& screen_;
    Shape veil_;
    Group briefingAhead_;
};

}  // namespace tarkon
