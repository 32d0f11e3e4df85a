#pragma once

#include <string>
#include <vector>

#include "base/result.hpp"
#include "platform/render/bitmap.hpp"

namespace tarkon::platform::detail {

/// The frames of a picture file, each compressed by itself in bands of rows. A sheet of a hundred megabytes is never in
/// memory as a whole, any frame of it is a fraction of a millisecond away, and a frame that is scaled is never whole
/// either.
class PackedFrames {
public:
    /// Reads a PNG file one row of frames at a time. Safe on any thread.
    static Result<PackedFrames> read(const std::string& file, int columns, int rows);

    /// `index` counts from 0.
    [[nodiscard]] Bitmap unpack(int index) const;
    /// The frame `index` scaled as `resample` does, unpacked a few bands at a time.
    [[nodiscard]] Bitmap unpackScaled(int index, PixelSize size, Size used) const;
    [[nodiscard]] std::size_t bytes() const { return bytes_; }

private:
    using Bands = std::vector<std::string>;

    /// Packs the next `count` rows of a frame, which follow each other in `rows`.
    void add(Bands& bands, const Pixel* rows, int count);
    /// Appends the rows of `band` to `to`, which has room for them.
    void unpackBand(const std::string& band, int rows, Pixel* to) const;
    [[nodiscard]] int rowsOf(int band) const;

    PixelSize frameSize_;
    std::vector<Bands> frames_;
    std::size_t bytes_ = 0;
};

Result<PixelSize> readPngSize(const std::string& file);

}  // namespace tarkon::platform::detail
