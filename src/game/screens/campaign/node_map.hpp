#pragma once

#include "game/screens/campaign/node_dialog.hpp"

namespace tarkon::eventgameHelper {

/// Draws a campaign's graph under the title band of a page, where it scrolls sideways, and opens the dialog of a node
/// that is touched. It celebrates the data's `highlight`, and shows its `nodeDone` being completed and the nodes behind
/// it opening. All of that ends when `container` is cleared.
void showEvent(GameScene& scene, const Group& container, GameEventData gameEventData, OnOfferTaken onOfferTaken);

}  // namespace tarkon::eventgameHelper
