/*
 * Scales, greys and masks premultiplied pixels. For scaling, one `Filter` per axis holds the
 * weights; each output row first blends source rows into a single line of floats, fetching its
 * window once, then filters that line across and packs it. The overload for a whole bitmap hands
 * its rows to the one that takes a `RowWindow`. Edits belong before `share`, which sets `opaque`
 * from the finished pixels.
 */
#include "platform/render/bitmap.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tarkon::platform::detail {
namespace {

using Channels = float __attribute__((vector_size(16)));
using WholeChannels = std::int32_t __attribute__((vector_size(16)));
constexpr int kChannels = 4;

// Negative between distances 1 and 2, such as -0.0625 at 1.5, so weighted sums can leave the range
// of a byte.
float catmullRom(float distance) {
    const float x = std::abs(distance);
    if (x < 1) return (1.5F * x - 2.5F) * x * x + 1;
    return x < 2 ? ((-0.5F * x + 2.5F) * x - 4) * x + 2 : 0;
}

/// For each pixel of a scaled line: the run of source pixels that makes it, and their weights.
class Filter {
public:
    // Halving 100 pixels to 50 gives a spread of 2 and 8 taps; enlarging keeps the spread at 1,
    // with 4 taps if the source has them. `used` sets the scale, `to` only the number of pixels.
    Filter(int from, int to, double used) {
        const float step = static_cast<float>(from / std::max(used, 1.0));
        const float spread = std::max(step, 1.0F);
        const int reach = static_cast<int>(std::ceil(4 * spread));
        taps_ = std::min(reach, from);
        weights_.resize(static_cast<std::size_t>(to) * taps_);
        for (int pixel = 0; pixel < to; ++pixel) {
            const float center = (static_cast<float>(pixel) + 0.5F) * step - 0.5F;
            const int lowest = static_cast<int>(std::floor(center - 2 * spread)) + 1;
            // Never falls as `pixel` rises, which is the order that a `RowWindow` relies on.
            firsts_.push_back(std::clamp(lowest, 0, from - taps_));
            float* own = &weights_[static_cast<std::size_t>(pixel) * taps_];
            float sum = 0;
            for (int source = lowest; source < lowest + reach; ++source) {
                const float weight = catmullRom((static_cast<float>(source) - center) / spread);
                // Sources beyond an edge add their weight to the edge pixel: for pixel 0 of that
                // halving, sources -3 to 0 all land in tap 0.
                own[std::clamp(source, 0, from - 1) - firsts_.back()] += weight;
                sum += weight;
            }
            // Sampled weights need not add up to 1; undivided, they would change the brightness of
            // flat areas.
            for (int tap = 0; tap < taps_; ++tap) own[tap] /= sum;
        }
    }

    [[nodiscard]] int taps() const { return taps_; }
    [[nodiscard]] int first(int pixel) const { return firsts_[pixel]; }
    [[nodiscard]] const float* weights(int pixel) const { return &weights_[static_cast<std::size_t>(pixel) * taps_]; }

private:
    int taps_ = 0;
    std::vector<int> firsts_;
    std::vector<float> weights_;
};

void addWeighted(float* __restrict sums, const Pixel* row, int width, float weight) {
    const auto* __restrict bytes = reinterpret_cast<const std::uint8_t*>(row);
    for (int index = 0; index < width * kChannels; ++index) sums[index] += weight * static_cast<float>(bytes[index]);
}

/// The filter overshoots, so colours are held below their alpha.
Pixel packed(Channels sum) {
    // Lane 3 is the alpha. A colour above it could carry into the next channel when `over` adds
    // pixels, so red 210 at alpha 200 becomes 200.
    const Channels none{};
    const Channels ceiling = none + std::clamp(sum[3], 0.0F, 255.0F);
    sum = sum > none ? sum : none;
    sum = sum < ceiling ? sum : ceiling;
    const auto whole = __builtin_convertvector(sum + 0.5F, WholeChannels);
    return static_cast<Pixel>(whole[0] | whole[1] << 8 | whole[2] << 16 | whole[3] << 24);
}

}  // namespace

Pixel toPixel(Color color) {
    // NaN fails the comparison and becomes 0. Red 1 at alpha 0.5 gives 127.5, stored as 128.
    const auto unit = [](double value) { return value > 0 ? std::min(value, 1.0) : 0.0; };
    const auto level = [&](double value) { return static_cast<Pixel>(unit(value) * unit(color.a) * 255 + 0.5); };
    return level(1) << 24 | level(color.r) << 16 | level(color.g) << 8 | level(color.b);
}

SharedBitmap share(Bitmap bitmap) {
    Pixel common = kOpaqueWhite;
    // An alpha of 255 survives only if each pixel has it; an empty bitmap counts as opaque.
    for (const Pixel pixel : bitmap.pixels) common &= pixel;
    bitmap.opaque = common >= kOpaqueBlack;
    return std::make_shared<Bitmap>(std::move(bitmap));
}

Bitmap resample(const Bitmap& source, PixelSize size, Size used) {
    if (source.size == size) return source;
    if (source.pixels.empty()) return Bitmap(size);
    // The count can be ignored because the rows already follow one another in memory.
    return resample(
        source.size, [&](int first, int) { return source.row(first); }, size, used);
}

Bitmap resample(PixelSize sourceSize, const RowWindow& rows, PixelSize size, Size used) {
    Bitmap result(size);
    if (sourceSize.width == 0 || sourceSize.height == 0) return result;
    const Filter across(sourceSize.width, size.width, used.width);
    const Filter down(sourceSize.height, size.height, used.height);
    std::vector<float> line(static_cast<std::size_t>(sourceSize.width) * kChannels);
    for (int y = 0; y < size.height; ++y) {
        std::ranges::fill(line, 0.0F);
        const Pixel* window = rows(down.first(y), down.taps());
        for (int tap = 0; tap < down.taps(); ++tap) {
            addWeighted(line.data(), window + static_cast<std::ptrdiff_t>(tap) * sourceSize.width, sourceSize.width,
                        down.weights(y)[tap]);
        }
        Pixel* out = result.row(y);
        for (int x = 0; x < size.width; ++x) {
            const float* from = line.data() + static_cast<std::ptrdiff_t>(across.first(x)) * kChannels;
            const float* weights = across.weights(x);
            Channels sum{};
            for (int tap = 0; tap < across.taps(); ++tap, from += kChannels) {
                Channels value;
                std::memcpy(&value, from, sizeof value);
                sum += value * weights[tap];
            }
            out[x] = packed(sum);
        }
    }
    return result;
}

void desaturate(Bitmap& bitmap, double amount) {
    if (!(amount > 0)) return;
    const auto share = static_cast<Pixel>(std::min(amount, 1.0) * 256);
    for (Pixel& pixel : bitmap.pixels) {
        const Pixel red = pixel >> 16 & 255;
        const Pixel green = pixel >> 8 & 255;
        const Pixel blue = pixel & 255;
        // The weights add up to 256, so grey never exceeds the largest channel, nor the alpha. Red
        // 200 alone gives grey 60, and at half strength ends at (200 * 128 + 60 * 128) >> 8 = 130.
        const Pixel grey = (77 * red + 150 * green + 29 * blue) >> 8;
        const auto mixed = [&](Pixel level) { return (level * (256 - share) + grey * share) >> 8; };
        pixel = (pixel & kOpaqueBlack) | mixed(red) << 16 | mixed(green) << 8 | mixed(blue);
    }
}

void applyMask(Bitmap& bitmap, const Bitmap& mask) {
    // Negative when the mask is larger: widths 10 and 14 give -2, so columns 2 to 11 of the mask
    // are used.
    const int left = (bitmap.size.width - mask.size.width) / 2;
    const int top = (bitmap.size.height - mask.size.height) / 2;
    for (int y = 0; y < bitmap.size.height; ++y) {
        Pixel* row = bitmap.row(y);
        for (int x = 0; x < bitmap.size.width; ++x) {
            const bool under = x >= left && x < left + mask.size.width && y >= top && y < top + mask.size.height;
            row[x] = under ? scaled(row[x], maskLevel(mask.row(y - top)[x - left])) : 0;
        }
    }
}

}  // namespace tarkon::platform::detail
