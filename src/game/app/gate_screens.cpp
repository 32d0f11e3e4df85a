/*
 * Supplies `defineGateScreens` with an empty body: calling it defines no screens.
 */
#include "game/app/counters.hpp"
#include "game/app/frame_scenes.hpp"
#include "game/app/screen.hpp"

namespace tarkon {

void defineGateScreens(App& /*app*/) {}

}  // namespace tarkon
