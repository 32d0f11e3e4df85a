#pragma once

#include <string>
#include <vector>

#include "base/result.hpp"
#include "platform/stage.hpp"

namespace tarkon::platform {

/// A text, an image or a named object that is neither hidden nor at alpha 0.
struct Sighting {
    Object object;
    std::string name;
    std::string text;        ///< Of a text.
    std::string file;        ///< Of an image,
    int frame = 0;           ///< with its frame.
    Rect bounds;             ///< On the stage; for a text, around its letters rather than its box.
    Rect shown;              ///< What the stage's edges and the clips around it leave of `bounds`.
    double alpha = 1;        ///< With that of its groups.
    bool overflows = false;  ///< A text that is higher than its box, or had to break a word.
    Object scrollView;       ///< The nearest around it, if any.
};

/// All that is shown, bottom to top, including what lies beyond an edge.
std::vector<Sighting> inspect(const Stage& stage);

/// Whether a blocker, a modal overlay or a large panel that takes input lies above `object` at that point of the stage,
/// or input to it is switched off.
bool covered(const Object& object, Point at);

/// For each frame of a picture file, whether anything is drawn in it.
Result<std::vector<bool>> drawnFrames(const std::string& file, int columns, int rows);

}  // namespace tarkon::platform
