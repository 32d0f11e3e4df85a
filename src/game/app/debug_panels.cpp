#include "game/app/debug_panels.hpp"

#include "game/app/app.hpp"

namespace tarkon {

void showStartUpPanels(App& /*app*/) {}

}  // namespace tarkon
