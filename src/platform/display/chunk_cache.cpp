#include "platform/display/chunk_cache.hpp"

#include "platform/display/node.hpp"

namespace tarkon::platform::detail {
namespace {

constexpr int kChunkSide = 256;

/// A chunk also holds this much of its neighbours, so that stretching shows no seam.
constexpr int kApron = 1;

/// Work on a coming level is given up when the scale has moved this far from it.
constexpr double kToleratedDrift = 1.5;

/// Shrunk further than this, the chunks at hand would be too many and too coarse: the frame waits for new ones.
constexpr double kSmallestStretch = 0.45;

PixelRect withRing(const PixelRect& places) {
    return {places.left - 1, places.top - 1, places.right + 1, places.bottom + 1};
}

bool holds(const PixelRect& places, std::pair<int, int> place) {
    const auto [column, row] = place;
    return column >= places.left && column < places.right && row >= places.top && row < places.bottom;
}

Point cornerOf(int column, int row) {
    return {1.0 * column * kChunkSide - kApron, 1.0 * row * kChunkSide - kApron};
}

}  // namespace

PixelRect ChunkCache::Level::placesIn(const Rect& area) const {
    if (area.empty()) return {};
    const Rect pixels = Affine::scaleThenMove(density, density, {})(area).grown(kSnapMargin + kApron);
    const auto place = [](double pixel) { return snap(std::floor(pixel / kChunkSide)); };
    return {place(pixels.left), place(pixels.top), place(pixels.right) + 1, place(pixels.bottom) + 1};
}

bool ChunkCache::Level::complete(GroupNode& group, const PixelRect& places, Quality quality, Allowance& allowance) {
    constexpr PixelSize kSize{kChunkSide + 2 * kApron, kChunkSide + 2 * kApron};
    for (int row = places.top; row < places.bottom; ++row) {
        for (int column = places.left; column < places.right; ++column) {
            if (chunks.contains({column, row})) continue;
            if (quality == Quality::ifTime && !allowance.left()) return false;
            Painter painter(group.world(), quality, allowance, /*usesChunks=*/false);
            allowance.spend([&] {
                const Affine toChunk = Affine::scaleThenMove(density, density, cornerOf(column, row) * -1);
                group.drawChildren(painter, {.transform = toChunk, .clip = PixelRect::of(kSize)});
                if (painter.unfinished()) return;
                SharedBitmap& chunk = chunks[{column, row}];
                if (painter.blits().empty()) return;
                Bitmap bitmap(kSize);
                composite(painter.blits(), Canvas::of(bitmap), 0);
                chunk = share(std::move(bitmap));
            });
            if (painter.unfinished()) return false;
        }
    }
    return true;
}

void ChunkCache::invalidate(const Rect& area) {
    for (Level* level : {&shown_, coming_ ? &*coming_ : nullptr}) {
        if (level == nullptr) continue;
        const PixelRect places = level->placesIn(area);
        std::erase_if(level->chunks, [&](const auto& chunk) { return holds(places, chunk.first); });
    }
}

void ChunkCache::draw(GroupNode& group, Painter& painter, const View& view) {
    const Rect inView = view.transform.inverse()(view.clip.rect()).intersection(group.extent());
    followScale(group, painter, view.transform.a, inView);

    const PixelRect places = shown_.placesIn(inView);
    const PixelRect nearby = withRing(places);
    std::erase_if(shown_.chunks, [&](const auto& chunk) { return !holds(nearby, chunk.first); });
    shown_.complete(group, places, Quality::exact, painter.allowance());
    drawChunks(painter, view, places);

    if (painter.quality() != Quality::live) return;
    const bool sharp = shown_.density == view.transform.a;
    if (!sharp || !shown_.complete(group, nearby, Quality::ifTime, painter.allowance())) painter.askForFrame();
}

void ChunkCache::followScale(GroupNode& group, Painter& painter, double density, const Rect& inView) {
    if (density == shown_.density) return coming_.reset();
    if (coming_ && std::max(density / coming_->density, coming_->density / density) > kToleratedDrift) coming_.reset();

    const bool first = shown_.density == 0;
    if (first || painter.quality() != Quality::live) {
        group.prepare({density, density});
        shown_ = {.density = density};
        return coming_.reset();
    }
    if (!coming_) coming_ = {.density = density};
    if (density < shown_.density * kSmallestStretch ||
        coming_->complete(group, coming_->placesIn(inView), Quality::ifTime, painter.allowance())) {
        shown_ = std::move(*coming_);
        coming_.reset();
    }
}

void ChunkCache::drawChunks(Painter& painter, const View& view, const PixelRect& places) const {
    const double stretch = view.transform.a / shown_.density;
    const Affine toScreen = Affine::scaleThenMove(stretch, stretch, {view.transform.tx, view.transform.ty});
    for (const auto& [place, chunk] : shown_.chunks) {
        if (!chunk || !holds(places, place)) continue;
        const auto [column, row] = place;
        const Point from = toScreen(Point{column, row} * kChunkSide);
        const Point to = toScreen(Point{column + 1, row + 1} * kChunkSide);
        const PixelRect own = PixelRect::snapped({from.x, from.y, to.x, to.y}).intersection(view.clip);
        painter.drawBitmap(chunk, toScreen * Affine::scaleThenMove(1, 1, cornerOf(column, row)), own,
                           kWhite.withAlpha(view.alpha));
    }
}

}  // namespace tarkon::platform::detail
