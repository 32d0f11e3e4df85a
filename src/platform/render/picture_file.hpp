#pragma once

#include <string>
#include <vector>

#include "base/result.hpp"
#include "platform/render/bitmap.hpp"

namespace tarkon::platform::detail {

/// The frames of a picture file, each compressed by itself. A sheet of a hundred megabytes is never in memory as a
/// whole, and any frame of it is a fraction of a millisecond away.
class PackedFrames {
public:
    /// Reads a PNG file one row of frames at a time. Safe on any thread.
    static Result<PackedFrames> read(const std::string& file, int columns, int rows);

    /// `index` counts from 0.
    [[nodiscard]] Bitmap unpack(int index) const;
    [[nodiscard]] std::size_t bytes() const { return bytes_; }

private:
    void add(const Bitmap& frame);

    PixelSize frameSize_;
    std::vector<std::string> frames_;
    std::size_t bytes_ = 0;
};

Result<PixelSize> readPngSize(const std::string& file);

}  // namespace tarkon::platform::detail
