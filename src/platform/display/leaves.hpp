#pragma once

#include "platform/display/node.hpp"
#include "platform/render/bitmap_cache.hpp"
#include "platform/render/figure.hpp"
#include "platform/render/pictures.hpp"
#include "platform/render/text_layout.hpp"

namespace tarkon::platform::detail {

/// A node that is shown as one bitmap, painted at the size that it has on the screen.
class Leaf : public Node {
public:
    using Node::Node;

    void draw(Painter& painter, const View& view) override;
    void setMask(const std::optional<Mask>& mask);

    /// What the bitmap spans, in the node's coordinates.
    [[nodiscard]] virtual Rect paintedExtent() const { return extent(); }
    [[nodiscard]] Look look() const;
    /// Paints that extent into the `used` part of a bitmap, masked and desaturated.
    [[nodiscard]] Bitmap paint(PixelSize size, Size used) const;
    /// Whether painting can do without a long wait; if not, the work goes on in the background.
    [[nodiscard]] virtual bool canPaintNow(PixelSize /*size*/, Size /*used*/) const { return true; }
    /// A smaller size at which it can be painted without waiting for a file, while painting at `size` would wait.
    [[nodiscard]] virtual std::optional<PixelSize> standIn(PixelSize /*size*/) const { return std::nullopt; }
    /// The size at which to paint it when it is shown at `shown`; beyond it the bitmap is stretched.
    [[nodiscard]] virtual Size paintedSize(Size shown) const { return shown; }
    /// Whether it bears being stretched to whole pixels.
    [[nodiscard]] virtual bool stretches() const { return true; }
    /// Notes the size on the screen, and says whether it was the same in the last frame, or is the first.
    bool holdsSize(Size shown);
    /// The last bitmap that showed it, while the cache still holds it.
    [[nodiscard]] std::optional<BitmapCache::Entry> lastPainting() const;
    void notePainting(const BitmapCache::Entry& entry) { lastPainting_ = {entry.bitmap, entry.used}; }

protected:
    [[nodiscard]] virtual Look ownLook() const = 0;
    [[nodiscard]] virtual Bitmap paintOwn(PixelSize size, Size used) const = 0;
    [[nodiscard]] bool masked() const { return mask_ != nullptr; }
    [[nodiscard]] bool maskLets(Point at) const;
    /// The mask, painted at that size.
    [[nodiscard]] SharedBitmap maskOf(PixelSize size) const;
    [[nodiscard]] bool contains(Point at) const override { return box().contains(at) && maskLets(at); }

private:
    Picture* mask_ = nullptr;
    Size maskSize_;
    Size lastShown_;
    struct Painting {
        std::weak_ptr<const Bitmap> bitmap;
        Size used;
    } lastPainting_;
};

class ImageNode : public Leaf {
public:
    ImageNode(World& world, const ImageOptions& options);

    [[nodiscard]] const Picture& picture() const { return *picture_; }
    [[nodiscard]] int frame() const { return frame_; }
    void show(std::string_view file, int frame);
    void showFrame(int frame);

    [[nodiscard]] Rect box() const override { return anchored(size_); }
    void setWidth(double width) override;
    void setHeight(double height) override;
    void draw(Painter& painter, const View& view) override;
    void prepare(Point density) override;
    [[nodiscard]] bool canPaintNow(PixelSize size, Size used) const override;
    [[nodiscard]] std::optional<PixelSize> standIn(PixelSize size) const override;
    [[nodiscard]] Size paintedSize(Size shown) const override;
    [[nodiscard]] bool stretches() const override { return false; }

    Color tint;
    Transition playback;

private:
    [[nodiscard]] Look ownLook() const override { return Look().add(picture_, 1.0 * frame_); }
    [[nodiscard]] Bitmap paintOwn(PixelSize size, Size used) const override;

    Picture* picture_;
    int frame_;
    Size size_;
};

class TextNode : public Leaf {
public:
    TextNode(World& world, const TextOptions& options);

    [[nodiscard]] const TextOptions& options() const { return options_; }
    [[nodiscard]] const TextLayout& layout() const { return layout_; }
    template <class Value>
    void set(Value TextOptions::*option, Value value) {
        if (options_.*option == value) return;
        change([&] {
            options_.*option = std::move(value);
            typeset();
        });
    }

    /// Around the letters, in the node's coordinates.
    [[nodiscard]] Rect ink() const { return inBox(layout_.ink); }
    [[nodiscard]] Rect box() const override { return anchored(layout_.box); }
    [[nodiscard]] Rect extent() const override { return paintedExtent().united(box()); }
    [[nodiscard]] Rect paintedExtent() const override { return inBox(paintedArea(layout_, options_)); }
    void setWidth(double width) override { set(&TextOptions::width, width); }
    void setHeight(double height) override { set(&TextOptions::height, height); }
    [[nodiscard]] bool stretches() const override { return false; }

private:
    void typeset();
    [[nodiscard]] Rect inBox(const Rect& ofLayout) const;
    [[nodiscard]] Look ownLook() const override { return look_; }
    [[nodiscard]] Bitmap paintOwn(PixelSize size, Size used) const override;

    TextOptions options_;
    TextLayout layout_;
    Look look_;
};

class ShapeNode : public Leaf {
public:
    template <class Options>
    ShapeNode(World& world, const Options& options, Figure shape) : Leaf(world), figure(std::move(shape)) {
        place(*this, options);
        if constexpr (requires { options.mask; }) setMask(options.mask);
    }

    [[nodiscard]] Rect box() const override;
    [[nodiscard]] Rect extent() const override { return figureToNode()(figure.paintedArea()); }
    void setWidth(double width) override;
    void setHeight(double height) override;
    void draw(Painter& painter, const View& view) override;

    Figure figure;

private:
    [[nodiscard]] Affine figureToNode() const;
    void drawAsFills(Painter& painter, const View& view) const;
    [[nodiscard]] bool contains(Point at) const override;
    [[nodiscard]] Look ownLook() const override;
    [[nodiscard]] Bitmap paintOwn(PixelSize size, Size) const override { return figure.paint(size); }
};

class SnapshotNode : public Leaf {
public:
    SnapshotNode(World& world, const std::shared_ptr<GroupNode>& source, const Rect& area, Point at);

    [[nodiscard]] Rect box() const override { return anchored(size_); }

private:
    [[nodiscard]] Look ownLook() const override { return Look().add(std::string_view("snapshot"), 1.0 * serial_); }
    [[nodiscard]] Bitmap paintOwn(PixelSize size, Size used) const override { return resample(bitmap_, size, used); }

    Size size_;
    int serial_;
    Bitmap bitmap_;
};

}  // namespace tarkon::platform::detail
