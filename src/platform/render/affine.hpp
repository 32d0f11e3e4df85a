#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/geometry.hpp"

namespace tarkon::platform::detail {

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The nearest whole pixel. The bias keeps a half, however it was computed, from rounding both ways.
inline int snap(double coordinate) {
    constexpr double kBias = 0.500001;
    constexpr double kFarAway = 1e8;
    return std::isnan(coordinate) ? 0
                                  : static_cast<int>(std::floor(std::clamp(coordinate, -kFarAway, kFarAway) + kBias));
}

/// The pixels from `left` and `top` up to, but not including, `right` and `bottom`.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static PixelRect of(PixelSize size) { return {0, 0, size.width, size.height}; }
    /// The pixels whose centres lie in `area`.
    static PixelRect snapped(const Rect& area) {
        return {snap(area.left), snap(area.top), snap(area.right), snap(area.bottom)};
    }

    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    [[nodiscard]] bool empty() const { return left >= right || top >= bottom; }
    [[nodiscard]] Rect rect() const { return {1.0 * left, 1.0 * top, 1.0 * right, 1.0 * bottom}; }
    [[nodiscard]] PixelRect intersection(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    [[nodiscard]] PixelRect united(const PixelRect& other) const { return snapped(rect().united(other.rect())); }
    bool operator==(const PixelRect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Affine scaleThenMove(double xScale, double yScale, Point offset) {
        return {xScale, 0, 0, yScale, offset.x, offset.y};
    }
    static Affine scaleTurnMove(double xScale, double yScale, double degrees, Point offset) {
        if (degrees == 0) return scaleThenMove(xScale, yScale, offset);
        const double cos = std::cos(radians(degrees));
        const double sin = std::sin(radians(degrees));
        return {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, offset.x, offset.y};
    }

    [[nodiscard]] bool upright() const { return b == 0 && c == 0; }
    [[nodiscard]] bool invertible() const { return std::isnormal(a * d - b * c); }
    /// How much a length along each axis grows.
    [[nodiscard]] Point stretch() const {
        return upright() ? Point{std::abs(a), std::abs(d)} : Point{std::hypot(a, b), std::hypot(c, d)};
    }

    Point operator()(Point at) const { return {a * at.x + c * at.y + tx, b * at.x + d * at.y + ty}; }

    /// The box around the mapped rectangle.
    Rect operator()(const Rect& area) const {
        const Point center = (*this)(area.center());
        return Rect::around(center, {std::abs(a) * area.width() + std::abs(c) * area.height(),
                                     std::abs(b) * area.width() + std::abs(d) * area.height()});
    }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        const Point origin = (*this)(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The identity when there is no inverse.
    [[nodiscard]] Affine inverse() const {
        if (!invertible()) return {};
        const double det = a * d - b * c;
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    bool operator==(const Affine&) const = default;
};

}  // namespace tarkon::platform::detail
