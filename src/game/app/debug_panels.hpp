#pragma once

#include <functional>

#include "game/app/graphics.hpp"
#include "rules/state/scenario.hpp"

namespace tarkon {

class App;

/// The frame rate and memory figures of a debug run and the banner of a test deployment, each with its warning.
void showStartUpPanels(App& app);

}  // namespace tarkon
