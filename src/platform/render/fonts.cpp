/*
 * Opens scalable fonts with FreeType, finds a glyph for each letter and adds its shape to a
 * coverage map. A font comes from `find`, its letters from `glyph`, and the results go to
 * `kerning` and `draw`. A glyph carries the face it was found in, which may belong to a fallback
 * font rather than the one asked for. Fonts and glyphs are cached, failures included, so a file or
 * letter is looked up once.
 */
#include "platform/render/fonts.hpp"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "base/files.hpp"
#include "platform/render/utf8.hpp"

namespace tarkon::platform::detail {
namespace {

constexpr std::string_view kFontOfSigns = "signs.ttf";

/// Outlines are in 64ths of a pixel, and matrices in 65536ths.
constexpr double kOutlineUnit = 64;
constexpr double kMatrixUnit = 65536;

/// Outlines have y upwards, so row `y` of the coverage is their row `-1 - y`.
void addSpans(int y, int count, const FT_Span* spans, void* target) {
    auto& coverage = *static_cast<Coverage*>(target);
    // The clip box set in `draw` keeps `y` between -height and -1, so -1 is row 0 and the index
    // stays within the map.
    unsigned char* row = &coverage.levels[static_cast<std::size_t>(-1 - y) * coverage.size.width];
    for (const FT_Span* span = spans; span != spans + count; ++span) {
        // Glyphs that overlap add up, and the sum stops at 255 instead of wrapping around.
        for (int x = span->x; x < span->x + span->len; ++x) row[x] = std::min(255, row[x] + span->coverage);
    }
}

// Replaces the shape with its outer border, `pixels` further out. If that fails, the shape stays
// as it was and is drawn without growth.
void grow(FT_Library library, FT_Glyph& shape, double pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, snap(pixels * kOutlineUnit), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

}  // namespace

Fonts::Fonts(std::string folder, std::string defaultFont, Problems& problems)
    : folder_(std::move(folder)), defaultFont_(std::move(defaultFont)), problems_(problems) {
    if (FT_Init_FreeType(&library_) != 0) problems_.report("Fonts cannot be read");
}

Fonts::~Fonts() {
    // This also frees the faces opened from the library, so the fonts need not release theirs.
    FT_Done_FreeType(library_);
}

Font& Fonts::open(std::string_view name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second;
    // The entry is made before the file is tried, so a font that cannot be read is remembered
    // without a face. Entries of a map do not move, which keeps the returned reference valid as
    // more fonts are opened.
    Font& font = fonts_[std::string(name)];
    const auto file = files::inside(folder_, name);
    FT_Face face = nullptr;
    if (file && FT_New_Face(library_, file->c_str(), 0, &face) == 0 && FT_IS_SCALABLE(face)) {
        font.face = face;
        font.ascent = 1.0 * face->ascender / face->units_per_EM;
        // The descender is normally negative: 800 and -200 in an em of 1000 give a line height of
        // 1.
        font.lineHeight = 1.0 * (face->ascender - face->descender) / face->units_per_EM;
    }
    return font;
}

Font& Fonts::find(std::string_view name) {
    if (name.empty()) name = defaultFont_;
    Font& font = open(name);
    if (font.face != nullptr) return font;
    problems_.report(fmt::format("Missing font: {}", name));
    return open(defaultFont_);
}

const Glyph& Fonts::glyph(Font& font, char32_t letter) {
    // References into the map survive later insertions, so `found` still holds after the nested
    // call for the question mark adds an entry.
    const auto [entry, isNew] = font.glyphs.try_emplace(letter);
    Glyph& found = entry->second;
    if (!isNew || letter < U' ' || font.face == nullptr) return found;

    const auto takeFrom = [&](const Font& source) {
        const unsigned index = source.face != nullptr ? FT_Get_Char_Index(source.face, letter) : 0;
        FT_Fixed advance = 0;
        if (index == 0 || FT_Get_Advance(source.face, index, FT_LOAD_NO_SCALE, &advance) != 0) return false;
        found = {source.face, index, static_cast<double>(advance) / source.face->units_per_EM};
        return true;
    };
    if (!takeFrom(font) && !takeFrom(open(defaultFont_)) && !takeFrom(open(kFontOfSigns))) {
        problems_.report("Missing letter: " + encodeUtf8({&letter, 1}));
        // The copy is stored under the missing letter, so this font reports it only once. A
        // missing question mark remains without shape or advance.
        if (letter != U'?') found = glyph(font, U'?');
    }
    return found;
}

double Fonts::kerning(const Glyph& left, const Glyph& right) {
    // Glyph indices mean nothing outside their own face, so a pair from two fonts has no kerning.
    if (left.face == nullptr || left.face != right.face) return 0;
    FT_Vector shift{};
    FT_Get_Kerning(left.face, left.index, right.index, FT_KERNING_UNSCALED, &shift);
    return static_cast<double>(shift.x) / left.face->units_per_EM;
}

void Fonts::draw(Coverage& coverage, const Glyph& glyph, Point origin, Point size, double outline) const {
    FT_Glyph shape = nullptr;
    if (glyph.face == nullptr || FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE) != 0 ||
        FT_Get_Glyph(glyph.face->glyph, &shape) != 0) {
        return;
    }
    // The glyph is loaded in font units. For size 20 and an em of 1000 the factor is 20 * 64 /
    // 1000 = 1.28, so 500 units become 640, or 10 pixels.
    const double perUnit = kOutlineUnit * kMatrixUnit / glyph.face->units_per_EM;
    const FT_Matrix scale{.xx = snap(size.x * perUnit), .yy = snap(size.y * perUnit)};
    const FT_Vector offset{snap(origin.x * kOutlineUnit), -snap(origin.y * kOutlineUnit)};
    FT_Glyph_Transform(shape, &scale, &offset);
    // Growing comes after scaling, so that `outline` is in pixels whatever the font size.
    if (outline > 0) grow(library_, shape, outline);
    if (shape != nullptr && shape->format == FT_GLYPH_FORMAT_OUTLINE) {
        // In direct mode the rasterizer hands its spans to `addSpans` instead of filling a bitmap
        // of its own. The clip box is in whole pixels, with y upwards.
        FT_Raster_Params raster{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                                .gray_spans = addSpans,
                                .user = &coverage,
                                .clip_box = {0, -coverage.size.height, coverage.size.width, 0}};
        FT_Outline_Render(library_, &reinterpret_cast<FT_OutlineGlyph>(shape)->outline, &raster);
    }
    FT_Done_Glyph(shape);
}

}  // namespace tarkon::platform::detail
