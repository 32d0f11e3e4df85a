/*
 * Runs the change from one screen to another, and the opening and closing of a single overlay.
 * Calls from outside put a Change into changes_, and request runs these one after another, so a
 * hook that asks for another scene does not interrupt the change in progress. A scene passes
 * through make, create, show, hide and retire, while the effects move its frame_. overlayClosing_
 * spans the time from the first hide of an overlay until it is retired.
 */
#include "platform/scene.hpp"

#include "platform/display/world.hpp"

namespace tarkon::platform {
namespace {

/// How an overlay stands at the far end of an effect: where it comes from, or goes to.
struct Pose {
    double shift = 0;  ///< To the right, in widths of the stage.
    double scale = 1;
    double alpha = 1;
};

// One pose serves both directions, opening from here to rest and closing from rest to here, so a
// scale of 0.8 grows in and shrinks out.
Pose farPose(Effect effect) {
    switch (effect) {
        case Effect::fade: return {.alpha = 0};
        case Effect::fromRight:
        case Effect::slideRight: return {.shift = 1};
        case Effect::zoomOutInFade: return {.scale = 0.8, .alpha = 0};
        case Effect::zoomInOutFade: return {.scale = 1.2, .alpha = 0};
        case Effect::none: break;
    }
    return {};
}

/// Scales about the middle of the stage.
Point positionFor(const Stage& stage, const Pose& pose) {
    // A group scales about its origin, so it is shifted to hold the middle still: on a stage 480
    // wide, scale 0.8 gives x = 48, and 48 + 0.8 * 240 = 240.
    return stage.center() * (1 - pose.scale) + Point{pose.shift * stage.width(), 0};
}

void moveTo(const Group& frame, const Pose& pose, Millis time, Action onComplete) {
    const Point at = positionFor(*frame.stage(), pose);
    frame.cancelTransitions();
    frame.to({.time = time,
              .x = at.x,
              .y = at.y,
              .scale = pose.scale,
              .alpha = pose.alpha,
              .easing = Easing::outQuad,
              .onComplete = std::move(onComplete)});
}

}  // namespace

SceneManager& Scene::scenes() const {
    return stage_->scenes();
}

SceneManager::SceneManager(Stage& stage, Group layer) : stage_(stage), layer_(std::move(layer)) {}

SceneManager::~SceneManager() = default;

void SceneManager::define(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

void SceneManager::gotoScene(std::string name, std::any params) {
    if (!known(name)) return;
    request({.run = [this, name = std::move(name), params = std::move(params)]() mutable {
        enterScreen(name, std::move(params));
    }});
}

void SceneManager::showOverlay(std::string name, OverlayOptions options) {
    if (!known(name)) return;
    request({.ofOverlay = true, .run = [this, name = std::move(name), options = std::move(options)]() mutable {
                 openOverlay(name, std::move(options));
             }});
}

void SceneManager::hideOverlay(Effect effect, Millis time) {
    // Asked for by an overlay that is being replaced, it must not hit its successor.
    if (overlayClosing_) return;
    request({.ofOverlay = true, .run = [this, effect, time] { beginClosingOverlay(effect, time); }});
}

void SceneManager::clear() {
    request({.run = [this] {
        leaveScreen();
        changes_.clear();
    }});
    retired_.clear();
}

bool SceneManager::known(const std::string& name) const {
    if (!defined(name)) stage_.world().problems.report("Missing scene: " + name);
    return defined(name);
}

void SceneManager::request(Change change) {
    changes_.push_back(std::move(change));
    // A call from within a running change only queues; the loop further up the stack gets to it.
    if (changing_) return;
    changing_ = true;
    while (!changes_.empty()) {
        // Taken out of the queue before it runs, since run may add to the queue or clear it.
        const Change next = std::move(changes_.front());
        changes_.pop_front();
        next.run();
    }
    changing_ = false;
}

std::unique_ptr<Scene> SceneManager::make(const std::string& name, std::any params) {
    stage_.closeKeyboard();
    // The factory takes no arguments, so a scene has its params, stage and groups from create on,
    // but not in its constructor.
    std::unique_ptr<Scene> scene = factories_.at(name)();
    scene->name_ = name;
    scene->params_ = std::move(params);
    scene->stage_ = &stage_;
    scene->frame_ = layer_.newGroup();
    scene->view_ = scene->frame_.newGroup();
    return scene;
}

void SceneManager::enterScreen(const std::string& name, std::any params) {
    leaveScreen();
    stage_.world().bitmaps.beginScreen();
    screen_ = make(name, std::move(params));
    screen_->create();
    screen_->show(Phase::will);
    screen_->show(Phase::did);
}

void SceneManager::leaveScreen() {
    // While a change runs, hooks can only append, so what lies from this index on was asked for in
    // leaving. With 2 waiting, a showOverlay and a gotoScene land at 2 and 3; the first is dropped
    // and the second kept.
    const auto askedBefore = std::ssize(changes_);
    closeOverlay();
    if (screen_) {
        screen_->hide(Phase::will);
        screen_->hide(Phase::did);
        retire(screen_);
    }
    // An overlay that was asked for in leaving was meant for the screen that is gone.
    changes_.erase(std::remove_if(changes_.begin() + askedBefore, changes_.end(),
                                  [](const Change& change) { return change.ofOverlay; }),
                   changes_.end());
}

void SceneManager::openOverlay(const std::string& name, OverlayOptions options) {
    closeOverlay();
    if (options.modal) {
        shield_ = layer_.newRect({.at = stage_.center(), .size = stage_.size() * 2, .fill = kTransparent});
        shield_.blockInput();
    }
    overlay_ = make(name, std::move(options.params));
    overlay_->parent_ = screen_.get();
    overlay_->create();
    overlay_->show(Phase::will);
    if (options.effect == Effect::none || options.time <= 0) return overlay_->show(Phase::did);

    const Group frame = overlay_->frame_;
    const Pose from = farPose(options.effect);
    frame.setPosition(positionFor(stage_, from));
    frame.setScale(from.scale);
    frame.setAlpha(from.alpha);
    // The second click of a double click must not land on what is still flying in.
    frame.setInputEnabled(false);
    moveTo(frame, {}, options.time, [this, frame] {
        frame.setInputEnabled(true);
        request({.ofOverlay = true, .run = [this] { overlay_->show(Phase::did); }});
    });
}

void SceneManager::beginClosingOverlay(Effect effect, Millis time) {
    if (!overlay_ || overlayClosing_) return;
    if (effect == Effect::none || time <= 0) return closeOverlay();
    // Set before the hook runs, so a hideOverlay called in it is ignored. overlay_ and shield_
    // stay until the movement is over.
    overlayClosing_ = true;
    stage_.closeKeyboard();
    overlay_->frame_.setInputEnabled(false);
    overlay_->hide(Phase::will);
    moveTo(overlay_->frame_, farPose(effect), time,
           [this] { request({.ofOverlay = true, .run = [this] { closeOverlay(); }}); });
}

void SceneManager::closeOverlay() {
    if (!overlay_) return;
    // The exchange tells whether beginClosingOverlay has already sent Phase::will, so that it goes
    // out once.
    if (!std::exchange(overlayClosing_, true)) overlay_->hide(Phase::will);
    shield_.remove();
    overlay_->hide(Phase::did);
    retire(overlay_);
    overlayClosing_ = false;
}

void SceneManager::retire(std::unique_ptr<Scene>& scene) {
    scene->destroy();
    scene->lifetime_.reset();
    scene->frame_.remove();
    // The move leaves screen_ or overlay_ null, which is how the other methods see that no scene
    // is there.
    retired_.push_back(std::move(scene));
    // Deletion waits for a timer, as the scene's own code may have asked for the change and still
    // be running. The list is emptied before the destructors run, so a scene retired by one of
    // them goes into a fresh list.
    layer_.after(0, [this] { const auto deleted = std::exchange(retired_, {}); });
}

}  // namespace tarkon::platform
