#pragma once

#include "game/app/graphics.hpp"
#include "rules/state/battle.hpp"

namespace tarkon {

class App;

/// What a move costs a unit, and what there is to pay it with.
struct FuelFigure {
    int cost = 0;
    int reserve = 0;  ///< Its own tank; for a carried unit, its nation's stock.

    bool operator==(const FuelFigure&) const = default;
};

FuelFigure fuelFigureOf(const Battle& battle, const UnitRecord& unit);

/// Reads its pictures in the background.
void preloadUnitBar(platform::Stage& stage);

/// Draws the line about one unit at the foot of the screen into `container`, and returns the room that it takes.
Rect showUnitBar(const App& app, const Group& container, const Battle& battle, const UnitRecord& unit);

}  // namespace tarkon
