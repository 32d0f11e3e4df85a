/*
 * Draws the graph of a campaign in a view that scrolls sideways and opens a dialog for a pressed
 * node. NodeMap settles and lays out its own copy of the data, then draw() gives each enabled node
 * a line, a figure and the marks and listener its status calls for. When a node has just been
 * done, timers complete it and open its successors a second later. Timers and listeners refer to
 * the same nodes, so a status changed by a timer shows in the next dialog. They also own the map,
 * which must therefore be held by a shared pointer before it draws.
 */
#include "game/screens/campaign/node_map.hpp"

#include <algorithm>
#include <memory>

#include "game/app/screen.hpp"
#include "game/screens/campaign/node_figure.hpp"
#include "game/screens/campaign/rewards.hpp"
#include "game/ui/buttons.hpp"
#include "platform/widgets.hpp"
#include "profile/node_graph.hpp"
#include "profile/offers.hpp"

namespace tarkon::eventgameHelper {
namespace {

constexpr double kGraphHeight = 320;  ///< The screen that graphs are drawn for; a higher one centres them.
constexpr double kTop = 30;
constexpr double kSideMargin = 5;
constexpr double kStartingReserve = 300;
constexpr double kDialogReserve = 380;  ///< So far from the right edge, a node stays clear of its dialog.
constexpr Millis kAnimationDelay = 1000;

constexpr UI::Stroke kOpenLine{2, theme::kBrass};
constexpr UI::Stroke kClosedLine{2, theme::kFaintText.withAlpha(0.55)};

using TextSource = NodeTexts (*)(const TextTable&, const GameEventNode&);

bool showsOfferWhileLocked(const GameEventNode& node) {
    return node.rewardModi == RewardModi::offer || node.rewardModi == RewardModi::shopOffer ||
           node.rewardModi == RewardModi::resetCommercialOffer;
}

/// The listeners and timers of the drawing keep this alive.
class NodeMap : public std::enable_shared_from_this<NodeMap> {
public:
    NodeMap(GameScene& scene, GameEventData data, OnOfferTaken onOfferTaken)
        : scene_(scene), app_(scene.app), data_(std::move(data)), onOfferTaken_(std::move(onOfferTaken)) {
        settleNodes(data_);
        layOutNodes(table_, kGraphHeight);
    }

    void draw(const Group& container) {
        const Rect area{0, kTop, app_.stage.width(), app_.stage.height()};
        const platform::ScrollView view = platform::newScrollView(
            container,
            {.at = area.center(), .size = area.size(), .axis = platform::ScrollAxis::horizontal, .name = "nodeMap"});
        const Group graph = view.content().newGroup({.at = {0, (app_.stage.height() - kGraphHeight) / 2}});
        // Created from bottom to top, which fixes what covers what. The dialog layer belongs to
        // the container instead, above the view, and so doesn't scroll with the graph.
        layers_ = {graph.newGroup(), graph.newGroup(), graph.newGroup(), graph.newGroup()};
        dialogLayer_ = container.newGroup();

        for (GameEventNode& node : table_.node) {
            if (node.status != NodeStatus::disabled) drawNode(node);
        }
        // Measured only now that the nodes are drawn. A picture reaching 12 past the left edge
        // moves the graph to 5 + 12 = 17, and the scroll length below includes that shift.
        graph.setX(kSideMargin + std::max(0.0, -graph.bounds().left));
        view.setScrollLength(graph.x() + scrollWidth());
        if (const GameEventNode* front = frontNode()) {
            // Puts the front node 380 from the right edge: with the graph at 5, the node at 600
            // and a width of 568, the offset is 417 and the node appears at 188. Near either end
            // the clamp wins.
            view.scrollTo(
                std::clamp(graph.x() + front->x.value_or(0) + kDialogReserve - area.width(), 0.0, view.maxOffset()));
        }
        if (data_.highlight) celebrate(app_, container, *data_.highlight, table_.config.eventName);
    }

private:
    [[nodiscard]] bool allOpen() const { return app_.settings.DEBUG == DebugLevel::on; }

    // Leaves room for a dialog beside the rightmost node. If that still fits the stage, the width
    // is the stage plus 300, so there is always something to scroll.
    [[nodiscard]] double scrollWidth() const {
        double width = 0;
        for (const GameEventNode& node : table_.node) {
            if (node.id > 1 && node.status != NodeStatus::disabled) {
                width = std::max(width, node.x.value_or(0) + kDialogReserve);
            }
        }
        return width > app_.stage.width() ? width : app_.stage.width() + kStartingReserve;
    }

    /// Where the player is: at the node just done, else at the first map that waits for him.
    [[nodiscard]] const GameEventNode* frontNode() const {
        // Without a node just done, the lookup is for id 0; if that finds nothing, the search
        // below decides. A null result leaves the view at its start.
        if (const GameEventNode* done = table_.find(table_.nodeDone.value_or(0))) return done;
        const auto waiting = std::ranges::find_if(table_.node, [](const GameEventNode& node) {
            return !node.map.empty() && node.status == NodeStatus::visible;
        });
        return waiting != table_.node.end() ? &*waiting : nullptr;
    }

    void drawNode(GameEventNode& node) {
        // Has to come before the line and the figure, which both take their look from the status.
        if (allOpen() && node.status == NodeStatus::locked) node.status = NodeStatus::visible;
        const Shape line = createNodeLine(node);
        NodeFigure figure(layers_, table_.config, node);
        if (allOpen() || node.status == NodeStatus::visible) {
            drawOpen(node, figure);
        } else if (node.status == NodeStatus::done) {
            drawDone(node, figure);
        } else {
            drawLocked(node, figure);
        }
        if (allOpen()) figure.showId();
        if (node.extraReward) figure.showExtraReward(app_, *node.extraReward);

        // The timers copy the figure, so they are set after the lock and the middle reward exist;
        // an earlier copy would have nothing to animate for them.
        if (!table_.nodeDone) return;
        if (node.id == table_.nodeDone) {
            figure.picture().after(kAnimationDelay,
                                   [self = shared_from_this(), &node, figure] { self->complete(node, figure); });
        } else if (node.oldNode == table_.nodeDone && node.status != NodeStatus::done) {
            figure.picture().after(kAnimationDelay, [self = shared_from_this(), &node, figure, line] {
                // A listener set while the node was locked refers to this same node, so from here
                // on its dialog is no longer locked.
                node.status = NodeStatus::visible;
                line.setStroke(kOpenLine);
                figure.animateOpening();
            });
        }
    }

    // A node without a known predecessor gets an empty shape and no line.
    Shape createNodeLine(const GameEventNode& node) const {
        const GameEventNode* from = table_.find(node.oldNode.value_or(0));
        if (from == nullptr) return {};
        return UI::createLine(layers_.lines, {from->x.value_or(0), from->y.value_or(0)},
                              {node.x.value_or(0), node.y.value_or(0)},
                              node.status == NodeStatus::locked ? kClosedLine : kOpenLine);
    }

    void drawOpen(const GameEventNode& node, const NodeFigure& figure) {
        if (!node.map.empty()) {
            // A map whose year is still ahead shows only that year, with two decimals, and gets
            // neither size nor listener. This relies on hasReachedYear() failing only for a node
            // that has a year.
            if (!hasReachedYear(app_.playerData.basic, node))
                return figure.showLabel(fmt::format("{:.2f}", *node.year));
            figure.enlarge();
            listen(node, figure, mapTexts);
        } else if (node.rewardModi) {
            figure.enlarge();
            if (node.rewardModi == RewardModi::info) figure.widen();
            figure.showCounter();
            listen(node, figure, eventTexts);
        }
    }

    void drawDone(const GameEventNode& node, const NodeFigure& figure) {
        figure.grey();
        if (node.isCampaignMap()) listen(node, figure, resultTexts);
        // The node just done keeps its open size and gets no marks yet, because complete() adds
        // them with the animation.
        if (node.id == table_.nodeDone) return figure.enlarge();
        if (isRetakeable(node)) {
            figure.enlarge();
            figure.showReload();
            figure.showCounter();
            listen(node, figure, eventTexts);
        } else {
            figure.showCheck();
            if (node.isCampaignMap()) figure.showStars();
        }
    }

    // A locked map can always be looked into, but a locked reward only if it is one of the kinds
    // listed in showsOfferWhileLocked().
    void drawLocked(const GameEventNode& node, NodeFigure& figure) {
        figure.grey();
        figure.showLock();
        if (!node.map.empty()) {
            listen(node, figure, mapTexts);
        } else if (showsOfferWhileLocked(node)) {
            listen(node, figure, eventTexts);
        }
    }

    void complete(const GameEventNode& node, const NodeFigure& figure) {
        if (isRetakeable(node)) {
            figure.animateRetake();
            // drawDone() returned before it offered this node again, so its offer becomes
            // pressable only now.
            listen(node, figure, eventTexts);
        } else {
            // Set before the animation, so that the glow starts at the enlarged size and shrinks
            // with the picture.
            if (!node.map.empty() || node.rewardModi == RewardModi::versusOffer) figure.showGlow();
            figure.animateCompletion();
        }
    }

    void listen(const GameEventNode& node, const NodeFigure& figure, TextSource textsOf) {
        // The texts are made at the press, not at the drawing, so they match the status the node
        // has by then. Holding the map also keeps the node alive, which lies in its table.
        UI::makePressable(figure.picture(), [self = shared_from_this(), &node, figure, textsOf] {
            self->app_.playSound("click");
            if (node.rewardModi != RewardModi::info) figure.showGlow();
            self->openDialog(node, textsOf(self->app_.loca.table(), node));
        });
    }

    void openDialog(const GameEventNode& node, NodeTexts texts) const {
        // The screen beside a dialog stays live, so another node can be pressed while one is open;
        // its dialog then replaces the old one.
        dialogLayer_.clear();
        showNodeDialog(scene_, dialogLayer_,
                       {.texts = std::move(texts),
                        .nodeInfo = node,
                        .config = table_.config,
                        .slide = true,
                        .onClose = [selection = layers_.selection] { selection.clear(); },
                        .onOfferTaken = onOfferTaken_});
    }

    GameScene& scene_;
    App& app_;
    GameEventData data_;
    // Refers into data_, so the settled nodes are seen here. Listeners hold references to single
    // nodes, so none may be added or removed once draw() has run.
    GameEventTable& table_ = data_.eventTable;
    OnOfferTaken onOfferTaken_;
    NodeLayers layers_;
    Group dialogLayer_;
};

}  // namespace

void showEvent(GameScene& scene, const Group& container, GameEventData gameEventData, OnOfferTaken onOfferTaken) {
    // This pointer ends with the statement. From then on the map lives only as long as some
    // listener or timer of its drawing holds it.
    std::make_shared<NodeMap>(scene, std::move(gameEventData), std::move(onOfferTaken))->draw(container);
}

}  // namespace tarkon::eventgameHelper
