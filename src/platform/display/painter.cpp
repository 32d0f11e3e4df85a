#include "platform/display/painter.hpp"

#include <malloc.h>

#include "platform/display/leaves.hpp"
#include "platform/display/world.hpp"

namespace tarkon::platform::detail {
namespace {

/// What every graphics card can hold. Anything larger is stretched.
constexpr int kLongestSide = 4096;

/// A bitmap stands in for an object that grows or shrinks until their sizes differ by this factor.
constexpr double kToleratedStretch = 1.4;

/// What the screens before have freed goes back to the system once the next one stands. The allocator would keep it
/// for the program, and a second battle would then need room beside all that the first one left.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void startPreloads(World& world) {
    const Affine toPixels = world.toPixels();
    for (const auto& group : std::exchange(world.groupsToPreload, {})) {
        const auto node = group.lock();
        if (node && node->alive()) node->prepare((toPixels * node->toStage()).stretch());
    }
    for (const auto& [picture, size] : std::exchange(world.preloads, {})) {
        world.pictures.request(*picture, wholePixels(size * toPixels.a));
    }
}

/// Paints the hidden groups that are to stay painted into the cache alone, as far as the frame's spare time goes.
void keepHiddenPainted(World& world, Painter& frame, const PixelRect& content) {
    std::erase_if(world.groupsKeptPainted, [](const auto& group) {
        const auto node = group.lock();
        return !node || !node->alive();
    });
    const Affine toPixels = world.toPixels();
    for (const auto& kept : world.groupsKeptPainted) {
        const auto group = kept.lock();
        if (group->shown()) continue;
        Painter unseen(world, Quality::ifTime, frame.allowance(), /*usesChunks=*/false);
        group->drawChildren(unseen, {.transform = toPixels * group->toStage(), .clip = content});
        if (unseen.unfinished()) frame.askForFrame();
    }
}

}  // namespace

PixelSize wholePixels(Size shown) {
    const auto whole = [](double length) { return std::clamp(snap(length + 0.499), 1, kLongestSide); };
    return {whole(shown.width), whole(shown.height)};
}

const BitmapCache::Entry* Painter::bitmapOf(Leaf& leaf, Size shown, bool steady) {
    const PixelSize size = wholePixels(shown);
    const Look look = leaf.look();
    const BitmapCache::Entry* entry = world_.bitmaps.nearest(look, size);
    if (entry != nullptr && entry->bitmap->size == size) return entry;

    const Size whole{size.width, size.height};
    const Size used =
        leaf.stretches() ? whole : Size{std::min(shown.width, whole.width), std::min(shown.height, whole.height)};
    const auto paint = [&] { entry = &world_.bitmaps.add(look, leaf.paint(size, used), used); };
    // A new screen comes whole in its first frame. After that, what it shows for the first time, as all that a pan or
    // a leap uncovers or a turn of the computer changes, may be more than a frame can paint: past the frame's share it
    // follows in the next ones, and asks for no file before then, since they may show it at another size.
    const bool sliced = leapt_ || world_.bitmaps.screenShown();
    if (quality_ == Quality::live && entry == nullptr) {
        if (sliced && allowance_.overdrawn()) return postpone(leaf);
        // The first painting of a look would wait for its file: a coarser file of the picture stands in.
        if (const auto coarse = leaf.standIn(size)) {
            const Size shrunk{used.width * coarse->width / size.width, used.height * coarse->height / size.height};
            allowance_.spend([&] { entry = &world_.bitmaps.add(look, leaf.paint(*coarse, shrunk), shrunk); });
            askForFrame();
            return entry;
        }
        // Nor does it wait for a file to be read, or for a large picture, which is scaled on another thread.
        if (sliced && !leaf.canPaintNow(size, used)) return postpone(leaf);
    }
    if (quality_ == Quality::whenReady && !leaf.canPaintNow(size, used)) {
        askForFrame();
        return nullptr;
    }
    if (quality_ == Quality::exact || quality_ == Quality::whenReady ||
        (quality_ == Quality::live && entry == nullptr)) {
        allowance_.spend(paint);
        return entry;
    }
    const bool wanted = steady || sizeRatio(entry->bitmap->size, size) > kToleratedStretch;
    if (wanted && allowance_.left() && leaf.canPaintNow(size, used)) {
        allowance_.spend(paint);
        return entry;
    }
    askForFrame();
    return quality_ == Quality::live ? entry : nullptr;
}

const BitmapCache::Entry* Painter::postpone(const Leaf& leaf) {
    askForFrame();
    standIn_ = leaf.lastPainting();
    return standIn_ ? &*standIn_ : nullptr;
}

void Painter::drawLeaf(Leaf& leaf, const View& view, Color tint) {
    const Rect extent = leaf.paintedExtent();
    if (extent.empty()) return;
    const Point density = view.transform.stretch();
    const Size shown{extent.width() * density.x, extent.height() * density.y};
    const bool steady = quality_ != Quality::live || leaf.holdsSize(shown);
    const BitmapCache::Entry* entry = bitmapOf(leaf, leaf.paintedSize(shown), steady);
    if (entry == nullptr) return;
    if (!steady) askForFrame();
    leaf.notePainting(*entry);

    Affine placement =
        view.transform * Affine::scaleThenMove(extent.width() / entry->used.width, extent.height() / entry->used.height,
                                               {extent.left, extent.top});
    const bool exactSize =
        entry->bitmap->size == wholePixels(shown) && shown.width <= kLongestSide && shown.height <= kLongestSide;
    if (steady && exactSize && placement.upright()) {
        placement = Affine::scaleThenMove(std::copysign(1, placement.a), std::copysign(1, placement.d),
                                          {snap(placement.tx), snap(placement.ty)});
    }
    drawBitmap(entry->bitmap, placement, view.clip, tint.withAlpha(tint.a * view.alpha));
}

void Painter::fill(const Rect& area, Color color, const View& view) {
    if (area.empty()) return;
    const Rect exact = view.transform(area);
    PixelRect pixels = PixelRect::snapped(exact);
    pixels.right = std::max(pixels.right, pixels.left + 1);
    pixels.bottom = std::max(pixels.bottom, pixels.top + 1);
    pixels = pixels.intersection(view.clip);
    const double solidity = std::min(exact.width(), 1.0) * std::min(exact.height(), 1.0);
    const Pixel pixel = toPixel(color.withAlpha(color.a * view.alpha * solidity));
    if (pixel != 0 && !pixels.empty()) blits_.push_back({.area = pixels, .color = pixel});
}

void Painter::drawBitmap(const SharedBitmap& bitmap, const Affine& placement, const PixelRect& clip, Color color,
                         bool additive) {
    const Rect covered = placement(PixelRect::of(bitmap->size).rect());
    const PixelRect area = PixelRect::snapped(covered.grown(placement.upright() ? 0 : 1)).intersection(clip);
    const Pixel pixel = toPixel(color);
    if (pixel != 0 && !area.empty() && placement.invertible()) {
        blits_.push_back({bitmap, placement, area, pixel, additive});
    }
}

DrawList drawStage(World& world, Quality quality) {
    Allowance allowance;
    Painter painter(world, quality, allowance, /*usesChunks=*/true);
    const Affine toPixels = world.toPixels();
    const PixelRect content =
        PixelRect::snapped(toPixels(world.stage.area())).intersection(PixelRect::of(world.pixels));
    if (quality == Quality::live) startPreloads(world);
    world.root->draw(painter, {.transform = toPixels, .clip = content});
    if (quality == Quality::live) keepHiddenPainted(world, painter, content);
    if (quality == Quality::live) world.bitmaps.noteScreenShown();
    if (quality == Quality::live) world.changed = painter.unfinished();
    // The first finished frame of a screen holds all that it shows, so what it did not paint belonged to those before.
    if (!painter.unfinished() && world.bitmaps.forgetPrevious()) returnFreedMemory();
    return std::move(painter.blits());
}

}  // namespace tarkon::platform::detail
