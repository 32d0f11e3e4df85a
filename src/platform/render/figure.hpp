#pragma once

#include <optional>
#include <vector>

#include "platform/display_options.hpp"
#include "platform/render/bitmap.hpp"

namespace tarkon::platform::detail {

/// The geometry and paint of a shape. A box has its top left corner at the origin.
struct Figure {
    enum class Kind { box, polygon, line };

    Kind kind = Kind::box;
    Size size;
    double cornerRadius = 0;
    std::vector<Point> points;
    Color fill = kTransparent;
    std::optional<Gradient> gradient;
    std::optional<Noise> noise;
    Stroke stroke;

    /// Without the stroke.
    [[nodiscard]] Rect outline() const;
    [[nodiscard]] Rect paintedArea() const { return outline().grown(stroke.width / 2); }
    /// To the edge; negative inside.
    [[nodiscard]] double distance(Point at) const;
    /// Stretches `paintedArea` over the whole bitmap, with smooth edges.
    [[nodiscard]] Bitmap paint(PixelSize pixels) const;
};

}  // namespace tarkon::platform::detail
