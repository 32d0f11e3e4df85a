#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/affine.hpp"
#include "platform/render/bitmap.hpp"

namespace tarkon::platform::detail {

/// One step of a frame. Whatever is shown comes down to these, so that every renderer draws the same.
struct Blit {
    SharedBitmap bitmap;         ///< Null: `area` is filled with `color`.
    Affine placement;            ///< From the bitmap's pixels to the target's.
    PixelRect area;              ///< Nothing outside is touched. Lies within the bitmap when that is upright.
    Pixel color = kOpaqueWhite;  ///< Multiplies the bitmap.
    bool additive = false;

    bool operator==(const Blit&) const = default;
};

using DrawList = std::vector<Blit>;

/// Memory for the pixels of `area`.
struct Canvas {
    Pixel* topLeft = nullptr;
    std::ptrdiff_t stride = 0;
    PixelRect area;

    static Canvas of(Bitmap& bitmap) { return {bitmap.row(0), bitmap.size.width, PixelRect::of(bitmap.size)}; }

    [[nodiscard]] Pixel* at(int x, int y) const { return topLeft + (y - area.top) * stride + (x - area.left); }
};

/// Paints the whole canvas on the processor: `background`, and `blits` over it. A large canvas, or one with much to
/// blend, is shared out among a few threads, which have finished when this returns.
void composite(const DrawList& blits, const Canvas& canvas, Pixel background);

/// The box around all pixels in which two frames can differ.
PixelRect difference(const DrawList& before, const DrawList& after);

}  // namespace tarkon::platform::detail
