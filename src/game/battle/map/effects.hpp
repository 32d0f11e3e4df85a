#pragma once

#include "game/battle/map/canvas.hpp"

/// What shows over a cell for a moment, and then takes itself away.
namespace tarkon {

/// Reading the explosion's large sheet would otherwise hold up the first frame that shows it.
void preloadEffects(platform::Stage& stage);

void showEffect(const MapCanvas& canvas, const cue::Hit& hit);
void showEffect(const MapCanvas& canvas, const cue::Explosion& explosion);
void showEffect(const MapCanvas& canvas, const cue::Label& label);
void showEffect(const MapCanvas& canvas, const cue::Star& star);
void showEffect(const MapCanvas& canvas, const cue::FuelChange& change);
void showEffect(const MapCanvas& canvas, const cue::Hammer& hammer);

}  // namespace tarkon
