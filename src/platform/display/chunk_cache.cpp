#include "platform/display/chunk_cache.hpp"

#include <algorithm>
#include <array>

#include "platform/display/node.hpp"
#include "platform/display/world.hpp"

namespace tarkon::platform::detail {
namespace {

/// The sharp chunks are painted a ring beyond the view, so a smaller side holds less that is not shown: around a view
/// of 1920 x 1080 pixels, 17 MiB for each cached group where a side of 256 took 23. A still smaller side costs more
/// painting than it saves.
constexpr int kChunkSide = 192;

/// A chunk also holds this much of its neighbours, so that stretching shows no seam.
constexpr int kApron = 1;

/// A zoom goes on while the scale changes within this time. Until it has held that long, the chunks at hand are
/// stretched, rather than ever new ones painted that the next step of the zoom would throw away.
constexpr Millis kSettleTime = 250;

/// Enough for the chunks that a leap of the view asks for in one frame.
constexpr std::size_t kSpares = 12;

/// Coarse chunks have this share of the resolution at which the group was first shown.
constexpr double kCoarseness = 0.3;

/// The longer side of the far bitmap, in pixels: the memory of one chunk at most.
constexpr double kFarSide = 192;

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

void ChunkCache::Spares::keep(SharedBitmap bitmap) {
    if (!bitmap) return;
    if (bitmaps_.size() == kSpares) bitmaps_.erase(bitmaps_.begin());
    bitmaps_.push_back(std::move(bitmap));
}

Bitmap ChunkCache::Spares::take(PixelSize size) {
    const auto unshown = std::ranges::find_if(
        bitmaps_, [&](const SharedBitmap& spare) { return spare.use_count() == 1 && spare->size == size; });
    if (unshown == bitmaps_.end()) return Bitmap(size);
    Bitmap bitmap;
    bitmap.size = size;
    // Nothing else holds it, and `share` made it as a bitmap that may change.
    bitmap.pixels = std::move(std::const_pointer_cast<Bitmap>(*unshown)->pixels);
    bitmaps_.erase(unshown);
    return bitmap;
}

PixelRect ChunkCache::Level::placesIn(const Rect& area) const {
    if (area.empty() || density == Point{}) return {};
    const Rect pixels = Affine::scaleThenMove(density.x, density.y, {})(area).grown(kSnapMargin + kApron);
    const auto place = [](double pixel) { return snap(std::floor(pixel / kChunkSide)); };
    return {place(pixels.left), place(pixels.top), place(pixels.right) + 1, place(pixels.bottom) + 1};
}

bool ChunkCache::Level::complete(GroupNode& group, const PixelRect& places, Quality quality, Allowance& allowance,
                                 Spares& spares) {
    constexpr PixelSize kSize{kChunkSide + 2 * kApron, kChunkSide + 2 * kApron};
    for (int row = places.top; row < places.bottom; ++row) {
        for (int column = places.left; column < places.right; ++column) {
            if (chunks.contains({column, row}) && !outdated.contains({column, row})) continue;
            if (quality == Quality::ifTime && !allowance.left()) return false;
            if (quality == Quality::live && allowance.overdrawn()) return false;
            // A frame that cannot wait leaves a chunk whose picture is still scaled on another thread to a later one.
            Painter painter(group.world(), quality == Quality::live ? Quality::whenReady : quality, allowance,
                            /*usesChunks=*/false);
            allowance.spend([&] {
                const Affine toChunk = Affine::scaleThenMove(density.x, density.y, cornerOf(column, row) * -1);
                group.drawChildren(painter, {.transform = toChunk, .clip = PixelRect::of(kSize)});
                if (painter.unfinished()) return;
                SharedBitmap& chunk = chunks[{column, row}];
                spares.keep(std::exchange(chunk, nullptr));
                outdated.erase({column, row});
                if (painter.blits().empty()) return;
                Bitmap bitmap = spares.take(kSize);
                composite(painter.blits(), Canvas::of(bitmap), 0);
                chunk = share(std::move(bitmap));
            });
            if (painter.unfinished()) return false;
        }
    }
    return true;
}

int ChunkCache::Level::missing(const PixelRect& places) const {
    int count = 0;
    for (int row = places.top; row < places.bottom; ++row) {
        for (int column = places.left; column < places.right; ++column) count += chunks.contains({column, row}) ? 0 : 1;
    }
    return count;
}

void ChunkCache::Level::keepAround(const Rect& area, bool withNeighbours, Spares& spares) {
    drop(withNeighbours ? withRing(placesIn(area)) : placesIn(area), false, spares);
}

void ChunkCache::Level::drop(const PixelRect& places, bool inside, Spares& spares) {
    std::erase_if(chunks, [&](auto& chunk) {
        if (holds(places, chunk.first) != inside) return false;
        spares.keep(std::move(chunk.second));
        outdated.erase(chunk.first);
        return true;
    });
}

void ChunkCache::Level::outdate(const PixelRect& places) {
    for (const auto& [place, bitmap] : chunks) {
        if (holds(places, place)) outdated.insert(place);
    }
}

void ChunkCache::Level::dropOutdated(Spares& spares) {
    for (const auto& place : std::exchange(outdated, {})) {
        const auto chunk = chunks.find(place);
        spares.keep(std::move(chunk->second));
        chunks.erase(chunk);
    }
}

void ChunkCache::invalidate(const Rect& area) {
    // The sharp chunks stay in view until they are painted again, the others stand in only for them.
    sharp_.outdate(sharp_.placesIn(area));
    for (Level* level : {&stale_, &coarse_}) level->drop(level->placesIn(area), true, spares_);
    if (far_.bitmap) far_.stale = far_.stale.united(area.intersection(far_.area));
}

void ChunkCache::draw(GroupNode& group, Painter& painter, const View& view) {
    const Point density = view.transform.stretch();
    const bool first = empty();
    const Millis now = group.world().clock.now();
    if (density != sharp_.density) {
        changeScale(group, density, painter.quality());
        scaledAt_ = now;
    }
    const bool scaleHolds = now - scaledAt_ >= kSettleTime;
    const Rect inView = view.transform.inverse()(view.clip.rect()).intersection(group.extent());
    const PixelRect places = sharp_.placesIn(inView);
    // The stale chunks only stand in for what is in view until the sharp ones are painted.
    sharp_.keepAround(inView, true, spares_);
    stale_.keepAround(inView, false, spares_);
    coarse_.keepAround(inView, true, spares_);

    // A pan uncovers a row or a column at a time, which is painted at once. After a leap of the view nearly all is
    // missing, and would not be finished in one frame anyway: the coarse chunks stand in, and the sharp ones follow in
    // the frames' spare time.
    const bool leapt = sharp_.missing(places) > places.width() + places.height();
    const Quality urgency = settled_ && !leapt ? Quality::live : Quality::ifTime;
    // After a leap at a scale that holds, as the camera's jumps to the computer's units, the coarse chunks that the
    // view lacks take the spare time before the sharp ones: a few of them show far more than one sharp chunk.
    const bool coarseFirst = leapt && !first && scaleHolds && painter.quality() == Quality::live;
    settled_ = first || painter.quality() != Quality::live ||
               (scaleHolds && !coarseFirst && sharp_.complete(group, places, urgency, painter.allowance(), spares_));
    if (!settled_) {
        drawLevels(std::array{&sharp_, &stale_, &coarse_}, group, painter, view);
        if (coarseFirst) sharp_.complete(group, places, Quality::ifTime, painter.allowance(), spares_);
        // The coarse chunks stand in wherever the others do not reach, so those that a pan will need are at hand.
        coarse_.complete(group, withRing(coarse_.placesIn(inView)), Quality::ifTime, painter.allowance(), spares_);
        return painter.askForFrame();
    }
    stale_ = {};
    drawLevels(std::array{&sharp_}, group, painter, view);
    if (painter.quality() != Quality::live) return;
    if (first) paintFar(group);

    // Spare time goes to what a pan or a zoom would need next.
    if (!(sharp_.complete(group, withRing(places), Quality::ifTime, painter.allowance(), spares_) &&
          coarse_.complete(group, withRing(coarse_.placesIn(inView)), Quality::ifTime, painter.allowance(), spares_))) {
        return painter.askForFrame();
    }
    refreshFar(group, painter.allowance());
    if (!far_.stale.empty()) painter.askForFrame();
}

void ChunkCache::changeScale(GroupNode& group, Point density, Quality quality) {
    if (empty() || quality != Quality::live) group.prepare(density);
    // A group that was first shown tiny, or in another window, needs other coarse chunks.
    const double coarseness = coarse_.density.x / density.x;
    if (coarseness < kCoarseness / 3 || coarseness > 1) coarse_ = {.density = density * kCoarseness};
    if (settled_ || sharp_.chunks.size() > stale_.chunks.size()) {
        stale_ = std::move(sharp_);
        stale_.dropOutdated(spares_);
    }
    sharp_ = {.density = density};
    settled_ = false;
}

void ChunkCache::paintFar(GroupNode& group) {
    const Rect area = group.extent();
    if (area.empty()) return;
    far_ = {.area = area, .density = kFarSide / std::max(area.width(), area.height())};
    Bitmap bitmap(wholePixels(area.size() * far_.density));
    far_.stale = area;
    Allowance unlimited;
    Painter painter(group.world(), Quality::exact, unlimited, /*usesChunks=*/false);
    // Files read for the far bitmap alone serve no frame before the view reaches their pictures.
    Pictures& pictures = group.world().pictures;
    const std::uint64_t before = pictures.uses();
    paintFarInto(bitmap, group, painter);
    pictures.forgetFilesSince(before);
}

void ChunkCache::refreshFar(GroupNode& group, Allowance& allowance) {
    if (far_.stale.empty() || !allowance.left()) return;
    // The bitmap may be in the frame on the screen, which must not change under it.
    Bitmap bitmap = *far_.bitmap;
    Painter painter(group.world(), Quality::ifTime, allowance, /*usesChunks=*/false);
    allowance.spend([&] { paintFarInto(bitmap, group, painter); });
}

void ChunkCache::paintFarInto(Bitmap& bitmap, GroupNode& group, Painter& painter) {
    const double density = far_.density;
    const Affine toFar = Affine::scaleThenMove(density, density, {-far_.area.left * density, -far_.area.top * density});
    const PixelRect area = PixelRect::snapped(toFar(far_.stale).grown(kApron)).intersection(PixelRect::of(bitmap.size));
    group.drawChildren(painter, {.transform = toFar, .clip = area});
    if (painter.unfinished()) return;
    if (!area.empty()) composite(painter.blits(), {bitmap.row(area.top) + area.left, bitmap.size.width, area}, 0);
    far_.bitmap = share(std::move(bitmap));
    far_.stale = {};
}

void ChunkCache::drawFar(Painter& painter, const View& view) const {
    if (!far_.bitmap) return;
    const Affine fromFar = Affine::scaleThenMove(1 / far_.density, 1 / far_.density, {far_.area.left, far_.area.top});
    painter.drawBitmap(far_.bitmap, view.transform * fromFar, view.clip, kWhite.withAlpha(view.alpha));
}

void ChunkCache::drawLevels(std::span<Level* const> levels, GroupNode& group, Painter& painter, const View& view) {
    Level& level = *levels.front();
    const bool last = levels.size() == 1;
    if (level.chunks.empty() && !last) return drawLevels(levels.subspan(1), group, painter, view);

    const Affine& shown = view.transform;
    const Affine toScreen =
        Affine::scaleThenMove(shown.a / level.density.x, shown.d / level.density.y, {shown.tx, shown.ty});
    const PixelRect places = level.placesIn(shown.inverse()(view.clip.rect()).intersection(group.extent()));
    for (int row = places.top; row < places.bottom; ++row) {
        for (int column = places.left; column < places.right; ++column) {
            const Point from = toScreen(Point{column, row} * kChunkSide);
            const Point to = toScreen(Point{column + 1, row + 1} * kChunkSide);
            const PixelRect own = PixelRect::snapped({from.x, from.y, to.x, to.y}).intersection(view.clip);
            if (own.empty()) continue;
            // Where the far bitmap can stand in, coarse chunks take only the frame's spare time.
            const bool farBelow = last && &level == &coarse_ && far_.bitmap;
            if (last) {
                level.complete(group, {column, row, column + 1, row + 1}, farBelow ? Quality::ifTime : Quality::exact,
                               painter.allowance(), spares_);
            }

            const auto chunk = level.chunks.find({column, row});
            if (chunk == level.chunks.end() && farBelow) {
                drawFar(painter, {shown, view.alpha, own});
                painter.noteLeap();
            } else if (chunk == level.chunks.end()) {
                drawLevels(levels.subspan(1), group, painter, {shown, view.alpha, own});
            } else if (chunk->second) {
                painter.drawBitmap(chunk->second, toScreen * Affine::scaleThenMove(1, 1, cornerOf(column, row)), own,
                                   kWhite.withAlpha(view.alpha));
            }
        }
    }
}

}  // namespace tarkon::platform::detail
