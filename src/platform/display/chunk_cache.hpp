#pragma once

#include <map>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "base/scheduler.hpp"
#include "platform/display/painter.hpp"

namespace tarkon::platform::detail {

class GroupNode;

/// A cached group's look in and around the view, in square chunks. While the group's scale changes, the chunks at hand
/// are stretched, and coarse ones fill what those do not reach. Once it has held for a moment, sharp chunks take their
/// place, a few in each frame.
class ChunkCache {
public:
    [[nodiscard]] bool empty() const { return sharp_.density == Point{}; }
    /// `area` is in the group's coordinates.
    void invalidate(const Rect& area);
    /// `view` must be upright and not mirrored.
    void draw(GroupNode& group, Painter& painter, const View& view);

private:
    /// Chunks that were dropped, whose memory a new chunk takes over once no frame shows them any more. Handing a
    /// chunk's memory back to the system and asking for it again, cleared, costs more than painting into it.
    class Spares {
    public:
        void keep(SharedBitmap bitmap);
        /// Its pixels are left as they were.
        Bitmap take(PixelSize size);

    private:
        std::vector<SharedBitmap> bitmaps_;  ///< The oldest first.
    };

    /// The chunks of one scale, by column and row.
    struct Level {
        Point density;                                       ///< Pixels to a unit of the group.
        std::map<std::pair<int, int>, SharedBitmap> chunks;  ///< Null where there is nothing to see.
        /// Chunks that something inside has changed since they were painted. They are shown until they are painted
        /// again, which may wait for a picture that is scaled on another thread.
        std::set<std::pair<int, int>> outdated;

        /// The columns and rows that `area` of the group touches.
        [[nodiscard]] PixelRect placesIn(const Rect& area) const;
        /// Paints what is missing of `places`, and says whether that was finished. `live` gives up only when the
        /// allowance is overdrawn.
        bool complete(GroupNode& group, const PixelRect& places, Quality quality, Allowance& allowance, Spares& spares);
        /// How many of `places` have not been painted.
        [[nodiscard]] int missing(const PixelRect& places) const;
        /// Drops the chunks away from `area`, and with `withNeighbours` keeps the ring around it.
        void keepAround(const Rect& area, bool withNeighbours, Spares& spares);
        /// Drops the chunks outside `places`, or with `inside` those in it.
        void drop(const PixelRect& places, bool inside, Spares& spares);
        /// Marks the chunks in `places` as outdated.
        void outdate(const PixelRect& places);
        void dropOutdated(Spares& spares);
    };

    /// The whole group in one small bitmap, painted with its first frame. Wherever the view leaps, it stands in for
    /// the coarse chunks until they are painted in spare time, so that no frame waits for them.
    struct Far {
        Rect area;  ///< What the bitmap holds, in the group's coordinates.
        double density = 0;
        SharedBitmap bitmap;
        Rect stale;  ///< What has changed since it was painted, to be painted again in spare time.
    };

    void changeScale(GroupNode& group, Point density, Quality quality);
    void paintFar(GroupNode& group);
    /// Paints again what has changed of the far bitmap, if the allowance has time left.
    void refreshFar(GroupNode& group, Allowance& allowance);
    /// Paints the stale part of the far bitmap into `bitmap`, and holds it as the far bitmap once that is finished.
    void paintFarInto(Bitmap& bitmap, GroupNode& group, Painter& painter);
    void drawFar(Painter& painter, const View& view) const;
    /// Draws the view from the first level, its gaps from the next, and paints what the last one lacks.
    void drawLevels(std::span<Level* const> levels, GroupNode& group, Painter& painter, const View& view);

    Level sharp_;
    Level stale_;
    Level coarse_;
    Far far_;
    Spares spares_;
    /// The sharp chunks have once covered the view. From then on a missing one is painted at once, unless so many are
    /// missing, after a leap of the view, that the frame would be late.
    bool settled_ = false;
    /// When the scale last changed, by the stage's clock.
    Millis scaledAt_ = 0;
};

}  // namespace tarkon::platform::detail
