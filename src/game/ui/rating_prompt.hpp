#pragma once

#include "game/app/graphics.hpp"

namespace tarkon {
class App;
}

namespace tarkon::UI {

/// Asks the player to rate the game: with the system's own prompt where there is one, else with a panel over the whole
/// screen. His answer goes into the profile's `showRate`.
void showRateBox(App& app, const Group& container);

}  // namespace tarkon::UI
