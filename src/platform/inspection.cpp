/*
 * Reports what a stage shows and whether something lies over an object. One walk runs from the
 * root down, gathering transform, alpha and clip on the way, and lists sightings with parents
 * before their children. The test for covering instead starts from the input hits at a point and
 * compares places in the tree. Separately, a sheet file can be checked for frames that hold no
 * pixels.
 */
#include "platform/inspection.hpp"

#include "platform/display/leaves.hpp"
#include "platform/display/world.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/widgets.hpp"

namespace tarkon::platform {
namespace {

using namespace detail;

/// What takes input on more than this share of the stage is a panel or a blocker, not a button over its label.
constexpr double kLargestButton = 0.2;

// Handed down by value, so what a group adds reaches its own descendants but not its siblings.
struct Surroundings {
    Affine toStage;
    double alpha = 1;
    Rect clip;
    Object scrollView;
};

void look(const std::shared_ptr<Node>& node, Surroundings around, std::vector<Sighting>& sightings) {
    if (!node->shown()) return;
    around.toStage = around.toStage * node->toParent();
    around.alpha *= node->alpha;

    const auto* text = dynamic_cast<const TextNode*>(node.get());
    const auto* image = dynamic_cast<const ImageNode*>(node.get());
    if (image != nullptr || (text != nullptr && !text->ink().empty()) || !node->name.empty()) {
        // Text is measured by its ink, not by its box, which may be far larger. Text without ink
        // gets here only if it has a name, and then its box counts.
        const Rect bounds = around.toStage(text != nullptr && !text->ink().empty() ? text->ink() : node->box());
        sightings.push_back({.object = Object(node),
                             .name = node->name,
                             .text = text != nullptr ? text->options().text : "",
                             .file = image != nullptr ? image->picture().name : "",
                             .frame = image != nullptr ? image->frame() : 0,
                             .bounds = bounds,
                             .shown = bounds.intersection(around.clip),
                             .alpha = around.alpha,
                             .overflows = text != nullptr && text->layout().overflows,
                             .scrollView = around.scrollView});
    }
    if (const auto* group = dynamic_cast<const GroupNode*>(node.get())) {
        // Narrowed only after the group's own sighting was recorded, so the group is still judged
        // by the clip and scroll view around it. `toStage` already includes the group's own
        // transform, as its clip needs.
        if (group->clip) around.clip = around.clip.intersection(around.toStage(*group->clip));
        if (group->clip && ScrollView(node).content()) around.scrollView = Object(node);
        for (const auto& child : group->children()) look(child, around, sightings);
    }
}

bool blocks(const Node& node) {
    const Listeners& listeners = node.listeners();
    if (!listeners.touch && !listeners.tap) return false;
    // Measured on the stage, so scaling counts. On a stage of 400 by 300 the limit is 24000: a box
    // of 200 by 100 does not block, one of 200 by 150 does.
    const Size size = node.toStage()(node.box()).size();
    return listeners.blocker ||
           size.width * size.height > kLargestButton * node.world().size.width * node.world().size.height;
}

/// The place of a node in the order of drawing: its index in each group from the root down.
std::vector<std::ptrdiff_t> pathOf(const Node& node) {
    // The root has an empty path. Vectors compare element by element, so {1} comes after {0, 4},
    // and a child after its parent.
    if (node.parent() == nullptr) return {};
    std::vector<std::ptrdiff_t> path = pathOf(*node.parent());
    const auto& siblings = node.parent()->children();
    path.push_back(std::ranges::find(siblings, &node, &std::shared_ptr<Node>::get) - siblings.begin());
    return path;
}

}  // namespace

std::vector<Sighting> inspect(const Stage& stage) {
    std::vector<Sighting> sightings;
    look(stage.world().root, {.clip = stage.area()}, sightings);
    return sightings;
}

bool covered(const Object& object, Point at) {
    const auto own = object.node();
    // An object that is gone, or that has input disabled on itself or an ancestor, counts as
    // covered.
    if (!own) return true;
    for (const Node* node = own.get(); node != nullptr; node = node->parent()) {
        if (!node->inputEnabled) return true;
    }
    return std::ranges::any_of(own->world().input.hitsAt(at), [&](const auto& hit) {
        // Hits on the object's own branch do not count, nor does a small button drawn above it,
        // unless it is marked as a blocker.
        return !hit->isWithin(*own) && !own->isWithin(*hit) && pathOf(*hit) > pathOf(*own) && blocks(*hit);
    });
}

Result<std::vector<bool>> drawnFrames(const std::string& file, int columns, int rows) {
    const auto frames = detail::PackedFrames::read(file, columns, rows);
    if (!frames) return failure(frames);
    std::vector<bool> drawn;
    drawn.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int index = 0; index < columns * rows; ++index) {
        // One pixel that is not zero is enough. The result is indexed from 0, while the `frame`
        // option of an image counts from 1.
        drawn.push_back(
            std::ranges::any_of(frames->unpack(index).pixels, [](detail::Pixel pixel) { return pixel != 0; }));
    }
    return drawn;
}

}  // namespace tarkon::platform
