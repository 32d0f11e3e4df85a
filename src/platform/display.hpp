#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_options.hpp"
#include "platform/events.hpp"
#include "platform/geometry.hpp"
#include "platform/transition.hpp"

namespace tarkon::platform {

namespace detail {
class Node;
}

class Group;
class Stage;

/// A handle to something in the display list. Copy it and capture it by value: it owns nothing, and `const` only means
/// that it keeps naming the same object. The object lives until it or a group around it is removed; from then on, as
/// with a default handle, setters do nothing and getters give zeros.
class Object {
public:
    Object() = default;
    explicit Object(std::weak_ptr<detail::Node> node) : node_(std::move(node)) {}

    [[nodiscard]] bool exists() const;
    explicit operator bool() const { return exists(); }
    bool operator==(const Object& other) const;

    /// Ends the object with its children, listeners, timers and transitions. Safe inside its own handlers.
    void remove() const;
    [[nodiscard]] Group parent() const;
    /// Null once the object is gone.
    [[nodiscard]] Stage* stage() const;
    void toFront() const;
    void toBack() const;

    /// What `Group::find` and tests know the object by.
    [[nodiscard]] std::string name() const;
    void setName(std::string name) const;

    // Placement, in the parent's coordinates.

    [[nodiscard]] Point position() const;
    [[nodiscard]] double x() const { return position().x; }
    [[nodiscard]] double y() const { return position().y; }
    void setPosition(Point at) const;
    void setX(double x) const { setPosition({x, y()}); }
    void setY(double y) const { setPosition({x(), y}); }
    void moveBy(Point offset) const { setPosition(position() + offset); }

    /// Before scale and rotation. A group is as large as what it holds, a text as its box.
    [[nodiscard]] Size size() const;
    [[nodiscard]] double width() const { return size().width; }
    [[nodiscard]] double height() const { return size().height; }
    /// Resizes an image, a rectangle, a circle or the box of a text.
    void setSize(Size size) const;
    void setWidth(double width) const;
    void setHeight(double height) const;

    [[nodiscard]] double xScale() const;
    [[nodiscard]] double yScale() const;
    void setScale(double scale) const { setScale(scale, scale); }
    /// A negative scale mirrors.
    void setScale(double xScale, double yScale) const;

    /// In degrees, clockwise.
    [[nodiscard]] double rotation() const;
    void setRotation(double degrees) const;

    /// The box around the object in its parent's coordinates: `next.setY(title.bounds().bottom + 5)`.
    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] Rect stageBounds() const;
    [[nodiscard]] Point localToStage(Point local) const;
    [[nodiscard]] Point stageToLocal(Point onStage) const;

    // Look.

    [[nodiscard]] double alpha() const;
    void setAlpha(double alpha) const;
    [[nodiscard]] bool visible() const;
    void setVisible(bool visible) const;
    /// From 0 to 1, all grey. A group passes it on to all that it holds.
    void setDesaturation(double amount) const;
    [[nodiscard]] double desaturation() const;

    // Input. An event goes to the objects under it, topmost first and each group after its children, until one handles
    // it. What is hidden or at alpha 0 takes nothing. An object has one listener of each kind; `nullptr` removes it.

    void onTouch(Listener<TouchEvent> listener) const;
    void onTap(Listener<TapEvent> listener) const;
    void onMouse(Listener<MouseEvent> listener) const;
    /// Told when the pointer comes to where a click would reach the object, and when it leaves.
    void onHover(std::function<void(bool over)> listener) const;
    /// Hears every key, wherever the pointer is, unless a text field or an alert has the keyboard. The listener set
    /// last hears first.
    void onKey(Listener<KeyEvent> listener) const;
    /// Makes a button: `action` runs when a touch that began on the object ends on it. Takes the place of the touch and
    /// tap listeners, and lets neither through.
    void onPress(Action action) const;
    /// Swallows touches, taps and mouse events.
    void blockInput() const;
    /// Sends the rest of that touch to this object alone, wherever the finger goes.
    void takeFocus(const TouchEvent& touch) const;
    /// Lets the object take events even at alpha 0.
    void setHitTestable(bool hitTestable) const;
    /// While off, events pass the object and its children as if they were not there.
    void setInputEnabled(bool enabled) const;

    // Time. All of these end with the object, and none calls back inside the call.

    Transition to(TransitionOptions options) const;
    void cancelTransitions() const;
    Timer after(Millis delay, Action action) const;
    Timer every(Millis interval, Action action, int iterations = kForever) const;
    /// Runs once per frame, with the time since the last.
    Timer onFrame(std::function<void(Millis elapsed)> action) const;

    /// For the platform layer. Null once the object is gone.
    [[nodiscard]] std::shared_ptr<detail::Node> node() const;

private:
    std::weak_ptr<detail::Node> node_;
};

/// A picture, or one frame of a sheet, which it can play as a sprite.
class Image : public Object {
public:
    using Object::Object;

    [[nodiscard]] std::string file() const;
    /// Keeps the size.
    void setFile(std::string_view file, int frame = 1) const;
    [[nodiscard]] int frame() const;
    [[nodiscard]] int frameCount() const;
    /// Stops a playing sequence.
    void setFrame(int frame) const;
    [[nodiscard]] Color tint() const;
    void setTint(Color tint) const;
    void setMask(const std::optional<Mask>& mask) const;

    /// A sequence that ends stays on its last frame.
    void play(const Sequence& sequence, Action onComplete = {}) const;
    void stop() const;
};

/// Its size is known at once, and is the same in every window.
class Text : public Object {
public:
    using Object::Object;

    [[nodiscard]] std::string text() const;
    void setText(std::string text) const;
    [[nodiscard]] double fontSize() const;
    void setFontSize(double size) const;
    void setFont(std::string_view font) const;
    [[nodiscard]] Color color() const;
    void setColor(Color color) const;
    [[nodiscard]] int lineCount() const;
    /// The room that the lines themselves take, whatever the box.
    [[nodiscard]] Size textSize() const;
};

/// A rectangle, circle, polygon or line. A transparent fill still takes touches.
class Shape : public Object {
public:
    using Object::Object;

    [[nodiscard]] Color fill() const;
    /// Also ends a gradient.
    void setFill(Color fill) const;
    void setGradient(const Gradient& gradient) const;
    void setStroke(Stroke stroke) const;
};

/// Holds objects, the last on top, and multiplies their alpha and transform by its own. What is made in a removed
/// group is removed from the start.
class Group : public Object {
public:
    using Object::Object;

    Group newGroup(const GroupOptions& options = {}) const;
    Image newImage(const ImageOptions& options) const;
    Text newText(const TextOptions& options) const;
    Shape newRect(const RectOptions& options) const;
    Shape newCircle(const CircleOptions& options) const;
    Shape newPolygon(const PolygonOptions& options) const;
    Shape newLine(const LineOptions& options) const;
    Object newEmitter(const EmitterOptions& options) const;
    /// A still picture of how `area` of `source`, in the coordinates of `source`, looks now; centred on `at`.
    Object newSnapshot(const Group& source, Rect area, Point at = {}) const;

    /// Moves `child` here, on top, with its coordinates unchanged. Inserting it again raises it.
    void insert(const Object& child) const;
    /// Removes all that the group holds.
    void clear() const;
    [[nodiscard]] int childCount() const;
    [[nodiscard]] std::vector<Object> children() const;
    /// The topmost object of that name, at any depth.
    [[nodiscard]] Object find(std::string_view name) const;

    /// Shows, and lets touch, only what lies inside `area`, in the group's own coordinates.
    void setClip(std::optional<Rect> area) const;

    /// Keeps the group's look in chunks, so that moving, zooming and fading the group cost the same however much it
    /// holds. A change inside repaints only the chunks that it touches. Each cached group costs about one screen of
    /// memory and of blending: put neighbouring still layers into one, and keep what animates for ever outside.
    void setCached(bool cached) const;
    /// Has the pictures of all that the group holds, in view or not, read side by side from the window's next frame on.
    void preload() const;
    /// While it is hidden, keeps what it shows painted in the frames' spare time, so that showing it again waits for
    /// no painting however long it was away. For as long as the group lives.
    void keepPainted() const;
};

}  // namespace tarkon::platform
