#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/render/affine.hpp"

namespace tarkon::platform::detail {

class ChunkCache;
class GroupNode;
class Painter;
struct View;
struct World;

/// Shared, so that a listener can replace or remove itself while it runs.
struct Listeners {
    std::shared_ptr<Listener<TouchEvent>> touch;
    std::shared_ptr<Listener<TapEvent>> tap;
    std::shared_ptr<Listener<MouseEvent>> mouse;
    std::shared_ptr<Listener<KeyEvent>> key;
    std::function<void(bool over)> hover;
    bool blocker = false;
};

/// What an `Object` is a handle to. Its fields are changed only inside `change` or `restyle`.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(World& world) : world_(&world) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    [[nodiscard]] bool alive() const { return world_ != nullptr; }
    /// Only while alive.
    [[nodiscard]] World& world() const { return *world_; }
    [[nodiscard]] GroupNode* parent() const { return parent_; }
    [[nodiscard]] bool shown() const { return visible && alpha > 0; }
    [[nodiscard]] bool isWithin(const Node& ancestor) const;
    void remove();

    [[nodiscard]] Affine toParent() const { return Affine::scaleTurnMove(xScale, yScale, rotation, position); }
    [[nodiscard]] Affine toStage() const;

    /// What layout sees of the node, in its own coordinates.
    [[nodiscard]] virtual Rect box() const = 0;
    /// Around all that it paints or can be touched on, in its own coordinates.
    [[nodiscard]] virtual Rect extent() const { return box(); }
    /// The extent in the parent's coordinates.
    [[nodiscard]] const Rect& reach() const;
    virtual void setWidth(double) {}
    virtual void setHeight(double) {}
    virtual void setDesaturation(double amount);

    /// `view` already holds the node's own transform and alpha.
    virtual void draw(Painter& painter, const View& view) = 0;
    /// Starts reading the files that drawing at `density` pixels to the unit will need.
    virtual void prepare(Point /*density*/) {}
    /// Adds the nodes under a point of its own coordinates, topmost first, and says whether there were any.
    virtual bool collectHits(Point at, std::vector<std::shared_ptr<Node>>& hits);
    /// Sees each move of a touch that began on the node, whoever handles it, and returns true to take it over.
    virtual bool claimsTouch(const TouchEvent&) { return false; }

    /// Makes a change that may move or resize the node.
    template <class Change>
    void change(const Change& apply) {
        damage();
        apply();
        forgetReach();
        damage();
    }
    /// Makes a change that leaves the node's extent as it is.
    template <class Change>
    void restyle(const Change& apply) {
        const bool wasShown = shown();
        damage();
        apply();
        if (!wasShown) damage();
    }

    [[nodiscard]] const Listeners& listeners() const;
    Listeners& editListeners();

    Point position;
    Point anchor = anchor::kCenter;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;
    double desaturation = 0;
    bool visible = true;
    bool hitTestable = false;
    bool inputEnabled = true;
    std::string name;

protected:
    [[nodiscard]] virtual bool contains(Point at) const { return box().contains(at); }
    [[nodiscard]] Rect anchored(Size size) const;
    virtual void die() { world_ = nullptr; }

private:
    friend class GroupNode;

    /// Asks for a frame, and for fresh chunks wherever the node now lies in a cached group.
    void damage() const;
    void forgetReach();

    World* world_;
    GroupNode* parent_ = nullptr;
    std::unique_ptr<Listeners> listeners_;
    mutable std::optional<Rect> reach_;
};

class GroupNode : public Node {
public:
    explicit GroupNode(World& world);
    ~GroupNode() override;

    [[nodiscard]] const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Takes `child` from wherever it is.
    void insert(const std::shared_ptr<Node>& child, bool onTop = true);
    void setCached(bool cached);

    [[nodiscard]] Rect box() const override;
    [[nodiscard]] Rect extent() const override;
    void setDesaturation(double amount) override;
    void draw(Painter& painter, const View& view) override;
    void drawChildren(Painter& painter, const View& view);
    void prepare(Point density) override;
    bool collectHits(Point at, std::vector<std::shared_ptr<Node>>& hits) override;

    std::optional<Rect> clip;

protected:
    void die() override;

private:
    friend class Node;

    void release(Node& child);
    void measureChildren() const;

    std::vector<std::shared_ptr<Node>> children_;
    std::unique_ptr<ChunkCache> cache_;
    mutable std::optional<Rect> childrenReach_;
    /// Around each run of `kRunLength` children. Neighbours in the list are mostly neighbours on the screen, so whole
    /// runs can be passed over.
    mutable std::vector<Rect> runReach_;
};

/// The live node behind a handle, if it is of that kind.
template <class Kind>
std::shared_ptr<Kind> nodeOf(const Object& object) {
    return std::dynamic_pointer_cast<Kind>(object.node());
}

/// Makes a node on top of `parent`, unless that is gone.
template <class Kind, class... Args>
std::shared_ptr<Kind> addNode(const Group& parent, const Args&... args) {
    const auto group = nodeOf<GroupNode>(parent);
    if (!group) return nullptr;
    auto node = std::make_shared<Kind>(group->world(), args...);
    group->insert(node);
    return node;
}

/// Takes over the options that most tables have.
template <class Options>
void place(Node& node, const Options& options) {
    node.position = options.at;
    node.name = options.name;
    if constexpr (requires { options.alpha; }) node.alpha = std::clamp(options.alpha, 0.0, 1.0);
    if constexpr (requires { options.anchor; }) node.anchor = options.anchor;
}

}  // namespace tarkon::platform::detail
