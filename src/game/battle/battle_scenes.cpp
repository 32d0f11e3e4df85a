/*
 * Registers the battle's loading screen, the battle itself and its overlays with the app, under
 * the names by which they are opened.
 */
#include "game/battle/battle_scenes.hpp"

#include "game/battle/battle_overlay.hpp"
#include "game/battle/view_load.hpp"

namespace tarkon {

void defineBattleScenes(App& app) {
    defineViewLoad(app);
    defineMapView(app);
    definePopupUpgrade(app);
    definePopupBuildUnits(app);
    definePopupUnitInfo(app);
    definePopupAddGeneral(app);
    definePopupGeneralInfo(app);
    defineBriefingOverlays(app);
    definePopupEndRound(app);
}

}  // namespace tarkon
