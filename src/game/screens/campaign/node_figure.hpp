#pragma once

#include <string>

#include "game/ui/widgets.hpp"
#include "profile/campaign.hpp"

namespace tarkon {
class App;
}

namespace tarkon::eventgameHelper {

/// Of a node map, from bottom to top.
struct NodeLayers {
    Group lines;
    Group selection;
    Group nodes;
    Group icons;
};

/// The picture of one node with its marks, named "node_" and its id. It knows how each looks and moves, but not which
/// the node's state calls for. The node and the config must outlive it.
class NodeFigure {
public:
    NodeFigure(const NodeLayers& layers, const GameEventConfig& config, const GameEventNode& node);

    [[nodiscard]] const Image& picture() const { return picture_; }

    void enlarge() const;
    /// The shape of a signboard.
    void widen() const;
    void grey() const;
    /// Behind the picture, in place of any other node's.
    void showGlow() const;

    void showLock();
    void showCheck() const;
    void showReload() const;
    void showStars() const;
    void showLabel(const std::string& text) const;
    /// "1/3", for an offer with such a limit.
    void showCounter() const;
    void showId() const;
    void showExtraReward(App& app, const NodeReward& reward);

    /// An offer has been taken, and can be taken again.
    void animateRetake() const;
    /// The node is finished with.
    void animateCompletion() const;
    void animateOpening() const;

private:
    [[nodiscard]] Size nodeSize() const { return {config_.nodeWidth, config_.nodeHeight}; }
    [[nodiscard]] Point below() const;
    Image addIcon(const char* name, Point offset) const;
    Image addCheck() const;
    Image addReload() const;
    Image addStars() const;
    void showMiddleReward(const std::string& currency);

    NodeLayers layers_;
    const GameEventConfig& config_;
    const GameEventNode& node_;
    Point at_;
    Image picture_;
    Image lock_;
    Image middleReward_;
};

}  // namespace tarkon::eventgameHelper
