/*
 * Implements the handles through which a program works on display nodes. Calls look the node up
 * when they are made; if there is none, getters return an empty or zero value and setters do
 * nothing, so a handle may outlive its node. Edits to a node go through its own methods or are
 * wrapped in `restyle` or `change`, while a group's `new` methods add a node and return a handle
 * to it. Image playback runs as a clock transition that `stop` cancels.
 */
#include <limits>

#include "platform/display/emitter.hpp"
#include "platform/display/leaves.hpp"
#include "platform/display/world.hpp"

namespace tarkon::platform {

using namespace detail;

std::string Image::file() const {
    const auto image = nodeOf<ImageNode>(*this);
    return image ? image->picture().name : "";
}

void Image::setFile(std::string_view file, int frame) const {
    // A playback still running would overwrite the new frame at its next step.
    stop();
    if (const auto image = nodeOf<ImageNode>(*this)) image->show(file, frame);
}

int Image::frame() const {
    const auto image = nodeOf<ImageNode>(*this);
    return image ? image->frame() : 0;
}

int Image::frameCount() const {
    const auto image = nodeOf<ImageNode>(*this);
    return image ? image->picture().frameCount() : 0;
}

void Image::setFrame(int frame) const {
    stop();
    if (const auto image = nodeOf<ImageNode>(*this)) image->showFrame(frame);
}

Color Image::tint() const {
    const auto image = nodeOf<ImageNode>(*this);
    return image ? image->tint : kTransparent;
}

void Image::setTint(Color tint) const {
    const auto image = nodeOf<ImageNode>(*this);
    if (image && image->tint != tint) image->restyle([&] { image->tint = tint; });
}

void Image::setMask(const std::optional<Mask>& mask) const {
    if (const auto image = nodeOf<ImageNode>(*this)) image->setMask(mask);
}

void Image::play(const Sequence& sequence, Action onComplete) const {
    const auto image = nodeOf<ImageNode>(*this);
    if (!image) return;
    // `setFile` cancels whatever `playback` holds, so it has to run before the new transition is
    // stored there. An empty file name keeps the current picture.
    setFile(sequence.file.empty() ? file() : sequence.file, sequence.first);
    // The frame is read back from the node, so the range starts at the frame it reports.
    const int first = image->frame();
    // Frames count from 1: with 10 frames and a start at 3, an open count gives 10 - 3 + 1 = 8,
    // the frames 3 to 10.
    const int count = sequence.count > 0 ? sequence.count : frameCount() - first + 1;
    // The transition holds the node, so the plain pointer lives as long as the callback.
    const auto showFrame = [own = image.get(), first, count](double share) {
        // With 8 frames from 3, a share of 0.5 shows 3 + 4 = 7. A share of 1 would give 3 + 8 =
        // 11, so the offset is capped at 7 and the last frame is 10.
        own->showFrame(first + std::min(static_cast<int>(share * count), count - 1));
    };
    image->playback = image->world().clock.startTransition(
        image,
        {.time = sequence.time, .iterations = sequence.loops, .onStep = showFrame, .onComplete = std::move(onComplete)},
        /*ofSprite=*/true);
}

void Image::stop() const {
    if (const auto image = nodeOf<ImageNode>(*this)) image->playback.cancel();
}

std::string Text::text() const {
    const auto own = nodeOf<TextNode>(*this);
    return own ? own->options().text : "";
}

void Text::setText(std::string text) const {
    if (const auto own = nodeOf<TextNode>(*this)) own->set(&TextOptions::text, std::move(text));
}

double Text::fontSize() const {
    const auto own = nodeOf<TextNode>(*this);
    return own ? own->options().fontSize : 0;
}

void Text::setFontSize(double size) const {
    if (const auto own = nodeOf<TextNode>(*this)) own->set(&TextOptions::fontSize, size);
}

void Text::setFont(std::string_view font) const {
    if (const auto own = nodeOf<TextNode>(*this)) own->set(&TextOptions::font, std::string(font));
}

Color Text::color() const {
    const auto own = nodeOf<TextNode>(*this);
    return own ? own->options().color : kTransparent;
}

void Text::setColor(Color color) const {
    if (const auto own = nodeOf<TextNode>(*this)) own->set(&TextOptions::color, color);
}

int Text::lineCount() const {
    const auto own = nodeOf<TextNode>(*this);
    return own ? own->layout().lineCount : 0;
}

Size Text::textSize() const {
    const auto own = nodeOf<TextNode>(*this);
    return own ? own->layout().lines : Size{};
}

Color Shape::fill() const {
    const auto shape = nodeOf<ShapeNode>(*this);
    return shape ? shape->figure.fill : kTransparent;
}

void Shape::setFill(Color fill) const {
    const auto shape = nodeOf<ShapeNode>(*this);
    // A line takes no fill; the call leaves it as it was.
    if (!shape || shape->figure.kind == Figure::Kind::line) return;
    shape->restyle([&] {
        shape->figure.fill = fill;
        // A plain fill replaces an earlier gradient, whereas `setGradient` leaves the fill colour
        // in place.
        shape->figure.gradient.reset();
    });
}

void Shape::setGradient(const Gradient& gradient) const {
    if (const auto shape = nodeOf<ShapeNode>(*this)) shape->restyle([&] { shape->figure.gradient = gradient; });
}

void Shape::setStroke(Stroke stroke) const {
    // Goes through `change`, as a group's placement and clip do, where tint, fill and gradient use
    // `restyle`.
    if (const auto shape = nodeOf<ShapeNode>(*this)) shape->change([&] { shape->figure.stroke = stroke; });
}

Group Group::newGroup(const GroupOptions& options) const {
    const auto group = addNode<GroupNode>(*this);
    // If no node could be added, the returned handle is empty and later calls on it do nothing.
    if (group) group->change([&] { place(*group, options); });
    return Group(group);
}

Image Group::newImage(const ImageOptions& options) const {
    return Image(addNode<ImageNode>(*this, options));
}

Text Group::newText(const TextOptions& options) const {
    return Text(addNode<TextNode>(*this, options));
}

Shape Group::newRect(const RectOptions& options) const {
    return Shape(addNode<ShapeNode>(*this, options,
                                    Figure{.size = options.size,
                                           .cornerRadius = options.cornerRadius,
                                           .fill = options.fill,
                                           .gradient = options.gradient,
                                           .noise = options.noise,
                                           .stroke = options.stroke}));
}

Shape Group::newCircle(const CircleOptions& options) const {
    // A circle is a square with the largest possible corner radius: a radius of 5 gives a figure
    // of 10 by 10.
    return Shape(addNode<ShapeNode>(*this, options,
                                    Figure{.size = {2 * options.radius, 2 * options.radius},
                                           .cornerRadius = std::numeric_limits<double>::max(),
                                           .fill = options.fill,
                                           .stroke = options.stroke}));
}

Shape Group::newPolygon(const PolygonOptions& options) const {
    return Shape(addNode<ShapeNode>(
        *this, options,
        Figure{
            .kind = Figure::Kind::polygon, .points = options.points, .fill = options.fill, .stroke = options.stroke}));
}

Shape Group::newLine(const LineOptions& options) const {
    return Shape(addNode<ShapeNode>(
        *this, options, Figure{.kind = Figure::Kind::line, .points = options.points, .stroke = options.stroke}));
}

Object Group::newEmitter(const EmitterOptions& options) const {
    return Object(addNode<EmitterNode>(*this, options));
}

Object Group::newSnapshot(const Group& source, Rect area, Point at) const {
    const auto group = nodeOf<GroupNode>(source);
    // A source without a group node or an empty area gives an empty handle, and no node is added.
    return group && !area.empty() ? Object(addNode<SnapshotNode>(*this, group, area, at)) : Object();
}

void Group::insert(const Object& child) const {
    const auto group = nodeOf<GroupNode>(*this);
    const auto own = child.node();
    // Nodes are bound to the world they were made in, so a child from another world is ignored.
    if (group && own && &own->world() == &group->world()) group->insert(own);
}

void Group::clear() const {
    // `children` returns a copy, so `remove` may change the group's own list while the loop runs.
    // Removal goes from the last child to the first.
    const std::vector<Object> all = children();
    for (auto child = all.rbegin(); child != all.rend(); ++child) child->remove();
}

int Group::childCount() const {
    const auto group = nodeOf<GroupNode>(*this);
    return group ? static_cast<int>(group->children().size()) : 0;
}

std::vector<Object> Group::children() const {
    std::vector<Object> all;
    if (const auto group = nodeOf<GroupNode>(*this)) {
        for (const auto& child : group->children()) all.emplace_back(child);
    }
    return all;
}

Object Group::find(std::string_view name) const {
    const auto group = nodeOf<GroupNode>(*this);
    if (!group) return {};
    const auto& children = group->children();
    // Searches depth first from the last child back, testing a child before its descendants: for
    // children a, b, a the third is returned. A child that is not a group is searched too, but its
    // lookup as a `GroupNode` fails and it yields nothing.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->name == name) return Object(*child);
        if (Object found = Group(*child).find(name)) return found;
    }
    return {};
}

void Group::setClip(std::optional<Rect> area) const {
    if (const auto group = nodeOf<GroupNode>(*this)) group->change([&] { group->clip = area; });
}

void Group::preload() const {
    // Just puts the node on the world's list; nothing is loaded here, and a repeated call adds
    // another entry.
    if (const auto own = node()) own->world().groupsToPreload.push_back(own);
}

void Group::keepPainted() const {
    if (const auto group = nodeOf<GroupNode>(*this)) group->world().groupsKeptPainted.push_back(group);
}

void Group::setCached(bool cached) const {
    if (const auto group = nodeOf<GroupNode>(*this)) group->setCached(cached);
}

}  // namespace tarkon::platform
