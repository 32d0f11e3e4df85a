#pragma once

#include <string_view>

#include "game/app/graphics.hpp"
#include "game/battle/battle_observer.hpp"

namespace tarkon {

class Hud;
class MapView;

/// The tutorial's tour of the screen: it darkens all, and stop by stop lifts a part of the HUD above the dark.
class HudTourGuide : public BattleObserver {
public:
    HudTourGuide(MapView& screen, const Hud& hud) : screen_(screen), hud_(hud) {}

    void play(const Cue& cue) override;

private:
    void begin();
    void leaveStop();
    void showStop(HudTour stop);
    void end();
    void pointAt(const Object& object);
    void lift(const Group& part);
    void label(std::string_view key, Point at, double width, Align align) const;

    MapView& screen_;
    const Hud& hud_;
    Group tutorialLayer_;
    Group lifted_;
    Group home_;  ///< Where the lifted parts came from.
    Group labels_;
    Object pulsing_;
};

}  // namespace tarkon
