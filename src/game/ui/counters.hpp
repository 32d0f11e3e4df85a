#pragma once

#include <cstdint>
#include <string>

#include "game/app/graphics.hpp"
#include "game/app/loca.hpp"

namespace tarkon {

struct TimeOptions {
    bool forceHour = false;  ///< "00:59:59" rather than "59:59".
    bool showHour = false;   ///< Where there are hours, only those, with their word.
};

/// A remaining time: from a day up the days, rounded up, with their word; else as on a clock.
std::string convertTime(const Loca& loca, std::int64_t seconds, TimeOptions options = {});

struct PulseOptions {
    int startValue = 0;
    int amount = 0;
    Millis duration = 500;  ///< Of the growing, and again of the shrinking.
    double addSize = 8;
};

/// Shows a counter's new value in green, lets it swell and shrink back, and leaves it white. Returns how long that
/// takes.
Millis incrementScore(const Text& counter, const PulseOptions& options);

}  // namespace tarkon
