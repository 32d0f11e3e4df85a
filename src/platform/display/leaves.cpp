#include "platform/display/leaves.hpp"

#include <algorithm>

#include "platform/display/painter.hpp"
#include "platform/display/world.hpp"

namespace tarkon::platform::detail {

void Leaf::draw(Painter& painter, const View& view) {
    painter.drawLeaf(*this, view);
}

void Leaf::setMask(const std::optional<Mask>& mask) {
    restyle([&] {
        mask_ = mask ? &world().pictures.find(mask->file) : nullptr;
        if (mask_ != nullptr && mask_->variants.empty()) mask_ = nullptr;
        if (mask_ != nullptr) maskSize_ = mask->size.value_or(mask_->frameSize);
    });
}

Look Leaf::look() const {
    Look look = ownLook().add(desaturation);
    if (masked()) look.add(mask_, maskSize_, paintedExtent().size());
    return look;
}

Bitmap Leaf::paint(PixelSize size, Size used) const {
    Bitmap bitmap = paintOwn(size, used);
    desaturate(bitmap, desaturation);
    if (masked()) {
        const Size own = paintedExtent().size();
        const Size shown{maskSize_.width * used.width / own.width, maskSize_.height * used.height / own.height};
        applyMask(bitmap, *maskOf(wholePixels(shown)));
    }
    return bitmap;
}

SharedBitmap Leaf::maskOf(PixelSize size) const {
    // Every building of a map shares its mask, at each size at which the map is shown.
    const Look look = Look().add(mask_, std::string_view("mask"));
    BitmapCache& bitmaps = world().bitmaps;
    if (const BitmapCache::Entry* entry = bitmaps.nearest(look, size);
        entry != nullptr && entry->bitmap->size == size) {
        return entry->bitmap;
    }
    return bitmaps.add(look, world().pictures.paintWhole(*mask_, size), {1.0 * size.width, 1.0 * size.height}).bitmap;
}

std::optional<BitmapCache::Entry> Leaf::lastPainting() const {
    SharedBitmap bitmap = lastPainting_.bitmap.lock();
    if (!bitmap) return std::nullopt;
    return BitmapCache::Entry{.bitmap = std::move(bitmap), .used = lastPainting_.used};
}

bool Leaf::holdsSize(Size shown) {
    constexpr double kRoundingError = 1e-6;
    const Size last = std::exchange(lastShown_, shown);
    return last == Size{} || std::abs(last.width - shown.width) + std::abs(last.height - shown.height) < kRoundingError;
}

bool Leaf::maskLets(Point at) const {
    if (!masked()) return true;
    const Rect area = Rect::around(paintedExtent().center(), maskSize_);
    if (!area.contains(at)) return false;
    const Bitmap mask = world().pictures.paintWhole(*mask_, wholePixels(mask_->frameSize));
    const auto x = static_cast<int>((at.x - area.left) / area.width() * mask.size.width);
    const auto y = static_cast<int>((at.y - area.top) / area.height() * mask.size.height);
    return maskLevel(mask.row(std::min(y, mask.size.height - 1))[std::min(x, mask.size.width - 1)]) >= 128;
}

ImageNode::ImageNode(World& world, const ImageOptions& options)
    : Leaf(world),
      tint(options.tint),
      picture_(&world.pictures.find(options.file)),
      frame_(std::clamp(options.frame, 1, picture_->frameCount())),
      size_(options.size.value_or(picture_->frameSize)) {
    place(*this, options);
    desaturation = options.desaturate;
    if (options.mask) setMask(options.mask);
}

void ImageNode::show(std::string_view file, int frame) {
    if (file != picture_->name) restyle([&] { picture_ = &world().pictures.find(file); });
    showFrame(frame);
}

void ImageNode::showFrame(int frame) {
    frame = std::clamp(frame, 1, picture_->frameCount());
    if (frame != frame_) restyle([&] { frame_ = frame; });
}

void ImageNode::setWidth(double width) {
    change([&] { size_.width = std::max(width, 0.0); });
}

void ImageNode::setHeight(double height) {
    change([&] { size_.height = std::max(height, 0.0); });
}

void ImageNode::draw(Painter& painter, const View& view) {
    if (!picture_->variants.empty()) painter.drawLeaf(*this, view, tint);
}

void ImageNode::prepare(Point density) {
    world().pictures.request(*picture_, wholePixels({size_.width * density.x, size_.height * density.y}));
}

bool ImageNode::canPaintNow(PixelSize size, Size used) const {
    return world().pictures.ready({picture_, frame_, size, used});
}

std::optional<PixelSize> ImageNode::standIn(PixelSize size) const {
    return world().pictures.standIn(*picture_, size);
}

/// A large picture enlarged beyond its finest file gains no detail, only memory, and a texture of the map is held at
/// every size at which it was shown. It is painted at the size of that file, and stretched.
Size ImageNode::paintedSize(Size shown) const {
    constexpr double kLargePicture = 1024 * 1024;
    constexpr double kToleratedEnlargement = 1.15;
    if (shown.width * shown.height <= kLargePicture) return shown;
    const Size finest = picture_->frameSize * (picture_->variants.back().scale * kToleratedEnlargement);
    const double share = std::min({finest.width / shown.width, finest.height / shown.height, 1.0});
    return shown * share;
}

Bitmap ImageNode::paintOwn(PixelSize size, Size used) const {
    return world().pictures.paint({picture_, frame_, size, used});
}

TextNode::TextNode(World& world, const TextOptions& options) : Leaf(world), options_(options) {
    place(*this, options);
    typeset();
}

void TextNode::typeset() {
    layout_ = layOut(world().fonts, options_);
    look_ =
        Look().add(options_.text, options_.font, layout_.fontSize, layout_.box, 1.0 * static_cast<int>(options_.align),
                   options_.color, options_.stroke.width, options_.stroke.color);
    if (options_.emboss) look_.add(options_.emboss->highlight, options_.emboss->shadow);
}

Rect TextNode::inBox(const Rect& ofLayout) const {
    return Affine::scaleThenMove(1, 1, {box().left, box().top})(ofLayout);
}

Bitmap TextNode::paintOwn(PixelSize size, Size used) const {
    const Size area = paintedExtent().size();
    return paintText(world().fonts, layout_, options_, size, {used.width / area.width, used.height / area.height});
}

Affine ShapeNode::figureToNode() const {
    if (figure.kind != Figure::Kind::box) return {};
    const Rect own = anchored(figure.size);
    return Affine::scaleThenMove(1, 1, {own.left, own.top});
}

Rect ShapeNode::box() const {
    if (figure.kind == Figure::Kind::box) return anchored(figure.size);
    return figure.kind == Figure::Kind::line ? figure.paintedArea() : figure.outline();
}

void ShapeNode::setWidth(double width) {
    change([&] { figure.size.width = std::max(width, 0.0); });
}

void ShapeNode::setHeight(double height) {
    change([&] { figure.size.height = std::max(height, 0.0); });
}

void ShapeNode::draw(Painter& painter, const View& view) {
    constexpr double kUnseenAlpha = 0.5 / 255;
    if (!figure.gradient && figure.stroke.width <= 0 && figure.fill.a * view.alpha < kUnseenAlpha) return;

    const Rect outline = figure.outline();
    const bool plainBox =
        figure.kind == Figure::Kind::box && figure.cornerRadius <= 0 && !figure.gradient && !figure.noise;
    const bool levelLine = figure.kind == Figure::Kind::line && (outline.width() == 0 || outline.height() == 0);
    if ((plainBox || levelLine) && view.transform.upright() && !masked() && desaturation <= 0) {
        drawAsFills(painter, view);
    } else {
        painter.drawLeaf(*this, view);
    }
}

/// Needs no bitmap, so bars and blockers can change in every frame at no cost.
void ShapeNode::drawAsFills(Painter& painter, const View& view) const {
    const Rect outer = extent();
    if (figure.kind == Figure::Kind::box) painter.fill(box(), figure.fill, view);
    if (figure.stroke.width <= 0) return;

    // In pixels, so that all four sides come out equally thick.
    const View plain{.alpha = view.alpha, .clip = view.clip};
    const Rect edge = PixelRect::snapped(view.transform(outer)).rect();
    const double exact = figure.stroke.width * view.transform.stretch().y;
    const double thickness = std::max(snap(exact), 1);
    const Color color = figure.stroke.color.withAlpha(figure.stroke.color.a * std::min(exact, 1.0));
    const Rect inner = edge.grown(-thickness);
    if (figure.kind == Figure::Kind::line) {
        const bool across = outer.width() > outer.height();
        return painter.fill({edge.left, edge.top, across ? edge.right : inner.left, across ? inner.top : edge.bottom},
                            color, plain);
    }
    if (inner.empty()) return painter.fill(edge, color, plain);
    painter.fill({edge.left, edge.top, edge.right, inner.top}, color, plain);
    painter.fill({edge.left, inner.bottom, edge.right, edge.bottom}, color, plain);
    painter.fill({edge.left, inner.top, inner.left, inner.bottom}, color, plain);
    painter.fill({inner.right, inner.top, edge.right, inner.bottom}, color, plain);
}

bool ShapeNode::contains(Point at) const {
    return figure.distance(figureToNode().inverse()(at)) <= figure.stroke.width / 2 && maskLets(at);
}

Look ShapeNode::ownLook() const {
    Look look = Look().add(1.0 * static_cast<int>(figure.kind), figure.size, figure.cornerRadius, figure.fill,
                           figure.stroke.width, figure.stroke.color);
    for (const Point point : figure.points) look.add(point);
    if (figure.gradient)
        look.add(std::string_view("gradient"), figure.gradient->from, figure.gradient->to, figure.gradient->angle);
    if (figure.noise) look.add(figure.noise->from, figure.noise->to, figure.noise->scale);
    return look;
}

SnapshotNode::SnapshotNode(World& world, const std::shared_ptr<GroupNode>& source, const Rect& area, Point at)
    : Leaf(world),
      size_(area.size()),
      serial_(++world.snapshotsTaken),
      bitmap_(wholePixels(size_ * world.toPixels().a)) {
    position = at;
    const Point density{bitmap_.size.width / size_.width, bitmap_.size.height / size_.height};
    Allowance allowance;
    Painter painter(world, Quality::exact, allowance, /*usesChunks=*/false);
    source->drawChildren(painter, {.transform = Affine::scaleThenMove(density.x, density.y,
                                                                      {-area.left * density.x, -area.top * density.y}),
                                   .clip = PixelRect::of(bitmap_.size)});
    composite(painter.blits(), Canvas::of(bitmap_), 0);
}

}  // namespace tarkon::platform::detail
