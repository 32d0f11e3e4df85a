#pragma once

#include "game/app/graphics.hpp"
#include "profile/campaign.hpp"

namespace tarkon {
class App;
}

namespace tarkon::eventgameHelper {

/// Starts a node's map. Where the node lists several nations, a box in `container` lets the player choose one first.
/// Where it lists none, the map is played with its own.
void loadScenarioModul(App& app, const Group& container, const GameEventNode& node);

}  // namespace tarkon::eventgameHelper
