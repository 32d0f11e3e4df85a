/*
 * Routes touches, mouse events and keys to the nodes that listen for them. A touch opens a record
 * for its finger, and later moves and the end use it to decide who hears them: the focused node if
 * it is still living, otherwise what lies under the finger now. `deliver` offers an event to nodes
 * in order until a listener returns true. Nodes are remembered weakly and filtered through
 * `living` before use, since handlers may remove them in between.
 */
#include "platform/display/input.hpp"

namespace tarkon::platform::detail {
namespace {

template <class Kind>
std::shared_ptr<Kind> living(const std::weak_ptr<Kind>& node) {
    // A removed node may still be held by someone, so a successful lock alone does not prove that
    // it is alive.
    auto held = node.lock();
    return held && held->alive() ? held : nullptr;
}

Input::Nodes living(const std::vector<std::weak_ptr<Node>>& nodes) {
    Input::Nodes held;
    for (const auto& node : nodes) {
        if (auto alive = living(node)) held.push_back(std::move(alive));
    }
    return held;
}

template <class Event>
void deliver(const Input::Nodes& nodes, std::shared_ptr<Listener<Event>> Listeners::*kind, const Event& event) {
    for (const auto& node : nodes) {
        // The shared pointer is copied so that a listener that replaces or drops itself is not
        // destroyed while it runs. `alive` is asked at each turn because an earlier listener may
        // have removed this node.
        const auto listener = node->listeners().*kind;
        if (listener && node->alive() && (*listener)(event)) return;
    }
}

}  // namespace

Input::Nodes Input::hitsAt(Point at) const {
    Nodes hits;
    root_.collectHits(at, hits);
    return hits;
}

void Input::touch(TouchPhase phase, Point at, int finger) {
    if (phase == TouchPhase::began) return beginTouch({phase, at, at, finger});
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    const TouchEvent event{phase, at, found->second.start, finger};
    // Once lost, the tap does not come back, even if the finger returns to its start.
    if (std::hypot(at.x - event.start.x, at.y - event.start.y) > kTapSlop) found->second.mayTap = false;
    if (phase == TouchPhase::moved) return moveTouch(event, found->second);
    // The record is taken out before the listeners run, so during this last event `setFocus` no
    // longer finds the finger.
    endTouch(event, fingers_.extract(found).mapped());
}

void Input::beginTouch(const TouchEvent& event) {
    const Nodes hits = hitsAt(event.at);
    const auto tapTarget =
        std::ranges::find_if(hits, [](const auto& node) { return node->listeners().tap != nullptr; });
    Finger& finger = fingers_[event.finger] = {.start = event.at, .beganOn = {hits.begin(), hits.end()}};
    finger.hadTapTarget = tapTarget != hits.end();
    if (finger.hadTapTarget) finger.tapTarget = *tapTarget;
    if (fingers_.size() > 1) {
        // A second finger costs all fingers their tap, the new one included, and lifting one does
        // not restore it.
        for (auto& [id, each] : fingers_) each.mayTap = false;
    }
    if (const auto owner = keyboardOwner(); owner && std::ranges::find(hits, owner) == hits.end()) {
        giveKeyboardTo(nullptr);
    }
    deliver(hits, &Listeners::touch, event);
}

void Input::moveTouch(const TouchEvent& event, Finger& finger) {
    const Nodes beganOn = living(finger.beganOn);
    if (!finger.claimed) {
        const auto claimant = std::ranges::find_if(beganOn, [&](const auto& node) { return node->claimsTouch(event); });
        if (claimant != beganOn.end()) {
            finger.claimed = true;
            finger.mayTap = false;
            finger.focus = *claimant;
            // The cancellation is offered to the nodes ahead of the claimant and ends at the first
            // that takes it. The claimant gets the move itself below, as the new focus.
            deliver({beganOn.begin(), claimant}, &Listeners::touch,
                    {TouchPhase::cancelled, event.at, event.start, event.finger});
        }
    }
    const auto focus = living(finger.focus);
    deliver(focus ? Nodes{focus} : hitsAt(event.at), &Listeners::touch, event);
}

/// The tap goes to what lay under the finger before the touch ended, never to what the touch's handler put there. If
/// the touch has removed the tap's own target, what lay below that hears nothing either.
void Input::endTouch(const TouchEvent& event, const Finger& finger) const {
    const Nodes hits = hitsAt(event.at);
    const auto focus = living(finger.focus);
    deliver(focus ? Nodes{focus} : hits, &Listeners::touch, event);
    // An expired pointer looks the same whether there never was a tap target or it has been
    // removed; the flag tells the two apart.
    const bool targetGone = finger.hadTapTarget && !living(finger.tapTarget);
    if (event.phase == TouchPhase::ended && finger.mayTap && !targetGone) {
        deliver(hits, &Listeners::tap, TapEvent{event.at});
    }
}

void Input::setFocus(int finger, const std::shared_ptr<Node>& node) {
    if (const auto found = fingers_.find(finger); found != fingers_.end()) found->second.focus = node;
}

void Input::mouse(const MouseEvent& event) {
    const Nodes hits = hitsAt(event.at);
    moveHover(hits);
    deliver(hits, &Listeners::mouse, event);
}

void Input::moveHover(const Nodes& hits) {
    // A node that listens just for touches or taps also ends the search, so it shields the nodes
    // after it from hover.
    const auto reached = std::ranges::find_if(hits, [](const auto& node) {
        return node->listeners().hover || node->listeners().touch || node->listeners().tap;
    });
    const auto left = living(hovered_);
    const auto entered = reached == hits.end() ? nullptr : *reached;
    if (left == entered) return;
    hovered_ = entered;
    for (const auto& node : {left, entered}) {
        if (const auto listener = node ? node->listeners().hover : nullptr) listener(node == entered);
    }
}

void Input::key(const KeyEvent& event, bool repeat) {
    // Releases always go round, so that what a key began before a field took the keyboard can end.
    if (const auto owner = keyboardOwner(); owner && event.phase == KeyPhase::down) return owner->keyPressed(event.key);
    if (!repeat) deliver(living(keyListeners_), &Listeners::key, event);
}

void Input::addKeyListener(const std::shared_ptr<Node>& node) {
    // Adding a node again moves it to the front, so it is listed once and heard first; dead
    // entries go in the same pass.
    std::erase_if(keyListeners_, [&](const auto& each) { return !living(each) || each.lock() == node; });
    keyListeners_.insert(keyListeners_.begin(), node);
}

std::shared_ptr<KeyboardNode> Input::keyboardOwner() const {
    return living(keyboardOwner_);
}

void Input::giveKeyboardTo(const std::shared_ptr<KeyboardNode>& node) {
    const auto before = keyboardOwner();
    if (before == node) return;
    // The new owner is stored before either node is told, so `keyboardOwner` already names it
    // inside their handlers.
    keyboardOwner_ = node;
    if (before) before->keyboardChanged(false);
    if (node) node->keyboardChanged(true);
}

}  // namespace tarkon::platform::detail
