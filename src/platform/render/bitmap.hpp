#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/geometry.hpp"

namespace tarkon::platform::detail {

/// 0xAARRGGBB, the colours multiplied by the alpha.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaqueBlack = 0xFF000000;
inline constexpr Pixel kOpaqueWhite = 0xFFFFFFFF;

Pixel toPixel(Color color);

/// All four channels times `factor` / 255.
inline Pixel scaled(Pixel pixel, unsigned factor) {
    constexpr Pixel kEven = 0x00FF00FF;
    const auto scalePair = [factor](Pixel pair) {
        const Pixel product = pair * factor + 0x00800080;
        return (product + (product >> 8 & kEven)) >> 8 & kEven;
    };
    return scalePair(pixel & kEven) | scalePair(pixel >> 8 & kEven) << 8;
}

inline Pixel over(Pixel above, Pixel below) {
    return above + scaled(below, 255 - (above >> 24));
}

struct Bitmap {
    PixelSize size;
    std::vector<Pixel> pixels;
    bool opaque = false;  ///< Known to have no transparency.

    Bitmap() = default;
    explicit Bitmap(PixelSize of, Pixel fill = 0)
        : size(of), pixels(static_cast<std::size_t>(of.width) * of.height, fill) {}

    [[nodiscard]] Pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.width; }
    [[nodiscard]] const Pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.width; }
    [[nodiscard]] std::size_t bytes() const { return pixels.size() * sizeof(Pixel); }
};

/// Never changes once it is shared, so the same pointer means the same look.
using SharedBitmap = std::shared_ptr<const Bitmap>;

/// The bitmap itself is not made const, so that its last holder may take its pixels over for another.
SharedBitmap share(Bitmap bitmap);

/// Scales to `used`, in a bitmap of `size`, with a Catmull-Rom filter. Edges repeat, so a tile's rim stays as opaque as
/// it was drawn.
Bitmap resample(const Bitmap& source, PixelSize size, Size used);

/// Gives `count` rows of a source from row `first` on, one after the other in memory. `first` never falls from one
/// call to the next, so a source that is unpacked in bands needs only the few bands that the filter spans at once.
using RowWindow = std::function<const Pixel*(int first, int count)>;

/// The same for a source of `sourceSize` that is never whole in memory.
Bitmap resample(PixelSize sourceSize, const RowWindow& rows, PixelSize size, Size used);

void desaturate(Bitmap& bitmap, double amount);

/// How much of an object a mask's pixel lets through, from 0 to 255: black and transparent both hide.
inline unsigned maskLevel(Pixel pixel) {
    return pixel >> 8 & 255;
}

/// Hides all that `mask`, centred on the bitmap, does not let through.
void applyMask(Bitmap& bitmap, const Bitmap& mask);

}  // namespace tarkon::platform::detail
