#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/affine.hpp"
#include "platform/render/problems.hpp"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tarkon::platform::detail {

/// Lengths in fonts and glyphs are shares of the font size, free of any pixel grid.
struct Glyph {
    FT_FaceRec_* face = nullptr;  ///< Null for what has no shape.
    unsigned index = 0;
    double advance = 0;
};

struct Font {
    FT_FaceRec_* face = nullptr;  ///< Null when no font could be read.
    double ascent = 1;
    double lineHeight = 1.3;
    std::unordered_map<char32_t, Glyph> glyphs;
};

/// How much of each pixel is covered, from 0 to 255.
struct Coverage {
    PixelSize size;
    std::vector<unsigned char> levels;

    explicit Coverage(PixelSize of) : size(of), levels(static_cast<std::size_t>(of.width) * of.height) {}
};

class Fonts {
public:
    Fonts(std::string folder, std::string defaultFont, Problems& problems);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// Stays valid. A missing font is reported, and the default font stands in.
    Font& find(std::string_view name);
    /// A letter that the font lacks comes from the default font or the font of signs; else it is reported.
    const Glyph& glyph(Font& font, char32_t letter);
    static double kerning(const Glyph& left, const Glyph& right);

    /// Adds a glyph at `origin` on its baseline, grown by `outline`. All in pixels; `size` is the font's.
    void draw(Coverage& coverage, const Glyph& glyph, Point origin, Point size, double outline) const;

private:
    Font& open(std::string_view name);

    std::string folder_;
    std::string defaultFont_;
    Problems& problems_;
    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, Font, std::less<>> fonts_;
};

}  // namespace tarkon::platform::detail
