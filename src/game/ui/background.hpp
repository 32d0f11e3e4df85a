#pragma once

#include <string>

#include "game/app/graphics.hpp"

namespace tarkon::UI {

/// The side of the screen that a background is enlarged to cover.
enum class Resize { width, height, none };

struct BackgroundOptions {
    std::string image = "background2.jpg";
    Size size{568, 360};
    Resize resize = Resize::width;
    double backgroundAlpha = 1;
    double desaturate = 0;
    bool showTransition = false;  ///< A slow zoom in and out, without end.
};

/// Never shrinks.
Size resizeBackground(Size picture, Size screen, Resize mode);

/// A picture centred on the screen.
Image createBackground(const Group& container, const BackgroundOptions& options = {});

}  // namespace tarkon::UI
