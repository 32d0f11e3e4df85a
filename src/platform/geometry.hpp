/*
 * Plain value types for positions, sizes, rectangles and colours, computed in doubles except for
 * the pixel size. Operations return new values and leave their operands alone. Nothing is clamped
 * or validated: a rectangle may come out inverted and a colour out of range, so the caller has to
 * test or limit the result. Comparisons are exact, and a rounding error makes two values unequal.
 */
#pragma once

#include <algorithm>
#include <concepts>

/// Positions and sizes are in content units: x runs to the right and y down from the content area's top left corner.
namespace tarkon::platform {

// Lets the constructors below mix whole and fractional numbers in one pair of braces. With plain
// double parameters, braces around an int variable would be rejected as narrowing.
template <class Value>
concept Number = std::integral<Value> || std::floating_point<Value>;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto across, Number auto down) : x(across), y(down) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto across, Number auto down) : width(across), height(down) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

/// A size on the screen or in a picture file.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }

    [[nodiscard]] constexpr double width() const { return right - left; }
    [[nodiscard]] constexpr double height() const { return bottom - top; }
    [[nodiscard]] constexpr Size size() const { return {width(), height()}; }
    [[nodiscard]] constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Written as a negation so that a NaN edge counts as empty too, along with zero width and
    // swapped edges.
    [[nodiscard]] constexpr bool empty() const { return !(left < right && top < bottom); }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the border of two adjoining rectangles lies in just one.
    [[nodiscard]] constexpr bool contains(Point at) const {
        return at.x >= left && at.x < right && at.y >= top && at.y < bottom;
    }
    [[nodiscard]] constexpr bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    [[nodiscard]] constexpr Rect grown(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    // Rectangles that do not meet give swapped edges: 0 to 2 and 5 to 8 across give left 5 and
    // right 2, a width of -3. Test `empty()` before using the measures.
    [[nodiscard]] constexpr Rect intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    /// The smallest rectangle around both. An empty one adds nothing.
    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    bool operator==(const Rect&) const = default;
};

/// The point of an object that its position names, in fractions of its size.
namespace anchor {
inline constexpr Point kCenter{0.5, 0.5};
inline constexpr Point kLeft{0, 0.5};
inline constexpr Point kRight{1, 0.5};
inline constexpr Point kTop{0.5, 0};
inline constexpr Point kBottom{0.5, 1};
inline constexpr Point kTopLeft{0, 0};
inline constexpr Point kTopRight{1, 0};
inline constexpr Point kBottomLeft{0, 1};
inline constexpr Point kBottomRight{1, 1};
}  // namespace anchor

/// Components from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    /// From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, double alpha = 1) {
        // 0xFF8000 gives red 1, green 128 / 255, about 0.5, and blue 0. Bits above the lowest 24
        // are masked away.
        return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, alpha};
    }

    [[nodiscard]] constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// `share` of the way from one colour to another.
constexpr Color mix(Color from, Color to, double share) {
    // A share outside 0 to 1 runs past the end colours. Components are not weighted by alpha:
    // halfway from kWhite to kTransparent lies grey 0.5 at alpha 0.5, since kTransparent is black
    // underneath.
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace tarkon::platform
