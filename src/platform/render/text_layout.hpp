#pragma once

#include <vector>

#include "platform/display_options.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/render/fonts.hpp"

namespace tarkon::platform::detail {

/// A text broken into lines and placed in its box, whose top left corner is the origin.
struct TextLayout {
    struct Letter {
        const Glyph* glyph = nullptr;
        Point at;  ///< On the baseline.
    };

    std::vector<Letter> letters;
    double fontSize = 0;  ///< After shrinking to fit.
    int lineCount = 0;
    Size box;
    Size lines;
    Rect ink;  ///< About what the letters cover.
    bool overflows = false;
};

TextLayout layOut(Fonts& fonts, const TextOptions& text);

/// The part of the layout in which anything can be painted, outline and emboss included.
Rect paintedArea(const TextLayout& layout, const TextOptions& text);

/// Paints `paintedArea` at `density` pixels to the unit.
Bitmap paintText(const Fonts& fonts, const TextLayout& layout, const TextOptions& text, PixelSize size, Point density);

}  // namespace tarkon::platform::detail
