#include "platform/render/picture_file.hpp"

#include <gtest/gtest.h>

#include "platform/stage.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::platform::detail {
namespace {

/// A sheet of two opaque frames side by side, of a height that no band divides, in colours that change on every row
/// and column, so that a row taken from the wrong band shows.
struct Sheet {
    static constexpr PixelSize kFrame{70, 101};

    test::TempFolder folder;
    std::string file = folder / "sheet.png";

    explicit Sheet(int rows = 1) {
        Screenshot shot{.size = {kFrame.width * 2, kFrame.height * rows}};
        for (int y = 0; y < shot.size.height; ++y) {
            for (int x = 0; x < shot.size.width; ++x) shot.pixels.push_back(colorAt(x, y));
        }
        EXPECT_TRUE(shot.writePng(file));
    }

    static Pixel colorAt(int x, int y) {
        return kOpaqueBlack | (x * 7 % 256) << 16 | (y * 5 % 256) << 8 | ((x + y) * 3 % 256);
    }
};

TEST(PackedFrames, CutsASheetIntoItsFramesRowByRow) {
    constexpr int kRows = 2;
    const Sheet sheet(kRows);
    const auto frames = PackedFrames::read(sheet.file, 2, kRows);
    ASSERT_TRUE(frames) << frames.error();
    for (int index = 0; index < 2 * kRows; ++index) {
        const Bitmap frame = frames->unpack(index);
        ASSERT_EQ(frame.size, Sheet::kFrame);
        const int left = index % 2 * Sheet::kFrame.width;
        const int top = index / 2 * Sheet::kFrame.height;
        std::vector<Pixel> expected;
        for (int y = 0; y < Sheet::kFrame.height; ++y) {
            for (int x = 0; x < Sheet::kFrame.width; ++x) {
                expected.push_back(Sheet::colorAt(left + x, top + y));
            }
        }
        EXPECT_EQ(frame.pixels, expected) << "frame " << index;
    }
}

TEST(PackedFrames, ScaleAFrameAsTheWholeFrameWouldBe) {
    const Sheet sheet;
    const auto frames = PackedFrames::read(sheet.file, 2, 1);
    ASSERT_TRUE(frames) << frames.error();
    const Bitmap whole = frames->unpack(1);
    ASSERT_EQ(whole.size, Sheet::kFrame);
    EXPECT_EQ(whole.row(100)[69], kOpaqueBlack | (139 * 7 % 256) << 16 | (500 % 256) << 8 | (239 * 3 % 256));

    struct Case {
        PixelSize size;
        Size used;
    };
    const Case cases[] = {
        {{70, 101}, {70, 101}},    // as it is: no filter at all
        {{17, 9}, {17, 9}},        // far smaller, with a filter that spans several bands
        {{35, 50}, {35, 49.5}},    // half, a fraction of the last row used
        {{70, 260}, {70, 260}},    // taller: the rows repeat
        {{200, 300}, {180, 290}},  // larger, in a bitmap with room to spare
        {{70, 1}, {70, 1}},        // one row out of all
    };
    for (const auto& [size, used] : cases) {
        const Bitmap banded = frames->unpackScaled(1, size, used);
        const Bitmap expected = resample(whole, size, used);
        EXPECT_EQ(banded.size, size);
        EXPECT_EQ(banded.pixels, expected.pixels) << size.width << " x " << size.height;
    }
}

}  // namespace
}  // namespace tarkon::platform::detail
