#pragma once

namespace tarkon {

class GameScene;

/// Opens the panel of the player's account over all that the scene shows.
void openWelcomeID(GameScene& scene);

}  // namespace tarkon
