/*
 * Finds the names that cannot be read as the map stands. The plate of each name is tested against
 * the hexagon of every unit that has a picture, using a separating-line test, and then against the
 * plates of the names after it in the list, where a plain rectangle test is enough.
 */
#include "game/battle/map/label_clashes.hpp"

#include <array>

namespace tarkon {
namespace {

using Corners = std::vector<Point>;

Corners cornersOf(const Rect& box) {
    return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

/// The hexagon of the cells' mask, pointing up and down, stretched over the box.
Corners hexagonIn(const Rect& box) {
    const double x = box.center().x;
    // The side corners lie a quarter of the height in from the top and bottom: in a box 40 high
    // they are 10 and 30 below its top.
    const double quarter = box.height() / 4;
    return {{x, box.top},    {box.right, box.top + quarter},   {box.right, box.bottom - quarter},
            {x, box.bottom}, {box.left, box.bottom - quarter}, {box.left, box.top + quarter}};
}

/// Two convex shapes overlap unless a line along one of their edges parts them. Touching is no overlap.
bool overlap(const Corners& one, const Corners& other) {
    // The edges of both shapes must be tried, as the parting line may run along an edge of either.
    for (const Corners* shape : {&one, &other}) {
        for (std::size_t index = 0; index < shape->size(); ++index) {
            const Point edge = (*shape)[(index + 1) % shape->size()] - (*shape)[index];
            // Its length does not matter, since both shapes are measured along the same normal.
            const Point normal{-edge.y, edge.x};
            const auto spanOf = [&](const Corners& corners) {
                // Inverted at first, so that the first corner sets both ends.
                std::array span{1e300, -1e300};
                for (const Point corner : corners) {
                    const double along = corner.x * normal.x + corner.y * normal.y;
                    span = {std::min(span[0], along), std::max(span[1], along)};
                }
                return span;
            };
            const auto [lowOne, highOne] = spanOf(one);
            const auto [lowOther, highOther] = spanOf(other);
            if (highOne <= lowOther || highOther <= lowOne) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<LabelClash> labelClashes(const BattleMap& map) {
    const std::vector<PlaceLabel> labels = map.placeLabels();
    std::vector<LabelClash> clashes;
    for (const PlaceLabel& label : labels) {
        for (const auto& [id, unit] : map.canvas().battle.unitData) {
            const std::optional<Rect> picture = map.pictureOf(id);
            if (picture && overlap(cornersOf(label.plate), hexagonIn(*picture))) clashes.push_back({label, id});
        }
    }
    for (auto one = labels.begin(); one != labels.end(); ++one) {
        // Starting one past `one` keeps a name from clashing with itself.
        for (auto other = one + 1; other != labels.end(); ++other) {
            if (one->plate.overlaps(other->plate)) clashes.push_back({*one, *other});
        }
    }
    return clashes;
}

}  // namespace tarkon
