#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/picture_file.hpp"
#include "platform/render/problems.hpp"

namespace tarkon::platform::detail {

/// A picture or sheet of the resource folder, in all the scales that it was rendered at.
struct Picture {
    struct Variant {
        std::string file;
        int scale = 1;
        std::shared_future<Result<PackedFrames>> frames;  ///< Not valid until they are asked for.
        std::uint64_t lastUse = 0;
        std::uint64_t firstUse = 0;  ///< Of the reading that is held.
    };

    std::string name;
    Size frameSize;  ///< In the plain file.
    int columns = 1;
    int rows = 1;
    std::vector<Variant> variants;  ///< By rising scale; none when the picture is missing.

    [[nodiscard]] int frameCount() const { return columns * rows; }
};

/// Finds pictures by name, and reads a file only when a frame of it has to be painted.
class Pictures {
public:
    Pictures(std::string folder, Problems& problems);

    /// Stays valid. A picture that is missing, or whose name leads out of the folder, is reported and shows nothing.
    Picture& find(std::string_view name);

    /// Starts reading, in the background, the file that suits a frame of that size.
    void request(Picture& picture, PixelSize size);

    /// A frame, counted from 1, scaled to `used` in a bitmap of `size`.
    struct Order {
        Picture* picture = nullptr;
        int frame = 1;
        PixelSize size;
        Size used;

        bool operator==(const Order&) const = default;
    };

    /// Whether `paint` would be quick. If not, the file is read, and a large frame scaled, in the background.
    bool ready(const Order& order);
    /// While the file that suits a frame of `size` is being read and a coarser one of the same picture has been, the
    /// smaller size that the coarser one serves, so that the frame can be painted there and stretched meanwhile.
    std::optional<PixelSize> standIn(Picture& picture, PixelSize size);
    Bitmap paint(const Order& order);
    Bitmap paintWhole(Picture& picture, PixelSize size) {
        return paint({&picture, 1, size, {size.width, size.height}});
    }

    /// How often the files have been asked for so far.
    [[nodiscard]] std::uint64_t uses() const { return uses_; }
    /// Lets go of the files first asked for after that many uses. Painting that is done once, such as the far bitmap
    /// of a map, thus holds no memory for files that the frames after it may never need.
    void forgetFilesSince(std::uint64_t uses);

    struct IndexEntry {
        int width = 0;
        int height = 0;
        int columns = 1;
        int rows = 1;
    };

private:
    struct Job {
        Order order;
        std::future<Bitmap> result;
    };

    Picture& lookUp(std::string_view name);
    Picture::Variant& variantFor(Picture& picture, PixelSize size);
    void dropLongUnused();

    std::string folder_;
    Problems& problems_;
    std::map<std::string, IndexEntry> index_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::vector<Job> jobs_;
    std::uint64_t uses_ = 0;
};

}  // namespace tarkon::platform::detail
