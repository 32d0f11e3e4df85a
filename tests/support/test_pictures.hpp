/*
 * Paints sprite sheets pixel by pixel from a function and writes them as PNG files into a
 * temporary folder, beside an index of their sizes. The index is rewritten after each picture, so
 * the folder is complete after every add.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/files.hpp"
#include "platform/stage.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::test {

/// A resource folder with the game's fonts and pictures made on the spot. Add them before the stage is made.
class TestPictures {
public:
    /// 0xAARRGGBB at a point of a frame, in the plain file's pixels. Frames count from 1.
    using Shader = std::function<std::uint32_t(int frame, platform::Point at)>;

    struct Options {
        std::string name;  ///< Without ".png".
        platform::PixelSize frame;
        int columns = 1;
        int rows = 1;
        int scale = 1;
    };

    // This is a link, so remove_all later deletes the link and leaves the real fonts alone.
    TestPictures() { std::filesystem::create_directory_symlink(files::resourceFolder() / "fonts", folder_ / "fonts"); }

    [[nodiscard]] std::string folder() const { return folder_.path(); }

    void add(const Options& options, const Shader& shader) {
        const int width = options.frame.width * options.scale;
        const int height = options.frame.height * options.scale;
        platform::Screenshot sheet{{width * options.columns, height * options.rows}, {}};
        for (int y = 0; y < sheet.size.height; ++y) {
            for (int x = 0; x < sheet.size.width; ++x) {
                // Pixel centres are sampled, then divided by the scale: at scale 2, pixel 3 gives
                // 3.5 / 2 = 1.75. With 3 columns, the first frame of the second row is 1 + 1 * 3 +
                // 0 = 4.
                const platform::Point at{x % width + 0.5, y % height + 0.5};
                sheet.pixels.push_back(shader(1 + y / height * options.columns + x / width, at / options.scale));
            }
        }
        const std::string suffix = options.scale > 1 ? fmt::format("@{}x.png", options.scale) : ".png";
        sheet.writePng(folder_ / (options.name + suffix)).or_else(giveUp);

        // Sizes are those of the whole sheet in unscaled pixels, whatever the scale of the file.
        index_ += fmt::format(R"({}"{}.png": {{"width": {}, "height": {}, "columns": {}, "rows": {}}})",
                              index_.empty() ? "" : ",", options.name, options.frame.width * options.columns,
                              options.frame.height * options.rows, options.columns, options.rows);
        files::write(folder_ / "pictures.json", "{" + index_ + "}").or_else(giveUp);
    }

private:
    static void giveUp(const std::string& reason) { throw std::runtime_error(reason); }

    TempFolder folder_;
    std::string index_;
};

}  // namespace tarkon::test
