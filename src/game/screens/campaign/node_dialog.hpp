#pragma once

#include <functional>
#include <optional>

#include "game/ui/widgets.hpp"
#include "profile/campaign.hpp"
#include "profile/node_texts.hpp"

namespace tarkon {
class GameScene;
}

namespace tarkon::eventgameHelper {

/// Runs when the server has granted the offer of the node `nodeDone`, and the profile holds what it gave.
using OnOfferTaken = std::function<void(int nodeDone, const std::optional<GameEventHighlight>& highlight)>;

struct NodeDialogOptions {
    NodeTexts texts;
    GameEventNode nodeInfo;  ///< As `settleNodes` leaves it. The action of a locked one is greyed.
    GameEventConfig config;  ///< Without `eventCoins`, a price in them is shown but not checked.
    double blockScreen = 0;  ///< At 0, what lies beside the panel stays live.
    bool slide = false;
    UI::Action onClose;
    OnOfferTaken onOfferTaken;
};

/// A panel at the right edge with a node's texts, rewards and nations, and the button that takes its offer or starts
/// its map. A map with several nations asks for one first.
Group showNodeDialog(GameScene& scene, const Group& container, const NodeDialogOptions& options);

}  // namespace tarkon::eventgameHelper
