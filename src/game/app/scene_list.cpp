/*
 * Hands the app to the define function of each group of scenes in turn. `App::open` calls this
 * once the server is located, so the names are known before `start` enters the intro.
 */
#include "game/app/app.hpp"
#include "game/battle/battle_scenes.hpp"
#include "game/screens/gate_scenes.hpp"
#include "game/screens/menu_scenes.hpp"
#include "game/ui/popup_info.hpp"

namespace tarkon {

void defineScenes(App& app) {
    defineIntro(app);
    defineGateScreens(app);
    defineSetup(app);
    defineGameSlots(app);
    definePopupInfo(app);
    defineWelcome(app);
    defineCampaignScreen(app);
    defineConquest(app);
    defineHighscore(app);
    defineNews(app);
    defineHeadquarters(app);
    defineResearch(app);
    defineVersus(app);
    defineBattleScenes(app);
}

}  // namespace tarkon
