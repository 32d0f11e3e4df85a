/*
 * Ties display objects and the screen's blocker to the life of a scene. Adopted objects are
 * removed in `destroy`; an overlay dims the blocker of the screen below before it shows and
 * releases it before it hides.
 */
#include "game/app/screen.hpp"

#include "game/ui/waiting.hpp"

namespace tarkon {

void GameScene::adopt(const Object& object) {
    // Drops handles that have become empty, so the list does not keep growing in a long-lived
    // scene.
    std::erase_if(adopted_, [](const Object& each) { return !each; });
    adopted_.push_back(object);
}

void GameScene::destroy() {
    for (const Object& each : adopted_) each.remove();
}

const BlockContext& ScreenBase::blockContext() {
    // Made at the first request and kept for later ones.
    if (!blockContext_) blockContext_ = BlockContext(UI::createBlockContext(view().parent()));
    return blockContext_;
}

void OverlayBase::close(platform::Effect effect, Millis time) const {
    // Does nothing once another overlay is the open one, so a late call cannot hide its successor.
    if (scenes().overlay() == this) scenes().hideOverlay(effect, time);
}

void OverlayBase::show(platform::Phase phase) {
    if (phase == platform::Phase::will && dimsScreen()) below().blockContext().dim();
}

void OverlayBase::hide(platform::Phase phase) {
    if (phase == platform::Phase::will) {
        if (dimsScreen()) below().blockContext().release();
        below().refreshCounters();
    }
    onHide(phase);
}

}  // namespace tarkon
