#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "platform/render/bitmap.hpp"

namespace tarkon::platform::detail {

/// Memory taken from the system for the packed bands of one file, written from the front, and handed back whole.
///
/// Files are read and let go again all through a battle. Were their bands among the other blocks of the allocator, each
/// file let go would leave holes between those still held, which the allocator keeps for the program: some twenty MiB.
class PackedStore {
public:
    PackedStore() = default;
    /// Takes addresses for at most `room` bytes; only what is written takes memory.
    explicit PackedStore(std::size_t room);
    PackedStore(PackedStore&& other) noexcept { *this = std::move(other); }
    PackedStore& operator=(PackedStore&& other) noexcept;
    PackedStore(const PackedStore&) = delete;
    PackedStore& operator=(const PackedStore&) = delete;
    ~PackedStore();

    /// Where the next bytes go; there is room for `room` less what has been kept.
    [[nodiscard]] char* next() const { return begin_ + used_; }
    void keep(std::size_t bytes) { used_ += bytes; }
    /// Hands back the addresses after what has been kept.
    void shrinkToFit();
    [[nodiscard]] std::string_view at(std::size_t offset, std::size_t bytes) const { return {begin_ + offset, bytes}; }
    [[nodiscard]] std::size_t used() const { return used_; }

private:
    char* begin_ = nullptr;
    std::size_t room_ = 0;
    std::size_t used_ = 0;
};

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
    [[nodiscard]] std::size_t bytes() const { return store_.used(); }

private:
    struct Band {
        std::size_t offset = 0;  ///< In `store_`.
        int bytes = 0;
    };
    using Bands = std::vector<Band>;

    /// The most that all frames can take packed.
    [[nodiscard]] std::size_t room(int frames) const;
    /// Packs the next `count` rows of a frame, which follow each other in `rows`.
    void add(Bands& bands, const Pixel* rows, int count);
    /// Appends the rows of `band` to `to`, which has room for them.
    void unpackBand(const Band& band, int rows, Pixel* to) const;
    [[nodiscard]] int rowsOf(int band) const;

    PixelSize frameSize_;
    std::vector<Bands> frames_;
    PackedStore store_;
};

Result<PixelSize> readPngSize(const std::string& file);

}  // namespace tarkon::platform::detail
