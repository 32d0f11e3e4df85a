/*
 * Places a picture at the centre of the screen, enlarged where needed to cover one side of it, and
 * can set it zooming.
 */
#include "game/ui/background.hpp"

#include <algorithm>

namespace tarkon::UI {

Size resizeBackground(Size picture, Size screen, Resize mode) {
    if (mode == Resize::none) return picture;
    const double needed = mode == Resize::width ? screen.width / picture.width : screen.height / picture.height;
    // A 568 x 360 picture fitted by width to an 852 x 393 screen grows by 1.5 to 852 x 540; on a
    // screen 480 wide the factor 0.85 is raised to 1.
    return picture * std::max(needed, 1.0);
}

Image createBackground(const Group& container, const BackgroundOptions& options) {
    // An empty container gives an empty image, and the stage is not touched.
    if (!container) return {};
    const platform::Stage& stage = *container.stage();
    Image picture = container.newImage({.file = options.image,
                                        .at = stage.center(),
                                        .size = resizeBackground(options.size, stage.size(), options.resize),
                                        .desaturate = options.desaturate,
                                        .alpha = options.backgroundAlpha});
    if (options.showTransition) {
        picture.to({.time = 25'000,
                    .scale = 1.1,
                    .alpha = 1,
                    .easing = platform::Easing::continuousLoop,
                    .iterations = platform::kForever});
    }
    return picture;
}

}  // namespace tarkon::UI
