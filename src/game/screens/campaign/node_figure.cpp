/*
 * Draws one node of a campaign graph and its marks on the shared layers, and animates its change
 * of state. The constructor creates the picture at its plain size, and the other methods alter it
 * or add to it. Several of them measure the picture, so it must have its size before labels, the
 * reload icon or the glow are placed. The lock and the middle reward are kept as handles for the
 * later animations, so a copy of the figure made for a timer must be taken after they are drawn.
 */
#include "game/screens/campaign/node_figure.hpp"

#include <cmath>

#include <fmt/core.h>

#include "game/screens/campaign/rewards.hpp"
#include "game/ui/cost_button.hpp"

namespace tarkon::eventgameHelper {
namespace {

using platform::Easing;

constexpr double kEnlarged = 1.5;
constexpr double kGreyed = 0.85;
constexpr double kDiscShare = 0.84;  ///< Of a node's picture that its disc fills.
constexpr double kSignWidth = 100;
constexpr Size kIconSize{15, 15};
constexpr double kIconEntryScale = 3;
constexpr Size kStarsSize{55, 25};
constexpr double kStarsDrop = 20;
constexpr double kRewardIconSize = 30;
constexpr double kMiddleRewardShare = 0.8;

constexpr Millis kPause = 500;
constexpr Millis kChange = 2500;  ///< A node's change of size; its successors follow after as long.

void resize(const Object& object, Size size, Millis delay, Easing easing) {
    object.to({.time = kChange, .delay = delay, .width = size.width, .height = size.height, .easing = easing});
}

// The starting grey is read at the call, not when the delay is over. From 0.85 to 0, the value is
// 0.425 halfway through.
void fadeGrey(const Object& object, double to, Millis delay) {
    object.to({.time = kChange, .delay = delay, .onStep = [object, from = object.desaturation(), to](double share) {
                   object.setDesaturation(std::lerp(from, to, share));
               }});
}

void dropIn(const Image& icon, Millis time, Millis delay) {
    icon.setScale(kIconEntryScale);
    icon.setAlpha(0);
    icon.to({.time = time, .delay = delay, .scale = 1, .alpha = 1, .easing = Easing::outBounce});
}

/// The left end of a row of reward pictures, from the middle of its node.
Point rewardRowStart(RewardPosition position, double rowWidth) {
    if (position == RewardPosition::top) return {-rowWidth / 2, -65};
    if (position == RewardPosition::bottom) return {-rowWidth / 2, 62};
    return {33, -8};
}

}  // namespace

NodeFigure::NodeFigure(const NodeLayers& layers, const GameEventConfig& config, const GameEventNode& node)
    : layers_(layers), config_(config), node_(node), at_(node.x.value_or(0), node.y.value_or(0)) {
    picture_ = layers_.nodes.newImage({.file = "assets/icons/" + node.image + ".png",
                                       .at = at_,
                                       .size = nodeSize(),
                                       .name = fmt::format("node_{}", node.id)});
}

// Works from the configured size rather than the current one, so repeated calls don't add up.
void NodeFigure::enlarge() const {
    picture_.setSize(nodeSize() * kEnlarged);
}

// Changes the width alone, so it has to follow enlarge(), which sets both sides and would undo it.
void NodeFigure::widen() const {
    picture_.setWidth(kSignWidth);
}

void NodeFigure::grey() const {
    picture_.setDesaturation(kGreyed);
}

void NodeFigure::showGlow() const {
    // Leaves at most one glow in the layer, whichever node asked for it.
    layers_.selection.clear();
    const Image glow = layers_.selection.newImage(
        {.file = "assets/icons/PE_icon_glow.png", .at = at_, .size = picture_.size(), .name = "glow"});
    // The picture may still be shrinking or growing in an animation, so the glow takes over its
    // size frame by frame.
    glow.onFrame([glow, picture = picture_](Millis) {
        if (glow.size() != picture.size()) glow.setSize(picture.size());
    });
}

// Just under the visible disc, not the edge of the picture: at a height of 75 this is 75 * 0.84 /
// 2 + 2 = 33.5 below the middle.
Point NodeFigure::below() const {
    return at_ + Point{0, picture_.height() * kDiscShare / 2 + 2};
}

// The offset is given for the full picture and drawn in to the rim of the disc: 25 up becomes 21
// up.
Image NodeFigure::addIcon(const char* name, Point offset) const {
    return layers_.icons.newImage({.file = fmt::format("assets/icons/icon_{}.png", name),
                                   .at = at_ + offset * kDiscShare,
                                   .size = kIconSize,
                                   .name = fmt::format("{}_{}", name, node_.id)});
}

// Placed by the configured height, not the current one. animateCompletion() adds the check while
// the picture is still shrinking, and it has to fit the final size.
Image NodeFigure::addCheck() const {
    return addIcon("green_check", {0, -config_.nodeHeight / 2});
}

// Sits at the current width, so the picture must be enlarged first, as the callers do.
Image NodeFigure::addReload() const {
    return addIcon("black_reload", {picture_.width() / 2, 0});
}

Image NodeFigure::addStars() const {
    return layers_.icons.newImage({.file = theme::kStarSheet,
                                   .frame = node_.badgeStars + 1,
                                   .at = at_ + Point{0, kStarsDrop},
                                   .size = kStarsSize,
                                   .name = fmt::format("stars_{}", node_.id)});
}

void NodeFigure::showLock() {
    lock_ = addIcon("lock", {0, -config_.nodeHeight / 2});
}

void NodeFigure::showCheck() const {
    addCheck();
}

void NodeFigure::showReload() const {
    addReload();
}

void NodeFigure::showStars() const {
    addStars();
}

// The text is created first because the plate behind it takes its width. Being newer on the same
// layer, the plate would cover the text without toFront().
void NodeFigure::showLabel(const std::string& text) const {
    const Text label = UI::createLabel(layers_.icons, {.text = text, .at = below(), .fontSize = theme::kBodySize});
    UI::showRoundedRect(layers_.icons,
                        {.at = below(), .size = {label.width() + 8, 11}, .edgeRound = 5, .stroke = UI::kRule});
    label.toFront();
}

void NodeFigure::showCounter() const {
    if (node_.offerMax <= 1 || node_.offerMax == kUnlimitedOffers) return;
    showLabel(fmt::format("{}/{}", node_.event_amount, node_.offerMax));
}

void NodeFigure::showId() const {
    UI::createLabel(layers_.icons, {.text = std::to_string(node_.id), .at = below() + Point{0, 12}, .shadow = true});
}

void NodeFigure::showMiddleReward(const std::string& currency) {
    const bool open = node_.status == NodeStatus::visible;
    // With a node width of 40, the picture is 40 * 1.1 * 0.8 = 35.2 wide on an open node and 28.8
    // on any other.
    const double size = config_.nodeWidth * (open ? 1.1 : 0.9) * kMiddleRewardShare;
    middleReward_ = layers_.nodes.newImage(
        {.file = UI::premiumIcon(currency), .at = at_, .size = Size{size, size}, .desaturate = open ? 0 : kGreyed});
}

// A reward in the middle lies on the node and takes no room in the row. The position `none` drops
// only the leading icon; the prizes are still shown, to the right of the node.
void NodeFigure::showExtraReward(App& app, const NodeReward& reward) {
    std::vector<std::pair<Group, double>> pictures;  // With the width of each.
    if (const auto icon = leadingIcon(reward, config_.eventName)) {
        if (reward.position == RewardPosition::middle) {
            showMiddleReward(icon->currency);
        } else if (reward.position != RewardPosition::none) {
            pictures.emplace_back(showRewardIcon(layers_.nodes, *icon, kRewardIconSize), kRewardIconSize + 8);
        }
    }
    for (const Group& prize :
         {showRewardGeneral(app, layers_.nodes, reward), showRewardUnit(app, layers_.nodes, reward)}) {
        if (prize) pictures.emplace_back(prize, kPrizeWidth);
    }

    double rowWidth = 0;
    for (const auto& [picture, width] : pictures) rowWidth += width;
    // Pictures are placed by their middle. Widths of 38 and 50 on top make a row of 88 from -44,
    // with the middles at -25 and 19.
    Point left = at_ + rewardRowStart(reward.position, rowWidth);
    for (const auto& [picture, width] : pictures) {
        picture.setPosition(left + Point{width / 2, 0});
        left.x += width;
    }
}

void NodeFigure::animateRetake() const {
    // Resized before the reload icon and the counter are added, since both are placed by the size
    // of the picture.
    if (node_.rewardModi == RewardModi::commercialOffer) picture_.setSize(nodeSize() * (kEnlarged - 0.25));
    dropIn(addReload(), 1000, kPause);
    showCounter();
}

void NodeFigure::animateCompletion() const {
    if (node_.isCampaignMap()) {
        const Image stars = addStars();
        stars.setScale(0.2);
        stars.setAlpha(0);
        stars.to({.time = kChange, .delay = kPause, .scale = 1, .alpha = 1, .easing = Easing::inOutBack});
    }
    grey();
    resize(picture_, nodeSize(), kPause, Easing::inOutBack);
    resize(middleReward_, nodeSize() * (0.75 * kMiddleRewardShare), kPause, Easing::inOutBack);
    fadeGrey(middleReward_, kGreyed, kPause);
    // Falls in from 2500 to 3000 ms, so it lands just as the shrinking, which starts at 500 and
    // takes 2500, ends.
    dropIn(addCheck(), kPause, kChange);
}

// Everything waits for kChange, so the lock starts to burst when the check of the completed node
// begins to fall.
void NodeFigure::animateOpening() const {
    const Size open = nodeSize() * kEnlarged;
    lock_.to({.time = kPause,
              .delay = kChange,
              .width = open.width,
              .height = open.height,
              .alpha = 0,
              .easing = Easing::outBounce});
    // The same shape that enlarge() and widen() give an info node that is drawn open from the
    // start.
    resize(picture_, node_.rewardModi == RewardModi::info ? Size{kSignWidth, open.height} : open, kChange,
           Easing::outBounce);
    fadeGrey(picture_, 0, kChange);
    // Without a lock the node was already drawn open, and so was its middle reward, which must not
    // grow again.
    if (!lock_) return;
    resize(middleReward_, middleReward_.size() * kEnlarged, kChange, Easing::outBounce);
    fadeGrey(middleReward_, 0, kChange);
}

}  // namespace tarkon::eventgameHelper
