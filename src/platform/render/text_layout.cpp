/*
 * Breaks a text into lines, shrinks it to its box, places its letters and paints them. layOut
 * shapes the text once into a Run measured in shares of the font size, so trying a smaller size
 * only means wrapping again in a relatively wider box. paintText then draws what layOut placed,
 * shifted by the corner of paintedArea. Both need the TextOptions that layOut was given, and
 * paintText a bitmap size that matches the area at its density.
 */
#include "platform/render/text_layout.hpp"

#include <limits>

#include "platform/render/utf8.hpp"

namespace tarkon::platform::detail {
namespace {

// In shares of the font size.
constexpr double kInkAboveBaseline = 0.72;
constexpr double kInkBelowBaseline = 0.15;
constexpr double kRoomForAccentsAndTails = 0.4;

// In units of the layout, unlike the shares above: at a density of 2 it is one pixel.
constexpr double kEmbossOffset = 0.5;
constexpr double kShrinkStep = 0.96;
constexpr double kSmallestShrink = 0.5;
constexpr double kTolerance = 1e-6;

/// The text as one endless line, in shares of the font size.
struct Run {
    std::u32string letters;
    std::vector<const Glyph*> glyphs;
    std::vector<double> starts;

    [[nodiscard]] double width(std::size_t begin, std::size_t end) const {
        return begin == end ? 0 : starts[end - 1] + glyphs[end - 1]->advance - starts[begin];
    }
};

Run shapeRun(Fonts& fonts, Font& font, const std::string& text) {
    Run run{.letters = decodeUtf8(text)};
    double pen = 0;
    for (char32_t& letter : run.letters) {
        if (letter == U'\t') letter = U' ';
        const Glyph& glyph = fonts.glyph(font, letter);
        if (!run.glyphs.empty()) pen += Fonts::kerning(*run.glyphs.back(), glyph);
        run.glyphs.push_back(&glyph);
        run.starts.push_back(pen);
        pen += glyph.advance;
    }
    return run;
}

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Wrapping {
    std::vector<Line> lines;
    bool wrapped = false;
    bool brokeWord = false;
};

/// Lines break at blanks and after hyphens, and inside a word only when that is wider than the box.
Wrapping wrap(const Run& run, double width) {
    const std::u32string& letters = run.letters;
    Wrapping result;
    std::size_t begin = 0;
    std::size_t wordBegin = 0;
    for (std::size_t at = 0; at < letters.size(); ++at) {
        if (letters[at] == U'\n') {
            result.lines.push_back({begin, at});
            begin = wordBegin = at + 1;
            continue;
        }
        // A blank is not tested against the width, so blanks may hang over the end of a line.
        if (letters[at] == U' ') {
            wordBegin = at + 1;
            continue;
        }
        // A line keeps at least one letter, so this ends even in a box narrower than a letter. At
        // width 5 with letters 1 wide, the e of "ab cdef" overflows and the break goes to
        // wordBegin, 3: the line is {0, 2}, without its blank, and the next starts at 3.
        while (at > begin && run.width(begin, at + 1) > width + kTolerance) {
            const bool insideWord = wordBegin <= begin;
            const std::size_t next = insideWord ? at : wordBegin;
            std::size_t end = next;
            while (end > begin && letters[end - 1] == U' ') --end;
            result.lines.push_back({begin, end});
            result.wrapped = true;
            result.brokeWord |= insideWord;
            begin = next;
        }
        // Comes after the width test, as the hyphen itself must fit on the line it ends. A hyphen
        // that starts a word, as in -5, gives no break.
        if (letters[at] == U'-' && at > wordBegin) wordBegin = at + 1;
    }
    // Reached for an empty text too, which thus has one empty line.
    result.lines.push_back({begin, letters.size()});
    return result;
}

/// The space above the first line's letters and below the last's may lie outside the box.
bool tooHigh(const Wrapping& wrapping, const Font& font, const TextOptions& text, double fontSize) {
    const double spare = font.lineHeight - font.ascent - kInkBelowBaseline;
    // With a line height of 1.2 and an ascent of 0.9, spare is 0.15, so two lines at size 20 need
    // 2.25 * 20 = 45 units.
    const double needed = (static_cast<double>(wrapping.lines.size()) * font.lineHeight - spare) * fontSize;
    return text.height > 0 && needed > text.height + kTolerance;
}

template <class Alignment>
double shareOf(Alignment alignment) {
    return static_cast<int>(alignment) / 2.0;
}

void paintOver(Bitmap& bitmap, const Coverage& coverage, Color color) {
    const Pixel ink = toPixel(color);
    for (std::size_t index = 0; index < coverage.levels.size(); ++index) {
        const unsigned level = coverage.levels[index];
        if (level != 0) bitmap.pixels[index] = over(scaled(ink, level), bitmap.pixels[index]);
    }
}

}  // namespace

TextLayout layOut(Fonts& fonts, const TextOptions& text) {
    Font& font = fonts.find(text.font);
    const Run run = shapeRun(fonts, font, text.text);
    const double room = text.width > 0 ? text.width : std::numeric_limits<double>::infinity();

    double size = std::max(text.fontSize, kTolerance);
    Wrapping wrapping = wrap(run, room / size);
    const auto overflows = [&] { return wrapping.brokeWord || tooHigh(wrapping, font, text, size); };
    // Each step takes 4 percent, so at most 17 steps end just below half the size. A text without
    // a set height cannot be too high, so there a wrap at the width is itself a reason to shrink.
    while (text.shrinkToFit && size > text.fontSize * kSmallestShrink && size > kTolerance &&
           (overflows() || (wrapping.wrapped && text.height <= 0))) {
        size *= kShrinkStep;
        wrapping = wrap(run, room / size);
    }

    TextLayout layout{.fontSize = size, .lineCount = static_cast<int>(wrapping.lines.size()), .overflows = overflows()};
    layout.lines.height = layout.lineCount * font.lineHeight * size;
    for (const Line& line : wrapping.lines) {
        layout.lines.width = std::max(layout.lines.width, run.width(line.begin, line.end) * size);
    }
    layout.box = {text.width > 0 ? text.width : layout.lines.width,
                  text.height > 0 ? text.height : layout.lines.height};

    // The free room is negative when the lines are higher than the box: 48 in a box of 40, at a
    // share of 0.5, start at -4 and stick out equally at both ends.
    double baseline = (layout.box.height - layout.lines.height) * shareOf(text.verticalAlign) + font.ascent * size;
    for (const Line& line : wrapping.lines) {
        const double width = run.width(line.begin, line.end) * size;
        const double left = (layout.box.width - width) * shareOf(text.align);
        for (std::size_t at = line.begin; at < line.end; ++at) {
            if (run.letters[at] == U' ') continue;
            const double x = left + (run.starts[at] - run.starts[line.begin]) * size;
            layout.letters.push_back({run.glyphs[at], {x, baseline}});
            layout.ink = layout.ink.united({x, baseline - kInkAboveBaseline * size, x + run.glyphs[at]->advance * size,
                                            baseline + kInkBelowBaseline * size});
        }
        baseline += font.lineHeight * size;
    }
    return layout;
}

Rect paintedArea(const TextLayout& layout, const TextOptions& text) {
    if (layout.ink.empty()) return {};
    return layout.ink.grown(kRoomForAccentsAndTails * layout.fontSize + text.stroke.width + kEmbossOffset);
}

Bitmap paintText(const Fonts& fonts, const TextLayout& layout, const TextOptions& text, PixelSize size, Point density) {
    const Rect area = paintedArea(layout, text);
    Bitmap bitmap(size);
    // The letters of a pass gather in one Coverage and the colour is laid on once, so a
    // translucent colour is not applied twice where letters overlap.
    const auto paintLetters = [&](Color color, double offset, double outline) {
        Coverage coverage(size);
        for (const TextLayout::Letter& letter : layout.letters) {
            const Point origin{(letter.at.x - area.left + offset) * density.x,
                               snap((letter.at.y - area.top) * density.y) + offset * density.y};
            fonts.draw(coverage, *letter.glyph, origin, density * layout.fontSize, outline * density.y);
        }
        paintOver(bitmap, coverage, color);
    };
    // Later passes paint over earlier ones: the highlight shifted up and left, the shadow down and
    // right, then the outline, then the letters themselves.
    if (text.emboss) {
        paintLetters(text.emboss->highlight, -kEmbossOffset, text.stroke.width);
        paintLetters(text.emboss->shadow, kEmbossOffset, text.stroke.width);
    }
    if (text.stroke.width > 0) paintLetters(text.stroke.color, 0, text.stroke.width);
    paintLetters(text.color, 0, 0);
    return bitmap;
}

}  // namespace tarkon::platform::detail
