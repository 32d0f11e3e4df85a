/*
 * Supplies the picture that the rendering tests draw and the measure by which they compare two
 * screenshots. The sampler puts many kinds of shapes, texts and pictures on the layer of the
 * fixture, and the comparison counts the pixels that differ visibly, so two ways of painting one
 * scene can be held against each other.
 */
#include "platform/stage_fixture.hpp"

#include "platform/widgets.hpp"

namespace tarkon::platform {

// What is added later lies on top, so the background comes first. The emitter must stay last,
// because a test removes the last child of the layer to get a picture that comes to rest.
void StageTest::drawSampler() const {
    layer.newRect({.at = stage.center(),
                   .size = stage.size(),
                   .gradient = Gradient{Color::hex(0x5A6B55), Color::hex(0x20262C), 60},
                   .noise = Noise{kWhite, Color::grey(0.5), 6}});
    layer.newRect({.at = {110, 90},
                   .size = {200, 160},
                   .cornerRadius = 8,
                   .fill = Color::grey(0.12, 0.9),
                   .stroke = {1, Color::hex(0xC9A356)}});
    layer.newText({.text = "Großangriff à l’aube", .at = {110, 26}, .font = "OSS.ttf", .fontSize = 15});
    layer.newText(
        {.text = "▪ The division holds the bridge-head until relieved. ¿Año? Operação, Łódź.\nSecond paragraph.",
         .at = {20, 42},
         .width = 180,
         .anchor = anchor::kTopLeft});
    layer.newText(
        {.text = "VICTORY", .at = {70, 105}, .font = "warisover.ttf", .fontSize = 28, .stroke = {1, {0.7, 0, 0}}});
    layer.newText({.text = "Embossed", .at = {160, 105}, .fontSize = 13, .color = {1, 0.9, 0.7}, .emboss = Emboss{}});
    newTextField(layer, {.placeholder = "E-mail", .at = {162, 145}, .size = {80, 18}});

    layer.newImage({.file = "sheet.png", .at = {250, 40}, .size = Size{40, 40}, .mask = Mask{"disc.png"}});
    layer.newImage({.file = "sheet.png", .frame = 2, .at = {300, 40}, .size = Size{40, 40}, .desaturate = 0.8});
    layer.newImage({.file = "dot.png", .at = {350, 40}, .size = Size{40, 40}, .tint = {1, 0.6, 0}}).setRotation(30);
    layer.newCircle({.at = {400, 40}, .radius = 18, .fill = {0.2, 0.4, 0.8, 0.6}, .stroke = {2, kWhite}});
    layer.newPolygon({.points = {{0, -20}, {20, 18}, {0, 8}, {-20, 18}}, .at = {250, 100}, .stroke = {1, kBlack}});
    layer.newLine({.points = {{0, 0}, {40, 30}, {80, -10}}, .at = {290, 90}, .stroke = {2, {1, 0.8, 0.2}}});
    // At two pixels per unit this line is a single pixel wide.
    layer.newLine({.points = {{230, 135}, {460, 135}}, .stroke = {0.5, kWhite}});
    layer.newRect({.at = {420, 100}, .size = {50, 24}, .fill = {0.6, 0.1, 0.1}, .stroke = {1, kWhite}});
    layer.newText({.text = "Turned", .at = {260, 160}, .fontSize = 12}).setRotation(-15);
    layer.newText({.text = "Mirrored", .at = {340, 160}, .fontSize = 12}).setScale(-1, 1);

    const ScrollView list = newScrollView(layer, {.at = {110, 245}, .size = {200, 120}, .background = {0, 0, 0, 0.4}});
    // The last row lies at 10 + 19 * 11 = 219, well below the 120 units of the view, so the list
    // has to be clipped.
    for (int row = 0; row < 12; ++row) {
        list.content().newText(
            {.text = fmt::format("Row {}", row + 1), .at = {8, 10 + 19 * row}, .anchor = anchor::kLeft});
    }
    layer.newEmitter({.file = "dot.png",
                      .at = {350, 245},
                      .angle = {0, 180},
                      .speed = {50, 20},
                      .startRotation = {0, 90},
                      .startColor = {{1, 0.6, 0.2}, kTransparent},
                      .finishColor = {{0.6, 0, 0, 0}, kTransparent}});
}

// Counts a pixel once, however many of its channels differ. Alpha, in the top eight bits, is left
// out. For example, 0xFF5A6B55 and 0xFF5A6D55 differ by 2 in the green channel, which counts at
// tolerance 1 but not at 2.
int differingPixels(const Screenshot& one, const Screenshot& other, int tolerance) {
    EXPECT_EQ(one.size, other.size);
    int count = 0;
    // Different sizes already fail the expectation above; the shorter length keeps the loop within
    // both pictures.
    for (std::size_t index = 0, end = std::min(one.pixels.size(), other.pixels.size()); index < end; ++index) {
        const std::uint32_t left = one.pixels[index];
        const std::uint32_t right = other.pixels[index];
        const auto differs = [&](int shift) {
            // Both values become int before the subtraction, since a negative difference would
            // wrap around in unsigned numbers.
            return std::abs(static_cast<int>(left >> shift & 255) - static_cast<int>(right >> shift & 255)) > tolerance;
        };
        if (left != right && (differs(0) || differs(8) || differs(16))) ++count;
    }
    return count;
}

}  // namespace tarkon::platform
