/*
 * Paints a shape into a bitmap by measuring how far the centre of a pixel is from the nearest
 * edge. `paint` has `paintFill` cover the whole bitmap, then walks the rows and lets `distance`
 * decide what is cleared, kept or blended with the stroke. Distances are in the figure's own
 * units, while gradient and noise work in shares of the painted area.
 */
#include "platform/render/figure.hpp"

#include <limits>

#include "base/random.hpp"
#include "platform/render/compositor.hpp"

namespace tarkon::platform::detail {
namespace {

/// Gradients and clouds are smooth: they are computed on a grid of this size, and stretched.
constexpr int kShadingGrid = 96;
constexpr int kNoiseOctaves = 3;

double length(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

// The nearest point lies `share` of the way along, held between the ends. A segment without length
// keeps share 0, which avoids a division by zero and measures to `from`.
double distanceToSegment(Point at, Point from, Point to) {
    const Point along = to - from;
    const Point offset = at - from;
    const double squared = along.x * along.x + along.y * along.y;
    const double share = squared > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.0, 1.0) : 0;
    return length(offset - along * share);
}

// An edge counts when its ends lie on different sides of the height of `at`. A level edge never
// does, so the divisor is not zero.
bool crossesToTheRight(Point at, Point from, Point to) {
    return (from.y > at.y) != (to.y > at.y) && at.x < from.x + (to.x - from.x) * (at.y - from.y) / (to.y - from.y);
}

/// From 0 to 1, changing smoothly between whole coordinates.
double valueNoise(Point at) {
    // The seed depends on the corner alone, so neighbouring cells agree on the corners they share.
    const auto corner = [](double x, double y) { return Random(snap(x) * 7919LL + snap(y) * 104729LL).fraction(); };
    const auto smooth = [](double share) { return share * share * (3 - 2 * share); };
    const double x = std::floor(at.x);
    const double y = std::floor(at.y);
    const double across = smooth(at.x - x);
    return std::lerp(std::lerp(corner(x, y), corner(x + 1, y), across),
                     std::lerp(corner(x, y + 1), corner(x + 1, y + 1), across), smooth(at.y - y));
}

// Each octave has twice the detail and half the weight of the one before, so three of them keep
// the level between 0.0625 and 0.9375.
double clouds(Point at) {
    double level = 0.5;
    double weight = 0.5;
    for (int octave = 0; octave < kNoiseOctaves; ++octave, weight /= 2, at = at * 2) {
        level += (valueNoise(at) - 0.5) * weight;
    }
    return level;
}

/// The fill at a point given in shares of the figure's size.
Color shadeAt(const Figure& figure, Point at) {
    Color color = figure.fill;
    if (const auto& gradient = figure.gradient) {
        const Point way{std::cos(radians(gradient->angle)), std::sin(radians(gradient->angle))};
        // The divisor is the extent of the unit square along the gradient, so the end colours fall
        // on its outermost corners. At 45 degrees the corner (1, 1) gives 0.707 / 1.414 = 0.5,
        // which is all `to`.
        const double along = ((at.x - 0.5) * way.x + (at.y - 0.5) * way.y) / (std::abs(way.x) + std::abs(way.y));
        color = mix(gradient->from, gradient->to, along + 0.5);
    }
    if (const auto& noise = figure.noise) {
        const Color cloud = mix(noise->from, noise->to, clouds(at * noise->scale));
        color = {color.r * cloud.r, color.g * cloud.g, color.b * cloud.b, color.a * cloud.a};
    }
    return color;
}

Bitmap paintFill(const Figure& figure, PixelSize size) {
    if (!figure.gradient && !figure.noise) return Bitmap(size, toPixel(figure.fill));
    Bitmap grid({std::min(size.width, kShadingGrid), std::min(size.height, kShadingGrid)});
    const auto [columns, rows] = grid.size;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x)
            grid.row(y)[x] = toPixel(shadeAt(figure, {(x + 0.5) / columns, (y + 0.5) / rows}));
    }
    Bitmap bitmap(size);
    // A size of 300 by 50 gets a grid of 96 by 50, stretched by 3.125 and 1.
    const Affine stretch = Affine::scaleThenMove(1.0 * size.width / columns, 1.0 * size.height / rows, {});
    composite({{share(std::move(grid)), stretch, PixelRect::of(size)}}, Canvas::of(bitmap), 0);
    return bitmap;
}

}  // namespace

Rect Figure::outline() const {
    if (kind == Kind::box || points.empty()) return {0, 0, size.width, size.height};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, top.y, right.x, bottom.y};
}

double Figure::distance(Point at) const {
    if (kind == Kind::box) {
        const double radius = std::min({cornerRadius, size.width / 2, size.height / 2});
        // Symmetry folds all four corners into one, and `beyond` is measured from the centre of
        // its circle. For a box of 100 by 40 with radius 10, the point (105, 20) gives (15, -10),
        // so the distance is 15 - 10 = 5.
        const Point beyond{std::abs(at.x - size.width / 2) - size.width / 2 + radius,
                           std::abs(at.y - size.height / 2) - size.height / 2 + radius};
        return (radius > 0 && beyond.x > 0 && beyond.y > 0 ? length(beyond) : std::max(beyond.x, beyond.y)) - radius;
    }
    double nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Index 0 is the edge that closes a polygon; a line does without it. With no edge at all, the
    // huge start value remains and everything counts as outside.
    for (std::size_t index = kind == Kind::line ? 1 : 0; index < points.size(); ++index) {
        const Point from = index == 0 ? points.back() : points[index - 1];
        nearest = std::min(nearest, distanceToSegment(at, from, points[index]));
        if (kind == Kind::polygon && crossesToTheRight(at, from, points[index])) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

Bitmap Figure::paint(PixelSize pixels) const {
    const Rect area = paintedArea();
    const Point unit{area.width() / pixels.width, area.height() / pixels.height};
    const double pixel = std::min(unit.x, unit.y);
    const double halfStroke = stroke.width / 2;
    const Pixel strokeColor = toPixel(stroke.color);
    // Coverage falls from 1 to 0 across one pixel, and is 0.5 right on the edge.
    const auto covered = [pixel](double beyondEdge) { return std::clamp(0.5 - beyondEdge / pixel, 0.0, 1.0); };
    const auto level = [](double share) { return static_cast<unsigned>(share * 255 + 0.5); };

    Bitmap bitmap = paintFill(*this, pixels);
    for (int y = 0; y < pixels.height; ++y) {
        Pixel* row = bitmap.row(y);
        for (int x = 0; x < pixels.width;) {
            const double beyond = distance({area.left + (x + 0.5) * unit.x, area.top + (y + 0.5) * unit.y});
            // No edge is nearer than the distance says, so that many pixels are all inside or all outside.
            const int plain = std::min(snap((std::abs(beyond) - halfStroke) / unit.x) - 1, pixels.width - x);
            // At distance 10 with half a stroke of 1 and units of one pixel, 8 pixels are skipped;
            // the one subtracted keeps the run clear of the blended edge. Inside, the fill already
            // there is kept.
            if (plain > 0) {
                if (beyond > 0) std::fill_n(row + x, plain, 0);
                x += plain;
                continue;
            }
            // The stroke is the shape grown by half its width, less the shape shrunk by as much.
            // Without a width the two cancel out.
            const double stroked = covered(beyond - halfStroke) - covered(beyond + halfStroke);
            row[x] = over(scaled(strokeColor, level(std::max(stroked, 0.0))), scaled(row[x], level(covered(beyond))));
            ++x;
        }
    }
    return bitmap;
}

}  // namespace tarkon::platform::detail
