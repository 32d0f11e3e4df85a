#include "game/online/account_panels.hpp"

#include "game/app/screen.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/links.hpp"

namespace tarkon {

void openWelcomeID(GameScene& scene) {
    UI::showPopupBox(scene.app, scene.view(),
                     {.headline = "TARKON Play ID",
                      .layout = UI::PopupLayout::side,
                      .size = {350, 0},
                      .displayContent = true,
                      .contentText = scene.loca("menu_setup_id_key") + ' ' + UI::shortUserId(scene.app),
                      .blockScreen = BlockContext::kUnseen});
}

}  // namespace tarkon
