#pragma once

#include "game/app/graphics.hpp"
#include "game/battle/battle_observer.hpp"

namespace tarkon {

class MapView;

/// The band that rises at the foot of the screen while the computer plays, with the nation and the unit that act.
class EnemyTurnBanner : public BattleObserver {
public:
    explicit EnemyTurnBanner(MapView& screen);

    void play(const Cue& cue) override;

private:
    void followPhase();
    void KIshowEnemyTurn(NationId nation) const;
    void showUnitPic(UnitId unit) const;

    MapView& screen_;
    Group band_;  ///< Its origin is the middle of its top edge.
    Group nation_;
    Group unit_;
    bool raised_ = false;
};

}  // namespace tarkon
