#pragma once

namespace tarkon {

class App;

/// The loading screen, the battle, and every overlay of a battle.
void defineBattleScenes(App& app);

}  // namespace tarkon
