/*
 * Passes the stage's public calls on to one World, which holds the display list, clock, input,
 * pictures and fonts. The content area is worked out once, from the first pixel size; resize
 * changes the pixel size alone, and toPixels relates the two afresh at each call. Touch and mouse
 * take stage coordinates, which pixelToStage derives from pixels.
 */
#include "platform/stage.hpp"

#include "base/files.hpp"
#include "platform/display/painter.hpp"
#include "platform/display/world.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/scene.hpp"

namespace tarkon::platform {
namespace detail {

World::World(Stage& owner, const StageOptions& options, const std::string& resourceFolder)
    : stage(owner),
      size(contentAreaFor(options.pixels)),
      pixels(options.pixels),
      pictures(resourceFolder, problems),
      fonts(resourceFolder + "/fonts", options.defaultFont, problems),
      clock(1000 / options.frameRate),
      root(std::make_shared<GroupNode>(*this)),
      input(*root) {}

// Runs before the members are destroyed, so what ends here still finds the clock, input and fonts
// alive.
World::~World() {
    root->remove();
    clock.clear();
}

// The smaller ratio makes the whole content area fit: 568 x 320 on 1920 x 1080 gives min(3.380,
// 3.375) = 3.375, a width of 1917 pixels and a left bar of 1.5 before snapping.
Affine World::toPixels() const {
    const double scale = std::min(pixels.width / size.width, pixels.height / size.height);
    return Affine::scaleThenMove(
        scale, scale, {snap((pixels.width - size.width * scale) / 2), snap((pixels.height - size.height * scale) / 2)});
}

}  // namespace detail

namespace {

std::vector<std::shared_ptr<detail::Tween>> tagged(const detail::Clock& clock, std::string_view tag) {
    return clock.transitions([tag](const detail::Tween& tween) { return tween.options.tag == tag; });
}

}  // namespace

Size contentAreaFor(PixelSize display) {
    constexpr int kLeastWidth = 480;
    constexpr int kLeastHeight = 320;
    // The least value of 1 keeps the divisions below from dividing by zero. They drop fractions:
    // 1920 x 1080 gives 320 * 1920 / 1080 = 568, and the height stays 320 because 480 * 1080 /
    // 1920 is 270.
    const int longSide = std::max({display.width, display.height, 1});
    const int shortSide = std::max(std::min(display.width, display.height), 1);
    return {std::max(kLeastWidth, kLeastHeight * longSide / shortSide),
            std::max(kLeastHeight, kLeastWidth * shortSide / longSide)};
}

Stage::Stage(const StageOptions& options)
    : world_(std::make_unique<detail::World>(
          *this, options, options.resourceFolder.empty() ? files::resourceFolder().string() : options.resourceFolder)) {
    const Group root(world_->root);
    // Order here is depth: a group made later lies higher, so alerts in system_ cover top_, which
    // covers the scenes.
    scenes_ = std::make_unique<SceneManager>(*this, root.newGroup());
    top_ = root.newGroup();
    system_ = root.newGroup();
}

Stage::~Stage() {
    scenes_->clear();
}

Size Stage::size() const {
    return world_->size;
}

void Stage::closeKeyboard() {
    world_->input.giveKeyboardTo(nullptr);
}

Size Stage::pictureSize(std::string_view file) const {
    return world_->pictures.find(file).frameSize;
}

void Stage::preload(std::string_view file, Size size) {
    world_->preloads[&world_->pictures.find(file)] = size;
    world_->changed = true;
}

Size Stage::measure(const TextOptions& text) const {
    return layOut(world_->fonts, text).box;
}

std::size_t Stage::textureMemory() const {
    return world_->bitmaps.bytes();
}

// Rounds the scaled pitch to whole pixels, at least one, and turns that back into a scale. At
// 3.375 pixels to a unit a pitch of 32 is 108 pixels; scale 0.3 would make it 32.4, so 32 / 108 =
// 0.296 is returned.
Point Stage::scaleOnPixels(double scale, Size pitch) const {
    const Size pixels = pitch * world_->toPixels().a;
    const auto nearest = [scale](double length) { return std::max(std::round(length * scale), 1.0) / length; };
    return {nearest(pixels.width), nearest(pixels.height)};
}

Millis Stage::now() const {
    return world_->clock.now();
}

Scheduler& Stage::scheduler() const {
    return world_->clock.scheduler();
}

void Stage::cancelTransitions(std::string_view tag) {
    // The list is a separate vector that shares ownership, so ending tweens does not upset the
    // loop.
    for (const auto& tween : tagged(world_->clock, tag)) world_->clock.end(*tween);
}

void Stage::advance(Millis elapsed) {
    world_->clock.advance(elapsed);
}

// Later phases pass even from the bars, so a touch that began inside still gets its moves and its
// end.
void Stage::touch(TouchPhase phase, Point at, int finger) {
    // A blocker that just fits the content area must not be got round through the bars beside it.
    if (phase != TouchPhase::began || area().contains(at)) world_->input.touch(phase, at, finger);
}

void Stage::mouse(const MouseEvent& event) {
    // A pointer over the bars is pulled to the nearest edge, not dropped: with a width of 568, x =
    // 600 becomes 567.99.
    constexpr double kJustInside = 0.01;
    const Point at{std::clamp(event.at.x, 0.0, width() - kJustInside),
                   std::clamp(event.at.y, 0.0, height() - kJustInside)};
    world_->input.mouse({at, event.scroll, event.leaves});
}

void Stage::key(const KeyEvent& event, bool repeat) {
    world_->input.key(event, repeat);
}

void Stage::type(std::string_view text) {
    if (const auto owner = world_->input.keyboardOwner()) owner->typed(text);
}

void Stage::resize(PixelSize pixels) {
    // A size of zero would make the scale zero, which pixelToStage could not invert.
    if (pixels == world_->pixels || pixels.width <= 0 || pixels.height <= 0) return;
    world_->pixels = pixels;
    world_->changed = true;
}

PixelSize Stage::pixels() const {
    return world_->pixels;
}

Point Stage::pixelToStage(Point pixel) const {
    return world_->toPixels().inverse()(pixel);
}

Screenshot Stage::capture() {
    detail::Bitmap bitmap(pixels());
    composite(drawStage(*world_, detail::Quality::exact), detail::Canvas::of(bitmap), detail::kOpaqueBlack);
    return {bitmap.size, std::move(bitmap.pixels)};
}

const std::vector<std::string>& Stage::problems() const {
    return world_->problems.all();
}

}  // namespace tarkon::platform
