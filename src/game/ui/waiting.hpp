#pragma once

#include <string>

#include "game/app/graphics.hpp"

namespace tarkon::UI {

/// A black sheet over the whole screen. At any alpha above 0 it swallows all input.
Shape createBlockContext(const Group& container, double alpha = 0);

struct SpinnerOptions {
    bool blockContext = true;  ///< Dims the screen and blocks its input.
    std::string text;
};

/// A turning wheel above everything, until it is removed. It blocks at once, but shows only if the wait lasts.
Group generateSpinner(platform::Stage& stage, const SpinnerOptions& options = {});

}  // namespace tarkon::UI
