#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/node.hpp"

namespace tarkon::platform::detail {

/// How far a finger may wander, in content units, before its touch is a drag rather than a tap.
inline constexpr double kTapSlop = 6;

/// A group that can have the keyboard to itself.
class KeyboardNode : public GroupNode {
public:
    using GroupNode::GroupNode;

    virtual void keyboardChanged(bool owned) = 0;
    virtual void keyPressed(std::string_view key) = 0;
    virtual void typed(std::string_view text) = 0;
};

/// Brings events to the nodes that they concern.
class Input {
public:
    using Nodes = std::vector<std::shared_ptr<Node>>;

    explicit Input(GroupNode& root) : root_(root) {}

    /// Topmost first, and each group after its children.
    [[nodiscard]] Nodes hitsAt(Point at) const;

    void touch(TouchPhase phase, Point at, int finger);
    void setFocus(int finger, const std::shared_ptr<Node>& node);
    void mouse(const MouseEvent& event);

    void key(const KeyEvent& event, bool repeat);
    void addKeyListener(const std::shared_ptr<Node>& node);
    /// Null when no text field has the keyboard.
    [[nodiscard]] std::shared_ptr<KeyboardNode> keyboardOwner() const;
    void giveKeyboardTo(const std::shared_ptr<KeyboardNode>& node);

private:
    struct Finger {
        Point start;
        std::vector<std::weak_ptr<Node>> beganOn;
        std::weak_ptr<Node> tapTarget;  ///< What would have heard a tap first when the touch began.
        bool hadTapTarget = false;
        std::weak_ptr<Node> focus;
        bool mayTap = true;
        bool claimed = false;
    };

    void beginTouch(const TouchEvent& event);
    void moveTouch(const TouchEvent& event, Finger& finger);
    void endTouch(const TouchEvent& event, const Finger& finger) const;
    void moveHover(const Nodes& hits);

    GroupNode& root_;
    std::map<int, Finger> fingers_;
    std::vector<std::weak_ptr<Node>> keyListeners_;
    std::weak_ptr<KeyboardNode> keyboardOwner_;
    std::weak_ptr<Node> hovered_;
};

}  // namespace tarkon::platform::detail
