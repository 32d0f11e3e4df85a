#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.hpp"

namespace tarkon::platform::detail {

/// A digest of all that decides an object's pixels, apart from their number.
class Look {
public:
    template <class... Parts>
    Look& add(const Parts&... parts) {
        (addOne(parts), ...);
        return *this;
    }

    [[nodiscard]] std::uint64_t digest() const { return digest_; }

private:
    void mix(std::uint64_t value) {
        digest_ = (digest_ ^ value) * 0x9E3779B97F4A7C15;
        digest_ = (digest_ ^ digest_ >> 32) * 0xBF58476D1CE4E5B9;
        digest_ ^= digest_ >> 29;
    }
    void addOne(double number) { mix(std::bit_cast<std::uint64_t>(number)); }
    void addOne(const void* identity) { mix(reinterpret_cast<std::uintptr_t>(identity)); }
    void addOne(std::string_view text) { mix(std::hash<std::string_view>()(text)); }
    void addOne(Point point) { add(point.x, point.y); }
    void addOne(Size size) { add(size.width, size.height); }
    void addOne(Color color) { add(color.r, color.g, color.b, color.a); }

    std::uint64_t digest_ = 1;
};

/// Objects as they were painted for the screen, shared by all that look alike. The long unused go first.
class BitmapCache {
public:
    struct Entry {
        SharedBitmap bitmap;
        Size used;  ///< The pixels that the object's extent spans; the last row and column may be only begun.
        std::uint64_t lastUse = 0;
    };

    /// The painting of that look that is nearest in size; null when there is none. Valid until the next `add`.
    const Entry* nearest(Look look, PixelSize size);
    const Entry& add(Look look, Bitmap bitmap, Size used);
    [[nodiscard]] std::size_t bytes() const { return bytes_; }

    /// A new screen is being built. What it has not drawn by the end of its first finished frame belonged to the
    /// screens before it, and `forgetPrevious` drops it then.
    void beginScreen() {
        screenBegun_ = uses_;
        screenShown_ = false;
    }
    /// Says whether a screen had begun; afterwards nothing is dropped until the next one begins.
    bool forgetPrevious();
    /// Whether the screen begun last has been in a frame.
    [[nodiscard]] bool screenShown() const { return screenShown_; }
    void noteScreenShown() { screenShown_ = true; }

private:
    void dropLongUnused();
    void dropUsedBefore(std::uint64_t use);

    std::unordered_map<std::uint64_t, std::vector<Entry>> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
    std::size_t largest_ = 0;
    std::optional<std::uint64_t> screenBegun_;
    bool screenShown_ = true;
};

/// How far two sizes are apart, as a factor from 1.
double sizeRatio(PixelSize one, PixelSize other);

}  // namespace tarkon::platform::detail
