#include "platform/render/compositor.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace tarkon::platform::detail {
namespace {

// Four pixels at a time, in the compiler's portable vectors.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));
constexpr int kQuad = 4;

/// The rows that all blits pass over before the next are begun: few enough to stay in the processor's cache.
constexpr int kBandHeight = 32;

/// A canvas as large as a window is shared out among threads, and so is one over which this many pixels are blended,
/// such as a chunk of the map with its textures. A small picture is painted by the caller alone.
constexpr std::int64_t kPixelsWorthSharing = 512 * 512;
constexpr int kMostHelpers = 3;

/// Positions in a bitmap have this many bits of fraction.
constexpr int kFractionBits = 16;

Quad load(const Pixel* from) {
    Quad quad;
    std::memcpy(&quad, from, sizeof quad);
    return quad;
}

void store(Pixel* to, Quad quad) {
    std::memcpy(to, &quad, sizeof quad);
}

Words blueAndRed(Quad quad) {
    return Words(quad) & 255;
}

Words greenAndAlpha(Quad quad) {
    return Words(quad) >> 8;
}

/// A factor below 65536 for each pixel, laid out for both of its pairs of channels.
Words perPixel(Quad factors) {
    return Words(factors | factors << 16);
}

Quad multiplied(Quad quad, Words forBlueAndRed, Words forGreenAndAlpha) {
    const Words even = blueAndRed(quad) * forBlueAndRed + 128;
    const Words odd = greenAndAlpha(quad) * forGreenAndAlpha + 128;
    return Quad((even + (even >> 8)) >> 8 | ((odd + (odd >> 8)) & 0xFF00));
}

Quad blended(Quad above, Quad below) {
    const Words rest = perPixel(~above >> 24);
    return above + multiplied(below, rest, rest);
}

Quad added(Quad above, Quad below) {
    const Bytes sum = Bytes(above) + Bytes(below);
    return Quad(sum | Bytes(sum < Bytes(below)));
}

/// `share` of 256 is taken from `to`.
Quad mixed(Quad from, Quad to, Words share) {
    const Words rest = 256 - share;
    return Quad((blueAndRed(from) * rest + blueAndRed(to) * share) >> 8 |
                ((greenAndAlpha(from) * rest + greenAndAlpha(to) * share) & 0xFF00));
}

// Folded within the vector, since taking its halves apart would go through memory.
bool allZero(Quad quad) {
    quad |= __builtin_shufflevector(quad, quad, 2, 3, 0, 1);
    quad |= __builtin_shufflevector(quad, quad, 1, 0, 3, 2);
    return quad[0] == 0;
}

bool allOpaque(Quad quad) {
    quad &= __builtin_shufflevector(quad, quad, 2, 3, 0, 1);
    quad &= __builtin_shufflevector(quad, quad, 1, 0, 3, 2);
    return quad[0] >= kOpaqueBlack;
}

/// Replaces each target pixel under a visible source pixel by `combine(source, target)`.
template <class Combine>
void combineRow(Pixel* target, const Pixel* source, int count, Combine combine) {
    int x = 0;
    for (; x + kQuad <= count; x += kQuad) {
        const Quad above = load(source + x);
        if (!allZero(above)) store(target + x, combine(above, load(target + x)));
    }
    for (; x < count; ++x) target[x] = combine(Quad{source[x]}, Quad{target[x]})[0];
}

bool replacesTarget(const Blit& blit) {
    if (blit.additive) return false;
    if (!blit.bitmap) return blit.color >= kOpaqueBlack;
    return blit.bitmap->opaque && blit.color == kOpaqueWhite && blit.placement.upright();
}

void blendRow(const Blit& blit, Pixel* target, const Pixel* source, int count) {
    const Quad color = Quad{} + blit.color;
    const auto tinted = [even = blueAndRed(color), odd = greenAndAlpha(color)](Quad quad) {
        return multiplied(quad, even, odd);
    };
    if (replacesTarget(blit)) {
        std::memcpy(target, source, count * sizeof(Pixel));
    } else if (blit.additive) {
        combineRow(target, source, count, [=](Quad above, Quad below) { return added(tinted(above), below); });
    } else if (blit.color != kOpaqueWhite) {
        combineRow(target, source, count, [=](Quad above, Quad below) { return blended(tinted(above), below); });
    } else {
        combineRow(target, source, count,
                   [](Quad above, Quad below) { return allOpaque(above) ? above : blended(above, below); });
    }
}

std::int64_t fixed(double value) {
    return std::llround(std::clamp(value, -1e9, 1e9) * (1 << kFractionBits));
}

/// The upper eight bits of a fixed position's fraction.
std::uint16_t fractionOf(std::int64_t position) {
    return position >> (kFractionBits - 8) & 255;
}

class Compositor {
public:
    explicit Compositor(const Canvas& canvas) : canvas_(canvas), row_(canvas.area.width() + kQuad) {}

    void draw(const Blit& blit, const PixelRect& area) {
        const Affine& at = blit.placement;
        if (!blit.bitmap) return fill(blit.color, area);
        if (!at.upright()) return drawTurned(blit, area);
        const bool onPixels = at.a == 1 && at.d == 1 && at.tx == std::floor(at.tx) && at.ty == std::floor(at.ty);
        onPixels ? drawPlain(blit, area) : drawStretched(blit, area);
    }

    void clear(Pixel color, const PixelRect& area) const {
        for (int y = area.top; y < area.bottom; ++y) std::fill_n(canvas_.at(area.left, y), area.width(), color);
    }

    /// Clears what the opaque blits at the start of `blits` leave uncovered of `band`. A map drawn in chunks, none of
    /// which spans a band, would otherwise be cleared and then painted over in every frame.
    template <class Iterator>
    void clearAround(Iterator blits, Iterator end, Pixel color, const PixelRect& band) {
        covers_.clear();
        for (; blits != end && replacesTarget(*blits); ++blits) {
            if (const PixelRect area = blits->area.intersection(band); !area.empty()) covers_.push_back(area);
        }
        std::ranges::sort(covers_, {}, &PixelRect::left);
        for (int y = band.top; y < band.bottom; ++y) {
            int x = band.left;
            for (const PixelRect& cover : covers_) {
                if (cover.top > y || cover.bottom <= y || cover.right <= x) continue;
                if (cover.left > x) std::fill_n(canvas_.at(x, y), cover.left - x, color);
                x = cover.right;
            }
            if (x < band.right) std::fill_n(canvas_.at(x, y), band.right - x, color);
        }
    }

private:
    void fill(Pixel color, const PixelRect& area) {
        if (color >= kOpaqueBlack) return clear(color, area);
        std::fill_n(row_.begin(), area.width(), color);
        for (int y = area.top; y < area.bottom; ++y) {
            combineRow(canvas_.at(area.left, y), row_.data(), area.width(),
                       [above = Quad{} + color](Quad, Quad below) { return blended(above, below); });
        }
    }

    void drawPlain(const Blit& blit, const PixelRect& area) const {
        const int left = area.left - static_cast<int>(blit.placement.tx);
        const int top = static_cast<int>(blit.placement.ty);
        for (int y = area.top; y < area.bottom; ++y) {
            blendRow(blit, canvas_.at(area.left, y), blit.bitmap->row(y - top) + left, area.width());
        }
    }

    /// Bilinear, in two passes: between two source rows into `line_`, then along that.
    void drawStretched(const Blit& blit, const PixelRect& area) {
        const Bitmap& bitmap = *blit.bitmap;
        const Affine back = blit.placement.inverse();
        chooseColumns(back, area, bitmap.size.width);
        const auto [first, last] = std::minmax(columns_.front(), columns_.back());
        line_.resize(bitmap.size.width + 1);
        for (int y = area.top; y < area.bottom; ++y) {
            const std::int64_t v = fixed(std::clamp(back.d * (y + 0.5) + back.ty - 0.5, 0.0, bitmap.size.height - 1.0));
            const int upper = static_cast<int>(v >> kFractionBits);
            mixRows(bitmap.row(upper), bitmap.row(std::min(upper + 1, bitmap.size.height - 1)), fractionOf(v), first,
                    std::min(last + 2, bitmap.size.width));
            sampleLine(area.width());
            blendRow(blit, canvas_.at(area.left, y), row_.data(), area.width());
        }
    }

    /// For each target column, padded to whole quads: the source column on its left, and the share of the next.
    void chooseColumns(const Affine& back, const PixelRect& area, int sourceWidth) {
        const int count = (area.width() + kQuad - 1) / kQuad * kQuad;
        columns_.resize(count);
        shares_.resize(count);
        const std::int64_t step = fixed(back.a);
        const std::int64_t last = fixed(sourceWidth - 1);
        // Counted from the blit's own origin, so that a column comes out the same whichever part is being drawn.
        const int origin = snap(-back.tx / back.a);
        std::int64_t u = fixed(back.a * (origin + 0.5) + back.tx - 0.5) + step * (area.left - origin);
        for (int x = 0; x < count; ++x, u += step) {
            const std::int64_t inside = std::clamp<std::int64_t>(u, 0, last);
            columns_[x] = static_cast<int>(inside >> kFractionBits);
            shares_[x] = fractionOf(inside) * 0x10001U;
        }
    }

    void mixRows(const Pixel* upper, const Pixel* lower, std::uint16_t fraction, int from, int to) {
        const Words share = Words{} + fraction;
        Pixel* line = line_.data();
        int x = from;
        for (; x + kQuad <= to; x += kQuad) store(line + x, mixed(load(upper + x), load(lower + x), share));
        for (; x < to; ++x) line[x] = mixed(Quad{upper[x]}, Quad{lower[x]}, share)[0];
    }

    void sampleLine(int count) {
        const Pixel* line = line_.data();
        const int* columns = columns_.data();
        const Pixel* shares = shares_.data();
        Pixel* out = row_.data();
        const auto pairAt = [=](int x) {
            std::uint64_t pair = 0;
            std::memcpy(&pair, line + columns[x], sizeof pair);
            return pair;
        };
        for (int x = 0; x < count; x += kQuad) {
            const auto one = Quad(Halves{pairAt(x), pairAt(x + 1)});
            const auto two = Quad(Halves{pairAt(x + 2), pairAt(x + 3)});
            store(out + x, mixed(__builtin_shufflevector(one, two, 0, 2, 4, 6),
                                 __builtin_shufflevector(one, two, 1, 3, 5, 7), Words(load(shares + x))));
        }
    }

    /// Bilinear, with nothing around the bitmap, which smooths its edges.
    void drawTurned(const Blit& blit, const PixelRect& area) {
        const Bitmap& bitmap = *blit.bitmap;
        const Affine back = blit.placement.inverse();
        const std::int64_t uStep = fixed(back.a);
        const std::int64_t vStep = fixed(back.b);
        for (int y = area.top; y < area.bottom; ++y) {
            const Point start = back(Point{blit.area.left + 0.5, y + 0.5});
            std::int64_t u = fixed(start.x - 0.5) + uStep * (area.left - blit.area.left);
            std::int64_t v = fixed(start.y - 0.5) + vStep * (area.left - blit.area.left);
            for (int x = 0; x < area.width(); ++x, u += uStep, v += vStep) row_[x] = sample(bitmap, u, v);
            blendRow(blit, canvas_.at(area.left, y), row_.data(), area.width());
        }
    }

    static Pixel sample(const Bitmap& bitmap, std::int64_t u, std::int64_t v) {
        const std::int64_t x = u >> kFractionBits;
        const std::int64_t y = v >> kFractionBits;
        const auto [width, height] = bitmap.size;
        if (x < -1 || y < -1 || x >= width || y >= height) return 0;
        const auto at = [&bitmap, width = width, height = height](std::int64_t column, std::int64_t row) {
            return column >= 0 && row >= 0 && column < width && row < height ? bitmap.pixels[row * width + column] : 0;
        };
        const Quad pair =
            mixed(Quad{at(x, y), at(x + 1, y)}, Quad{at(x, y + 1), at(x + 1, y + 1)}, Words{} + fractionOf(v));
        return mixed(pair, __builtin_shufflevector(pair, pair, 1, 1, 1, 1), Words{} + fractionOf(u))[0];
    }

    Canvas canvas_;
    std::vector<Pixel> row_;
    std::vector<Pixel> line_;
    std::vector<int> columns_;
    std::vector<Pixel> shares_;
    std::vector<PixelRect> covers_;
};

/// Paints one band of the canvas: `background`, or the topmost blit that covers it all, and what lies above.
void compositeBand(Compositor& compositor, const DrawList& blits, const Canvas& canvas, Pixel background, int index) {
    const int top = canvas.area.top + index * kBandHeight;
    const PixelRect band{canvas.area.left, top, canvas.area.right, std::min(top + kBandHeight, canvas.area.bottom)};
    const auto cover = std::find_if(blits.rbegin(), blits.rend(), [&](const Blit& blit) {
        return blit.area.intersection(band) == band && replacesTarget(blit);
    });
    if (cover == blits.rend()) compositor.clearAround(blits.begin(), blits.end(), background, band);
    for (auto blit = cover == blits.rend() ? blits.begin() : cover.base() - 1; blit != blits.end(); ++blit) {
        const PixelRect area = blit->area.intersection(band);
        if (!area.empty()) compositor.draw(*blit, area);
    }
}

/// A canvas whose bands go to whichever thread asks next, so that a helper that the system starts late costs nothing:
/// the caller paints what no helper has taken.
struct Job {
    // Spelled out, since clang-tidy 14 cannot make an aggregate from parentheses.
    Job(const DrawList* list, const Canvas& area, Pixel fill, int count)
        : blits(list), canvas(area), background(fill), bands(count) {}

    const DrawList* blits;
    Canvas canvas;
    Pixel background;
    int bands;
    std::atomic<int> next{0};
    std::atomic<int> done{0};

    /// Paints bands until none is left.
    void work() {
        std::optional<Compositor> compositor;
        for (int band = next.fetch_add(1); band < bands; band = next.fetch_add(1)) {
            if (!compositor) compositor.emplace(canvas);
            compositeBand(*compositor, *blits, canvas, background, band);
            if (done.fetch_add(1) + 1 == bands) done.notify_all();
        }
    }

    void waitUntilDone() {
        for (int finished = done.load(); finished < bands; finished = done.load()) done.wait(finished);
    }
};

/// Threads that wait for jobs as long as the program runs.
class Helpers {
public:
    explicit Helpers(int count) {
        try {
            for (int each = 0; each < count; ++each)
                threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
        } catch (const std::system_error&) {
            // Fewer helpers; with none, the caller paints alone.
        }
    }

    ~Helpers() {
        for (std::jthread& thread : threads_) thread.request_stop();
        {
            const std::scoped_lock lock(mutex_);
            ++serial_;
        }
        wake_.notify_all();
    }

    [[nodiscard]] bool any() const { return !threads_.empty(); }

    void offer(const std::shared_ptr<Job>& job) {
        {
            const std::scoped_lock lock(mutex_);
            job_ = job;
            ++serial_;
        }
        wake_.notify_all();
    }

private:
    void serve(const std::stop_token& stop) {
        std::uint64_t seen = 0;
        while (!stop.stop_requested()) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return serial_ != seen; });
                seen = serial_;
                job = job_;
            }
            if (job) job->work();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<Job> job_;  ///< The latest; once all its bands are taken, a late helper finds nothing to do.
    std::uint64_t serial_ = 0;
    std::vector<std::jthread> threads_;
};

Helpers& helpers() {
    static Helpers helpers(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers));
    return helpers;
}

/// The canvas, or all that the blits cover of it if that is more, as soon as it reaches `kPixelsWorthSharing`.
std::int64_t pixelsDrawn(const DrawList& blits, const Canvas& canvas) {
    std::int64_t pixels = std::int64_t{canvas.area.width()} * canvas.area.height();
    if (pixels >= kPixelsWorthSharing) return pixels;
    pixels = 0;
    for (const Blit& blit : blits) {
        const PixelRect area = blit.area.intersection(canvas.area);
        if (!area.empty()) pixels += std::int64_t{area.width()} * area.height();
        if (pixels >= kPixelsWorthSharing) break;
    }
    return pixels;
}

}  // namespace

void composite(const DrawList& blits, const Canvas& canvas, Pixel background) {
    if (canvas.area.empty()) return;
    const int bands = (canvas.area.height() + kBandHeight - 1) / kBandHeight;
    const auto job = std::make_shared<Job>(&blits, canvas, background, bands);
    const bool shared = helpers().any() && pixelsDrawn(blits, canvas) >= kPixelsWorthSharing;
    if (shared) helpers().offer(job);
    job->work();
    // Only bands that a helper has begun are waited for.
    job->waitUntilDone();
}

PixelRect difference(const DrawList& before, const DrawList& after) {
    auto [oldFirst, newFirst] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    auto [oldLast, newLast] = std::pair(before.end(), after.end());
    while (oldLast != oldFirst && newLast != newFirst && *(oldLast - 1) == *(newLast - 1)) {
        --oldLast;
        --newLast;
    }
    PixelRect changed;
    for (; oldFirst != oldLast && newFirst != newLast; ++oldFirst, ++newFirst) {
        if (*oldFirst != *newFirst) changed = changed.united(oldFirst->area).united(newFirst->area);
    }
    for (; oldFirst != oldLast; ++oldFirst) changed = changed.united(oldFirst->area);
    for (; newFirst != newLast; ++newFirst) changed = changed.united(newFirst->area);
    return changed;
}

}  // namespace tarkon::platform::detail
