/*
 * Colours the land of the nations and draws the borders between them. The wash over each cell is
 * made once in the constructor and from then on only retinted, while the border pieces depend on a
 * `Frontier` that `refresh` works out anew for each cell and compares with the one last drawn.
 */
#include "game/battle/map/territory.hpp"

#include "game/battle/map/terrain.hpp"
#include "rules/map/rings.hpp"

namespace tarkon {
namespace {

constexpr int kNationFrame = 10;
/// At full strength the land of a dark nation would be taken for fog.
constexpr double kTintStrength = 0.65;
constexpr Size kBorderSize{24, 24 / MAPSCALE};

struct Edge {
    Slot slot;
    Point middle;
    const char* inner;
    const char* outer;
};

// Three edges are enough: the western ones of a cell are the eastern ones of its neighbours, so
// each border is found once, from its western side.
constexpr std::array kEdges = {
    Edge{Slot::northEast, {10, -18 / MAPSCALE}, "assets/map/border_3a.png", "assets/map/border_3b.png"},
    Edge{Slot::east, {20, 0}, "assets/map/border_4a.png", "assets/map/border_4b.png"},
    Edge{Slot::southEast, {10, 18 / MAPSCALE}, "assets/map/border_5b.png", "assets/map/border_5a.png"},
};

bool isNationsLand(const HexField& field) {
    return field.owner >= kFirstNation && !field.terrain->water;
}

}  // namespace

Territory::Territory(const MapCanvas& canvas) : canvas_(canvas), plots_(canvas.battle.MapData) {
    for (const HexField& field : canvas.battle.MapData) {
        plots_[field].wash = canvas.layers.NationLayer.newImage({.file = kBasicSheet,
                                                                 .frame = kNationFrame,
                                                                 .at = canvas.centerOf(field.cell),
                                                                 .size = canvas.geometry.tile()});
    }
}

void Territory::refresh() {
    for (const HexField& field : canvas_.battle.MapData) {
        Plot& plot = plots_[field];
        // Water is never tinted, even if the field carries a tint.
        const NationId tint = field.terrain->water ? 0 : field.tint;
        if (std::exchange(plot.tint, tint) != tint) {
            const double alpha = std::min(canvas_.paletteOf(tint).alpha, 1.0);
            plot.wash.setTint(tint == 0 ? kWhite : mix(kWhite, canvas_.colorOf(tint), kTintStrength).withAlpha(alpha));
        }
        if (plot.frontier.changesTo(frontierOf(field))) showBorder(field.cell, plot.frontier);
    }
}

// The result names the owners across the edges, so a neighbour that changes hands also changes
// this cell's frontier and has its border redrawn.
Territory::Frontier Territory::frontierOf(const HexField& field) const {
    if (!isNationsLand(field)) return {};
    const Battle& battle = canvas_.battle;
    Frontier frontier{.owner = field.owner};
    for (std::size_t index = 0; index < kEdges.size(); ++index) {
        const HexField* other = battle.MapData.find(neighbour(field.cell, kEdges[index].slot));
        // The edge of the map, land of the same owner, water and land without a nation all make no
        // border.
        if (other == nullptr || other->owner == field.owner || !isNationsLand(*other)) continue;
        // Allies are parted by a border only if the scenario asks for it.
        if (battle.data.config.showFriendlyBorder || !battle.isAlly(field.owner, other->owner)) {
            frontier.beyond[index] = other->owner;
        }
    }
    return frontier;
}

void Territory::showBorder(Cell cell, Drawn<Frontier>& frontier) const {
    // `beyond` runs parallel to `kEdges`, and 0 in it stands for no border.
    for (std::size_t index = 0; index < kEdges.size(); ++index) {
        const Edge& edge = kEdges[index];
        const NationId beyond = frontier.look.beyond[index];
        if (beyond == 0) continue;
        // A border is made of two strips, one for each side. Where nation A meets nation B to its
        // east, border_4a takes the colour of A and border_4b that of B.
        for (const auto& [file, nation] : {std::pair(edge.inner, frontier.look.owner), std::pair(edge.outer, beyond)}) {
            frontier.pieces.add(canvas_.layers.BorderLayer.newImage({
                .file = file,
                .at = canvas_.centerOf(cell) + edge.middle,
                .size = kBorderSize,
                .tint = canvas_.colorOf(nation).withAlpha(canvas_.paletteOf(nation).borderAlpha),
            }));
        }
    }
}

}  // namespace tarkon
