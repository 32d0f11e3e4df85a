#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/display/clock.hpp"
#include "platform/display/input.hpp"
#include "platform/display/node.hpp"
#include "platform/render/bitmap_cache.hpp"
#include "platform/render/fonts.hpp"
#include "platform/render/pictures.hpp"
#include "platform/stage.hpp"

namespace tarkon::platform::detail {

/// All that the nodes of one stage share.
struct World {
    World(Stage& owner, const StageOptions& options, const std::string& resourceFolder);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// From the content area to the window's pixels.
    [[nodiscard]] Affine toPixels() const;

    Stage& stage;
    const Size size;
    PixelSize pixels;
    /// Whether the next frame may differ from the last.
    bool changed = true;
    int snapshotsTaken = 0;
    std::map<Picture*, Size> preloads;
    std::vector<std::weak_ptr<Node>> groupsToPreload;
    std::vector<std::weak_ptr<GroupNode>> groupsKeptPainted;

    Problems problems;
    Pictures pictures;
    Fonts fonts;
    BitmapCache bitmaps;
    Clock clock;
    std::shared_ptr<GroupNode> root;
    Input input;
};

}  // namespace tarkon::platform::detail
