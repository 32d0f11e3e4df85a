#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/transition.hpp"

/// The option tables of display objects. All keep one order: what is shown, `at`, the size, the look, and last
/// `anchor`, `alpha` and `name`. Files are named by their path in the resource folder, without "@2x".
namespace tarkon::platform {

/// A picture centred on an object. The object shows, and takes touches, only where the picture is white.
struct Mask {
    std::string file;
    std::optional<Size> size;  ///< By default that of the plain file.
};

struct GroupOptions {
    Point at;
    double alpha = 1;
    std::string name;
};

struct ImageOptions {
    std::string file;
    int frame = 1;  ///< Of a sheet, from 1, row by row. A number beyond the sheet shows the nearest frame.
    Point at;
    std::optional<Size> size;  ///< By default that of one frame of the plain file.
    Color tint = kWhite;
    double desaturate = 0;  ///< 1 is all grey.
    std::optional<Mask> mask;
    Point anchor = anchor::kCenter;
    double alpha = 1;
    std::string name;
};

/// A run of a sheet's frames.
struct Sequence {
    std::string file;  ///< Empty: the sheet that the image shows.
    int first = 1;
    int count = 0;  ///< 0: up to the sheet's last frame.
    Millis time = 1000;
    int loops = kForever;
};

enum class Align { left, center, right };
enum class VerticalAlign { top, middle, bottom };

/// An outline, centred on the edge of a shape and around the letters of a text.
struct Stroke {
    double width = 0;
    Color color = kWhite;
};

/// Copies of a text half a unit up to the left and down to the right, behind it.
struct Emboss {
    Color highlight = kBlack;
    Color shadow = kBlack;
};

struct TextOptions {
    std::string text;  ///< UTF-8; "\n" breaks the line.
    Point at;
    double width = 0;   ///< Of the box in which the text wraps; 0: as wide as its longest line.
    double height = 0;  ///< Of the box; 0: as high as its lines.
    std::string font;   ///< A file in fonts/; empty: the stage's default font.
    double fontSize = 8;
    Align align = Align::left;
    VerticalAlign verticalAlign = VerticalAlign::top;
    /// Makes the letters smaller until the text fits its box; without a `height`, until no line has to wrap.
    bool shrinkToFit = false;
    Color color = kWhite;
    Stroke stroke;
    std::optional<Emboss> emboss;
    Point anchor = anchor::kCenter;
    double alpha = 1;
    std::string name;
};

struct Gradient {
    Color from;
    Color to;
    double angle = 90;  ///< Degrees clockwise: 0 runs to the right, 90 down.
};

/// Soft clouds between two colours, which multiply the fill.
struct Noise {
    Color from = kWhite;
    Color to = kBlack;
    double scale = 4;  ///< Clouds across the shape.
};

struct RectOptions {
    Point at;
    Size size;
    double cornerRadius = 0;
    Color fill = kWhite;
    std::optional<Gradient> gradient;  ///< In place of `fill`.
    std::optional<Noise> noise;
    Stroke stroke;
    std::optional<Mask> mask;
    Point anchor = anchor::kCenter;
    double alpha = 1;
    std::string name;
};

struct CircleOptions {
    Point at;
    double radius = 0;
    Color fill = kWhite;
    Stroke stroke;
    double alpha = 1;
    std::string name;
};

struct PolygonOptions {
    std::vector<Point> points;  ///< Relative to `at`.
    Point at;
    Color fill = kWhite;
    Stroke stroke;
    double alpha = 1;
    std::string name;
};

struct LineOptions {
    std::vector<Point> points;  ///< Two or more, relative to `at`.
    Point at;
    Stroke stroke{.width = 1};
    double alpha = 1;
    std::string name;
};

/// Each particle draws its own value from `value - variance` to `value + variance`.
template <class Value>
struct Varied {
    Value value{};
    Value variance{};
};

/// An endless stream of particles that fly from the emitter's position. Times are in seconds, angles in degrees.
struct EmitterOptions {
    std::string file;
    Point at;
    int maxParticles = 100;
    bool additive = true;
    Varied<double> lifespan{1, 0};
    Varied<double> angle;
    Varied<double> speed;
    Point gravity;
    Varied<double> radialAcceleration;
    Varied<double> tangentialAcceleration;
    Varied<double> startSize{10, 0};
    Varied<double> finishSize{10, 0};
    Varied<double> startRotation;
    Varied<double> finishRotation;
    Varied<Color> startColor{kWhite, kTransparent};
    Varied<Color> finishColor{kWhite, kTransparent};
    double alpha = 1;
    std::string name;
};

}  // namespace tarkon::platform
