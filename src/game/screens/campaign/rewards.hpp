#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/app/graphics.hpp"
#include "profile/campaign.hpp"

namespace tarkon {
class App;
}

/// How the rewards of a campaign's nodes are shown.
namespace tarkon::eventgameHelper {

struct RewardIcon {
    std::string currency;  ///< As for `UI::premiumIcon`.
    std::string amount;
};

/// The one that stands for an extra reward beside its node.
std::optional<RewardIcon> leadingIcon(const NodeReward& extraReward, const std::string& eventName);

/// An icon of that size around the origin of the group, with its amount below.
Group showRewardIcon(const Group& container, const RewardIcon& icon, double size);

/// The pin of an extra reward's general, or the tile of its elite unit, around its own origin. Each is absent when the
/// reward names none that the game knows, and else about `kPrizeWidth` wide.
Group showRewardGeneral(App& app, const Group& container, const NodeReward& extraReward);
Group showRewardUnit(App& app, const Group& container, const NodeReward& extraReward);

inline constexpr double kPrizeWidth = 72;

/// All that a node gives, in a row from the origin of the group to the right. It is `kRewardRowHeight` high.
Group showRewardRow(App& app, const Group& container, const GameEventNode& node, const std::string& eventName);

inline constexpr double kRewardRowHeight = 66;

/// Celebrates what an offer has granted, each prize above the one before.
void celebrate(App& app, const Group& container, const GameEventHighlight& highlight, const std::string& eventName);

}  // namespace tarkon::eventgameHelper
