#include "platform/display/node.hpp"

#include <algorithm>

#include "platform/display/chunk_cache.hpp"
#include "platform/display/painter.hpp"
#include "platform/display/world.hpp"

namespace tarkon::platform::detail {
namespace {

constexpr std::size_t kRunLength = 16;

}  // namespace

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isWithin(ancestor));
}

void Node::remove() {
    const auto keptAlive = shared_from_this();
    if (parent_ != nullptr) parent_->release(*this);
    die();
}

Affine Node::toStage() const {
    return parent_ != nullptr ? parent_->toStage() * toParent() : toParent();
}

const Rect& Node::reach() const {
    if (!reach_) {
        const Rect own = extent();
        reach_ = own.empty() ? Rect{} : toParent()(own);
    }
    return *reach_;
}

void Node::setDesaturation(double amount) {
    restyle([&] { desaturation = amount; });
}

bool Node::collectHits(Point at, std::vector<std::shared_ptr<Node>>& hits) {
    if (!contains(at)) return false;
    hits.push_back(shared_from_this());
    return true;
}

const Listeners& Node::listeners() const {
    static const Listeners kNone;
    return listeners_ ? *listeners_ : kNone;
}

Listeners& Node::editListeners() {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

Rect Node::anchored(Size size) const {
    return {-anchor.x * size.width, -anchor.y * size.height, (1 - anchor.x) * size.width, (1 - anchor.y) * size.height};
}

void Node::damage() const {
    if (!alive() || !shown()) return;
    Affine toGroup;
    for (const GroupNode* group = parent_; group != nullptr; group = group->parent_) {
        if (group->cache_ && !group->cache_->empty()) group->cache_->invalidate(toGroup(reach()));
        if (!group->shown()) return;
        toGroup = group->toParent() * toGroup;
    }
    world_->changed = true;
}

void Node::forgetReach() {
    reach_.reset();
    for (GroupNode* group = parent_; group != nullptr; group = group->parent_) {
        group->childrenReach_.reset();
        group->reach_.reset();
    }
}

GroupNode::GroupNode(World& world) : Node(world) {}

GroupNode::~GroupNode() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void GroupNode::insert(const std::shared_ptr<Node>& child, bool onTop) {
    if (isWithin(*child)) return;
    if (child->parent_ != nullptr) child->parent_->release(*child);
    children_.insert(onTop ? children_.end() : children_.begin(), child);
    child->parent_ = this;
    child->forgetReach();
    child->damage();
}

void GroupNode::release(Node& child) {
    child.damage();
    child.forgetReach();
    child.parent_ = nullptr;
    const auto found = std::ranges::find(children_.rbegin(), children_.rend(), &child, &std::shared_ptr<Node>::get);
    children_.erase(found.base() - 1);
}

void GroupNode::die() {
    Node::die();
    cache_.reset();
    for (const auto& child : children_) child->die();
}

void GroupNode::setCached(bool cached) {
    if (cached != (cache_ != nullptr)) restyle([&] { cache_ = cached ? std::make_unique<ChunkCache>() : nullptr; });
}

Rect GroupNode::box() const {
    if (clip) return *clip;
    Rect all;
    for (const auto& child : children_) all = all.united(child->toParent()(child->box()));
    return all;
}

void GroupNode::measureChildren() const {
    if (childrenReach_) return;
    runReach_.assign((children_.size() + kRunLength - 1) / kRunLength, {});
    for (std::size_t index = 0; index < children_.size(); ++index) {
        Rect& run = runReach_[index / kRunLength];
        run = run.united(children_[index]->reach());
    }
    childrenReach_.emplace();
    for (const Rect& run : runReach_) childrenReach_ = childrenReach_->united(run);
}

Rect GroupNode::extent() const {
    measureChildren();
    return clip ? childrenReach_->intersection(*clip) : *childrenReach_;
}

void GroupNode::setDesaturation(double amount) {
    desaturation = amount;
    for (const auto& child : children_) child->setDesaturation(amount);
}

void GroupNode::draw(Painter& painter, const View& view) {
    View inner = view;
    // On whole pixels, so that the children of a moving group keep their distances exactly.
    inner.transform.tx = snap(view.transform.tx);
    inner.transform.ty = snap(view.transform.ty);
    if (clip) inner.clip = inner.clip.intersection(PixelRect::snapped(inner.transform(*clip)));
    if (inner.clip.empty()) return;

    const Affine& transform = inner.transform;
    if (cache_ && painter.usesChunks() && transform.upright() && transform.a > 0 && transform.d > 0) {
        cache_->draw(*this, painter, inner);
    } else {
        drawChildren(painter, inner);
    }
}

void GroupNode::drawChildren(Painter& painter, const View& view) {
    measureChildren();
    const Rect inView = view.transform.inverse()(view.clip.rect().grown(kSnapMargin));
    for (std::size_t run = 0; run < runReach_.size(); ++run) {
        if (!runReach_[run].overlaps(inView)) continue;
        for (std::size_t index = run * kRunLength; index < std::min((run + 1) * kRunLength, children_.size());
             ++index) {
            Node& child = *children_[index];
            if (!child.shown() || !child.reach().overlaps(inView)) continue;
            const View own{view.transform * child.toParent(), view.alpha * child.alpha, view.clip};
            if (own.transform.invertible()) child.draw(painter, own);
        }
    }
}

void GroupNode::prepare(Point density) {
    for (const auto& child : children_) {
        child->prepare({density.x * std::abs(child->xScale), density.y * std::abs(child->yScale)});
    }
}

bool GroupNode::collectHits(Point at, std::vector<std::shared_ptr<Node>>& hits) {
    if (clip && !clip->contains(at)) return false;
    bool any = false;
    for (auto next = children_.rbegin(); next != children_.rend(); ++next) {
        const auto& child = *next;
        const bool takesInput = child->inputEnabled && child->visible && (child->alpha > 0 || child->hitTestable);
        if (takesInput && child->reach().contains(at)) any |= child->collectHits(child->toParent().inverse()(at), hits);
    }
    if (any) hits.push_back(shared_from_this());
    return any;
}

}  // namespace tarkon::platform::detail
