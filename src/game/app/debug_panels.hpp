#pragma once

#include "game/app/graphics.hpp"

namespace tarkon {

class App;
class ScreenBase;
struct Battle;

/// The frame rate and memory figures of a debug run and the banner of a test deployment, each with its warning.
void showStartUpPanels(App& app);

/// Draws the list of the battle's units into `debugLayer`, or closes whatever panel that layer holds. The layer must
/// lie above the screen's blocker.
void showDebug(ScreenBase& screen, const Group& debugLayer, const Battle& battle);

}  // namespace tarkon
