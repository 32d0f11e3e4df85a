#include "platform/display/world.hpp"

namespace tarkon::platform {
namespace {

using detail::Listeners;
using detail::Node;

template <class Value>
Value fieldOf(const Object& object, Value Node::*field) {
    const auto node = object.node();
    return node ? (*node).*field : Value{};
}

template <class Value>
void setPlacement(const Object& object, Value Node::*field, Value value) {
    const auto node = object.node();
    if (node && (*node).*field != value) node->change([&] { (*node).*field = value; });
}

template <class Value>
void setStyle(const Object& object, Value Node::*field, Value value) {
    const auto node = object.node();
    if (node && (*node).*field != value) node->restyle([&] { (*node).*field = value; });
}

template <class Event>
void listen(const Object& object, std::shared_ptr<Listener<Event>> Listeners::*kind, Listener<Event> listener) {
    const auto node = object.node();
    if (!node) return;
    node->editListeners().*kind = listener ? std::make_shared<Listener<Event>>(std::move(listener)) : nullptr;
}

}  // namespace

std::shared_ptr<Node> Object::node() const {
    auto held = node_.lock();
    return held && held->alive() ? held : nullptr;
}

bool Object::exists() const {
    return node() != nullptr;
}

bool Object::operator==(const Object& other) const {
    return !node_.owner_before(other.node_) && !other.node_.owner_before(node_);
}

void Object::remove() const {
    if (const auto own = node()) own->remove();
}

Group Object::parent() const {
    const auto own = node();
    return own && own->parent() != nullptr ? Group(own->parent()->weak_from_this()) : Group();
}

Stage* Object::stage() const {
    const auto own = node();
    return own ? &own->world().stage : nullptr;
}

void Object::toFront() const {
    parent().insert(*this);
}

void Object::toBack() const {
    if (const auto own = node(); own && own->parent() != nullptr) own->parent()->insert(own, /*onTop=*/false);
}

std::string Object::name() const {
    return fieldOf(*this, &Node::name);
}

void Object::setName(std::string name) const {
    if (const auto own = node()) own->name = std::move(name);
}

Point Object::position() const {
    return fieldOf(*this, &Node::position);
}

void Object::setPosition(Point at) const {
    setPlacement(*this, &Node::position, at);
}

Size Object::size() const {
    const auto own = node();
    return own ? own->box().size() : Size{};
}

void Object::setSize(Size size) const {
    setWidth(size.width);
    setHeight(size.height);
}

void Object::setWidth(double width) const {
    if (const auto own = node()) own->setWidth(width);
}

void Object::setHeight(double height) const {
    if (const auto own = node()) own->setHeight(height);
}

double Object::xScale() const {
    return fieldOf(*this, &Node::xScale);
}

double Object::yScale() const {
    return fieldOf(*this, &Node::yScale);
}

void Object::setScale(double xScale, double yScale) const {
    setPlacement(*this, &Node::xScale, xScale);
    setPlacement(*this, &Node::yScale, yScale);
}

double Object::rotation() const {
    return fieldOf(*this, &Node::rotation);
}

void Object::setRotation(double degrees) const {
    setPlacement(*this, &Node::rotation, degrees);
}

Rect Object::bounds() const {
    const auto own = node();
    return own ? own->toParent()(own->box()) : Rect{};
}

Rect Object::stageBounds() const {
    const auto own = node();
    return own ? own->toStage()(own->box()) : Rect{};
}

Point Object::localToStage(Point local) const {
    const auto own = node();
    return own ? own->toStage()(local) : Point{};
}

Point Object::stageToLocal(Point onStage) const {
    const auto own = node();
    return own ? own->toStage().inverse()(onStage) : Point{};
}

double Object::alpha() const {
    return fieldOf(*this, &Node::alpha);
}

void Object::setAlpha(double alpha) const {
    setStyle(*this, &Node::alpha, std::clamp(alpha, 0.0, 1.0));
}

bool Object::visible() const {
    return fieldOf(*this, &Node::visible);
}

void Object::setVisible(bool visible) const {
    setStyle(*this, &Node::visible, visible);
}

double Object::desaturation() const {
    return fieldOf(*this, &Node::desaturation);
}

void Object::setDesaturation(double amount) const {
    if (const auto own = node()) own->setDesaturation(amount);
}

void Object::onTouch(Listener<TouchEvent> listener) const {
    listen(*this, &Listeners::touch, std::move(listener));
}

void Object::onTap(Listener<TapEvent> listener) const {
    listen(*this, &Listeners::tap, std::move(listener));
}

void Object::onMouse(Listener<MouseEvent> listener) const {
    listen(*this, &Listeners::mouse, std::move(listener));
}

void Object::onHover(std::function<void(bool over)> listener) const {
    if (const auto own = node()) own->editListeners().hover = std::move(listener);
}

void Object::onKey(Listener<KeyEvent> listener) const {
    if (const auto own = node()) own->world().input.addKeyListener(own);
    listen(*this, &Listeners::key, std::move(listener));
}

void Object::onPress(Action action) const {
    if (!action) {
        onTouch(nullptr);
        return onTap(nullptr);
    }
    onTap([] {});
    onTouch([action = std::move(action), pressedAt = std::optional<Point>()](const TouchEvent& touch) mutable {
        if (touch.phase == TouchPhase::began) pressedAt = touch.start;
        if (touch.phase == TouchPhase::cancelled) pressedAt.reset();
        if (touch.phase == TouchPhase::ended && std::exchange(pressedAt, std::nullopt) == touch.start) action();
    });
}

void Object::blockInput() const {
    onTouch([] {});
    onTap([] {});
    onMouse([] {});
    if (const auto own = node()) own->editListeners().blocker = true;
}

void Object::takeFocus(const TouchEvent& touch) const {
    if (const auto own = node()) own->world().input.setFocus(touch.finger, own);
}

void Object::setHitTestable(bool hitTestable) const {
    if (const auto own = node()) own->hitTestable = hitTestable;
}

void Object::setInputEnabled(bool enabled) const {
    if (const auto own = node()) own->inputEnabled = enabled;
}

Transition Object::to(TransitionOptions options) const {
    const auto own = node();
    return own ? own->world().clock.startTransition(own, std::move(options)) : Transition();
}

void Object::cancelTransitions() const {
    const auto own = node();
    if (!own) return;
    detail::Clock& clock = own->world().clock;
    for (const auto& tween : clock.transitions([&](const detail::Tween& each) { return each.node == own; })) {
        clock.end(*tween);
    }
}

Timer Object::after(Millis delay, Action action) const {
    return every(delay, std::move(action), 1);
}

Timer Object::every(Millis interval, Action action, int iterations) const {
    const auto own = node();
    return own ? own->world().clock.startTimer(own, interval, iterations, std::move(action)) : Timer();
}

Timer Object::onFrame(std::function<void(Millis)> action) const {
    const auto own = node();
    return own ? own->world().clock.startFrameTimer(own, std::move(action)) : Timer();
}

}  // namespace tarkon::platform
