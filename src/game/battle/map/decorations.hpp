#pragma once

#include "game/battle/map/canvas.hpp"

/// What is drawn once and follows no record.
namespace tarkon {

/// The scenario's own pictures and inscriptions, and over them the textures that every map has.
void drawDecorations(const MapCanvas& canvas);

/// A label on every cell, as the canvas's style asks.
void showCoordinates(const MapCanvas& canvas);

}  // namespace tarkon
