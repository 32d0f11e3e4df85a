#pragma once

#include <string>

#include "game/app/graphics.hpp"

namespace tarkon {

/// A bar that fills from the left, with a caption on it.
class ProgressBar {
public:
    ProgressBar(const Group& container, Rect area, std::string caption);
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    /// Fills a further share of the bar, never past its end, and then shows the caption, unless a later one has come.
    void advance(double addPercent, std::string caption);
    void setText(std::string caption);

private:
    Shape cover_;  ///< Over the part that is not done.
    Text text_;
    double startWidth_;
    double percent_ = 0;
    platform::Timer pendingCaption_;
};

}  // namespace tarkon
