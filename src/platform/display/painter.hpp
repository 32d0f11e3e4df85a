#pragma once

#include <chrono>

#include "platform/render/bitmap_cache.hpp"
#include "platform/render/compositor.hpp"

namespace tarkon::platform::detail {

class Leaf;
struct World;

/// Rounding to whole pixels can carry an object this many pixels beyond its extent.
inline constexpr double kSnapMargin = 4;

/// Where and how a node is drawn.
struct View {
    Affine transform;  ///< From the node's coordinates to pixels.
    double alpha = 1;
    PixelRect clip;
};

/// The time that one frame may spend on work that could wait: painting at the exact size what a stretched bitmap can
/// stand in for. What does not fit is done in the next frames. Even with the urgent share spent, a frame keeps room
/// within 16.7 ms for compositing the screen and for the rest of its round.
class Allowance {
public:
    [[nodiscard]] bool left() const { return spent_ < kPerFrame; }
    /// So much has been spent that even what is urgent must make do with a stand-in.
    [[nodiscard]] bool overdrawn() const { return spent_ > kUrgentPerFrame; }

    template <class Work>
    void spend(const Work& work) {
        const auto before = spent_;
        const auto start = std::chrono::steady_clock::now();
        work();
        spent_ = before + (std::chrono::steady_clock::now() - start);
    }

private:
    static constexpr std::chrono::microseconds kPerFrame{2000};
    static constexpr std::chrono::microseconds kUrgentPerFrame{6000};

    std::chrono::steady_clock::duration spent_{};
};

enum class Quality {
    exact,   ///< Everything at its exact size, however long that takes.
    live,    ///< Stretches what is at hand while sizes change or time is short.
    ifTime,  ///< Exact, or else unfinished and of no use.
    /// Exact, however long that takes, but unfinished while a picture that it needs is still read or scaled on
    /// another thread.
    whenReady,
};

/// Turns nodes into a draw list.
class Painter {
public:
    Painter(World& world, Quality quality, Allowance& allowance, bool usesChunks)
        : world_(world), quality_(quality), allowance_(allowance), usesChunks_(usesChunks) {}

    [[nodiscard]] Quality quality() const { return quality_; }
    [[nodiscard]] Allowance& allowance() const { return allowance_; }
    [[nodiscard]] bool usesChunks() const { return usesChunks_; }

    void drawLeaf(Leaf& leaf, const View& view, Color tint = kWhite);
    /// `view` must be upright. What is thinner than a pixel is drawn fainter.
    void fill(const Rect& area, Color color, const View& view);
    /// `placement` leads from the bitmap's pixels to the target's.
    void drawBitmap(const SharedBitmap& bitmap, const Affine& placement, const PixelRect& clip, Color color,
                    bool additive = false);

    /// Another frame is needed, even if no node changes.
    void askForFrame() { unfinished_ = true; }
    /// The view of a cached group has leapt where nothing was painted yet, so that much may be shown for the first
    /// time.
    void noteLeap() { leapt_ = true; }
    [[nodiscard]] bool unfinished() const { return unfinished_; }
    [[nodiscard]] DrawList& blits() { return blits_; }

private:
    const BitmapCache::Entry* bitmapOf(Leaf& leaf, Size shown, bool steady);
    /// Leaves the painting of a leaf to a later frame, and what stands in for it meanwhile: its last painting, if any.
    const BitmapCache::Entry* postpone(const Leaf& leaf);

    World& world_;
    Quality quality_;
    Allowance& allowance_;
    bool usesChunks_;
    bool unfinished_ = false;
    bool leapt_ = false;
    DrawList blits_;
    std::optional<BitmapCache::Entry> standIn_;
};

/// The whole pixels that hold `shown`. Rounding up lets no gap open between adjoining tiles.
PixelSize wholePixels(Size shown);

/// The next frame of the whole stage. Leaves `world.changed` set when another has to follow.
DrawList drawStage(World& world, Quality quality);

}  // namespace tarkon::platform::detail
