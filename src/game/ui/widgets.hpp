#pragma once

#include <optional>
#include <string>

#include "game/ui/theme.hpp"

/// Texts, lines and panels. `at` is a thing's centre unless its option table says otherwise.
namespace tarkon::UI {

using platform::Action;
using platform::Stroke;

/// A point; by default the centre of the screen.
class Place {
public:
    Place() = default;
    Place(Point at) : at_(at) {}
    Place(platform::Number auto x, platform::Number auto y) : at_(Point{x, y}) {}

    [[nodiscard]] Point in(const Group& container) const;

private:
    std::optional<Point> at_;
};

struct LabelOptions {
    std::string text;
    Point at;           ///< The middle of the box's left edge, its centre or the middle of its right edge, by `align`.
    double width = 0;   ///< 0: as wide as the text.
    double height = 0;  ///< 0: no line wraps.
    Align align = Align::center;
    std::string font = HEADLINEFONT;
    double fontSize = theme::kLabelSize;
    Color color = theme::kText;
    bool shadow = false;  ///< For a text on a picture.
    std::string name;
};

/// A short text that shrinks until it fits its box.
Text createLabel(const Group& container, const LabelOptions& options);

struct ParagraphOptions {
    std::string text;
    Point at;  ///< The top left corner.
    double width = 200;
    double maxHeight = 0;  ///< A text that would be higher shrinks; 0: no limit.
    Align align = Align::left;
    std::string font = MAINFONT;
    double fontSize = theme::kBodySize;
    Color color = theme::kText;
    std::string name;
};

/// A running text. It is as high as its lines: go on at `bounds().bottom`.
Text createParagraph(const Group& container, const ParagraphOptions& options);

struct BulletPointOptions {
    std::string text;
    Point at;  ///< The top left corner.
    double width = 200;
    double fontSize = theme::kBodySize;
    bool showBackground = true;
    bool showBulletpoint = true;
    bool showCheck = false;  ///< A tick at the right end.
};

/// One line of a list, as high as its text needs.
Group createBulletPoint(const Group& container, const BulletPointOptions& options);

inline constexpr Stroke kRule{theme::kHairline, theme::kBrass.withAlpha(0.7)};

Shape createLine(const Group& container, Point from, Point to, Stroke stroke = kRule);

/// A shadow that falls from the top edge of the screen.
void createMenuShadow(const Group& container, double height = 50);

struct RoundedRectOptions {
    std::string text;  ///< Centred on the panel.
    Place at;
    Size size{300, 250};
    double edgeRound = theme::kCorner;
    Color fillColor = theme::kPanelDark;
    Stroke stroke{theme::kHairline, theme::kEdge};
    double alpha = 1;
    bool block = false;         ///< Swallows input.
    bool effect = false;        ///< A faint cloudy grain.
    double headlineHeight = 0;  ///< Of a band along the top edge.
    Color headlineFillColor = theme::kPanelLight;
    Color textColor = theme::kText;
    std::string textFont = MAINFONT;
    double fontSize = theme::kLabelSize;
    Align fontAlign = Align::center;
    std::string name;
};

Shape showRoundedRect(const Group& container, const RoundedRectOptions& options = {});

/// The game's version, in the bottom right corner of the screen.
void showVersion(const Group& container);

struct CounterOptions {
    int startPoint = 0;
    int endPoint = 0;
    int steps = 10;
    double fontSizeFinal = 30;
};

/// Counts `text` from one number to the other, never beyond it, and then lets it grow.
void showCounterAnimation(const Text& text, const CounterOptions& options);

}  // namespace tarkon::UI
