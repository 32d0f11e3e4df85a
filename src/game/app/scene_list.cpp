#include "game/app/app.hpp"
#include "game/app/frame_scenes.hpp"

namespace tarkon {

void defineScenes(App& app) {
    defineIntro(app);
    defineGateScreens(app);
}

}  // namespace tarkon
