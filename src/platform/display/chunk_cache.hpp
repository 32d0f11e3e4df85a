#pragma once

#include <map>
#include <optional>
#include <utility>

#include "platform/display/painter.hpp"

namespace tarkon::platform::detail {

class GroupNode;

/// A cached group's look in and around the view, in square chunks. When the group's scale changes, the chunks at hand
/// are stretched while those of the new scale are painted, a few in each frame; then all are swapped at once.
class ChunkCache {
public:
    [[nodiscard]] bool empty() const { return shown_.chunks.empty() && !coming_; }
    /// `area` is in the group's coordinates.
    void invalidate(const Rect& area);
    /// `view` must be upright, unmirrored and scale both axes alike.
    void draw(GroupNode& group, Painter& painter, const View& view);

private:
    using Place = std::pair<int, int>;

    /// The chunks of one scale.
    struct Level {
        double density = 0;                    ///< Pixels to a unit of the group.
        std::map<Place, SharedBitmap> chunks;  ///< Null where there is nothing to see.

        /// The columns and rows of the chunks that `area` of the group touches.
        [[nodiscard]] PixelRect placesIn(const Rect& area) const;
        /// Paints what is missing of `places`, and says whether that was finished.
        bool complete(GroupNode& group, const PixelRect& places, Quality quality, Allowance& allowance);
    };

    void followScale(GroupNode& group, Painter& painter, double density, const Rect& inView);
    void drawChunks(Painter& painter, const View& view, const PixelRect& places) const;

    Level shown_;
    std::optional<Level> coming_;
};

}  // namespace tarkon::platform::detail
