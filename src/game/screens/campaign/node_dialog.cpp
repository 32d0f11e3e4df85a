/*
 * Builds the side panel of one campaign node and wires its single action button. showNodeDialog()
 * makes a temporary NodePanel whose constructor opens the popup box, and draw() stacks the blocks
 * downward: text lines, social icons, rewards, nations. Each block starts at next() and moves the
 * bottom of drawn_ to its own end, so the order of the calls is the order on screen. The button
 * comes last and is anchored to the bottom of the box instead. A tap starts the map, shows a video
 * or claims the offer, and a watched video ends in the same claim.
 */
#include "game/screens/campaign/node_dialog.hpp"

#include <algorithm>

#include "game/app/screen.hpp"
#include "game/screens/campaign/nation_choice.hpp"
#include "game/screens/campaign/rewards.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/links.hpp"
#include "game/ui/tooltip.hpp"
#include "profile/offers.hpp"

namespace tarkon::eventgameHelper {
namespace {

constexpr double kPanelWidth = 320;
constexpr double kButtonHeight = 38;
constexpr double kGap = 6;
constexpr double kFlagSize = 18;
constexpr double kFlagStep = 21;
constexpr int kFlagsPerRow = 8;

// Fewer than three components count as no colour: the outer fill is then passed on unset, while
// the inner fill and stroke fall back to the theme. A missing fourth component means opaque.
std::optional<Color> colorOf(const std::vector<double>& rgba) {
    if (rgba.size() < 3) return std::nullopt;
    return Color{rgba[0], rgba[1], rgba[2], rgba.size() > 3 ? rgba[3] : 1};
}

/// What the description must leave free below itself.
double reserveFor(const GameEventNode& node) {
    // Rounds up to full rows of eight: 8 nations give 15 / 8 = 1 row, 9 give 16 / 8 = 2, none give
    // 7 / 8 = 0. Ten nations without rewards thus reserve 2 * 21 + 38 + 12 = 92.
    const int flagRows = (static_cast<int>(node.choosenNation.size()) + kFlagsPerRow - 1) / kFlagsPerRow;
    const double rewards = node.reward || node.extraReward ? kRewardRowHeight + 2 * kGap : 0;
    return rewards + flagRows * kFlagStep + kButtonHeight + 2 * kGap;
}

// The order of the cases matters. A map never shows a count and a video offer shows it even for a
// single use, as in " (0/1)", so both are settled before the test for offers of at most one use
// drops it.
std::string captionOf(const Loca& loca, const GameEventNode& node, NodeAction action) {
    const bool unlimited = node.offerMax == kUnlimitedOffers;
    const std::string count = fmt::format(" ({}/{})", node.event_amount,
                                          unlimited ? std::string("unlimited") : std::to_string(node.offerMax));
    if (action == NodeAction::startMap) return loca("map_start_game");
    if (action == NodeAction::videoOffer) return loca("info_text_commercial") + count;
    if (action == NodeAction::versusOffer || node.offerMax <= 1) return loca("info_text_getOffer");
    // Only an offer for premium currency has a caption of its own for an endless exchange.
    if (unlimited && action == NodeAction::premiumOffer) return loca("info_text_exchange");
    return loca("info_text_getOffer") + count;
}

/// Draws one dialog from top to bottom. Its listeners keep copies of what they need.
class NodePanel {
public:
    NodePanel(GameScene& scene, const Group& container, const NodeDialogOptions& options)
        : scene_(scene), app_(scene.app), options_(options), node_(options.nodeInfo) {
        const GameEventConfig& config = options.config;
        box_ = UI::showPopupBox(app_, container,
                                {.headline = options.texts.headline,
                                 .layout = UI::PopupLayout::side,
                                 .size = {kPanelWidth, 0},
                                 .fillColor = colorOf(config.fillColor),
                                 .displayContent = true,
                                 .contentText = options.texts.contentText,
                                 .contentFontSize = theme::kLabelSize,
                                 .contentReserve = reserveFor(node_),
                                 .innerFillColor = colorOf(config.innerFillColor).value_or(theme::kWell),
                                 .innerStrokeColor = colorOf(config.innerStrokeColor).value_or(theme::kEdge),
                                 .blockScreen = options.blockScreen,
                                 .slide = options.slide,
                                 .onClose = options.onClose,
                                 .returnScreen = route::Close{}});
        box_.dialog.setName("nodeDialog");
        // Starts from what the popup box has already filled, so the first block lands below that.
        drawn_ = box_.content.area;
    }

    Group draw() {
        for (const NodeTextLine& line : node_.contentLines) showLine(line);
        if (node_.showTwitter || node_.showInstagram) showLinks();
        showRewards();
        if (!node_.choosenNation.empty()) showNations();
        // The blocks only moved drawn_, so their extent goes back into the content before fit()
        // works on it. The button is drawn afterwards on the layer of the box, outside this area.
        box_.content.area = drawn_;
        box_.content.fit();
        showAction();
        return box_.dialog;
    }

private:
    [[nodiscard]] const Group& layer() const { return box_.content.layer; }

    /// The top left corner of the next block.
    [[nodiscard]] Point next() const { return {drawn_.left, drawn_.bottom + (drawn_.empty() ? 0 : kGap)}; }

    // Position and width are set here, whatever the caller put in them. The bottom is read from
    // the finished text, so wrapped lines count too.
    Text addParagraph(UI::ParagraphOptions paragraph) {
        paragraph.at = next();
        paragraph.width = drawn_.width();
        Text text = UI::createParagraph(layer(), paragraph);
        drawn_.bottom = text.bounds().bottom;
        return text;
    }

    void showLine(const NodeTextLine& line) {
        const Text text = addParagraph({.text = lineText(app_.loca.table(), line),
                                        .font = line.font == "HEADLINEFONT" ? HEADLINEFONT : MAINFONT,
                                        .fontSize = static_cast<double>(line.size),
                                        .color = line.mail ? theme::kHeadline : theme::kText});
        if (!line.mail) return;
        text.onPress([&app = app_] {
            UI::writeSupportMail(app, "Support Ticket (" + UI::shortUserId(app) + ")", "Hello Support, \n\n");
        });
    }

    void showLinks() {
        constexpr double kIconSize = 26;
        addParagraph({.text = app_.loca("info_text_socialmedia"), .fontSize = 8});
        // x is the middle of an icon but y its top edge. With the left edge at 10, the icons
        // centre on 23 and 55, and the row ends 26 below y.
        Point at = next() + Point{kIconSize / 2, 0};
        const auto addIcon = [&](const char* image, const std::string& url) {
            UI::showSocialIcon(
                app_, layer(),
                {.image = image, .url = url, .at = at, .size = {kIconSize, kIconSize}, .setAnchorY = true});
            at.x += kIconSize + kGap;
        };
        const Links& links = app_.settings.links;
        if (node_.showTwitter) addIcon("assets/social/twitter_rounded.png", links.twitter);
        if (node_.showInstagram) addIcon("assets/social/Instagram_Glyph_Gradient_RGB.png", links.instagram);
        drawn_.bottom = at.y + kIconSize;
    }

    void showRewards() {
        const Group row = showRewardRow(app_, layer(), node_, options_.config.eventName);
        // Leaves before the separator is drawn, and before the width of an empty row could become
        // a divisor below.
        if (row.childCount() == 0) return;
        if (!drawn_.empty()) {
            // Puts the separator one gap below the last block. next() then adds a second gap under
            // it, and these are the two gaps that reserveFor() counts.
            drawn_.bottom = next().y;
            UI::createLine(layer(), {drawn_.left, drawn_.bottom}, {drawn_.right, drawn_.bottom},
                           {theme::kHairline, theme::kEdge});
        }
        // Only ever shrinks: a row of 400 in a width of 300 gets 0.75, a row of 200 stays at 1.
        // The height taken shrinks along with it.
        const double scale = std::min(1.0, drawn_.width() / row.bounds().right);
        row.setScale(scale);
        row.setPosition(next());
        drawn_.bottom = row.y() + kRewardRowHeight * scale;
    }

    // Needs at least one nation, which draw() checks, because the bottom is taken from the last
    // flag placed.
    void showNations() {
        const Point first = next() + Point{kFlagSize / 2, kFlagSize / 2};
        Point at;
        int index = 0;
        for (const NationId nation : node_.choosenNation) {
            // Column and row from the running index: the tenth flag, index 9, is in column 1 of
            // row 1, which is 21 right of and 21 below the first.
            at = first + Point{index % kFlagsPerRow, index / kFlagsPerRow} * kFlagStep;
            layer().newImage({.file = theme::kFlagSheet,
                              .frame = theme::flagFrame(nation),
                              .at = at,
                              .size = Size{kFlagSize, kFlagSize}});
            ++index;
        }
        // The caption stands beside the first row, so only the flags of that row push it right:
        // three flags give 3 * 21 + 2 = 65, eight or more give 170.
        const double captionLeft = drawn_.left + std::min(index, kFlagsPerRow) * kFlagStep + 2;
        UI::createLabel(layer(), {.text = app_.loca("info_text_playable_nation"),
                                  .at = {captionLeft, first.y},
                                  .width = drawn_.right - captionLeft,
                                  .align = Align::left,
                                  .font = MAINFONT,
                                  .fontSize = theme::kBodySize,
                                  .color = theme::kFaintText});
        drawn_.bottom = at.y + kFlagSize / 2;
    }

    // A node whose terms name no action gets no button, and the panel then only informs. The
    // caption, price and handler all follow from the same terms.
    void showAction() {
        const NodeTerms terms = termsOf(node_);
        if (terms.action == NodeAction::none) return;
        const GameEventConfig& config = options_.config;
        const bool startsMap = terms.action == NodeAction::startMap;
        const UI::Button button =
            UI::createPremiumButton(app_, box_.layer,
                                    {.text = captionOf(app_.loca, node_, terms.action),
                                     .at = {box_.inner.center().x, box_.inner.bottom - kButtonHeight / 2},
                                     .size = {box_.inner.width(), kButtonHeight},
                                     .image = startsMap ? theme::kGreenButton : theme::kBrownButton,
                                     .fontSize = startsMap ? 14.0 : 11.0,
                                     .price = {.premium = terms.premium},
                                     .showVersus = terms.versusPoints,
                                     .showEvent = {terms.eventCoins, config.eventName, config.eventCoins},
                                     .locked = node_.status == NodeStatus::locked,
                                     .onTap = handlerOf(terms.action),
                                     .name = "nodeAction"});
        if (terms.action == NodeAction::videoOffer) awaitVideo(button);
    }

    // The handlers run long after this panel object is gone, so they capture the app and copies,
    // never `this`. Every action other than a video or a map start ends in a claim.
    [[nodiscard]] UI::Action handlerOf(NodeAction action) const {
        App& app = app_;
        if (action == NodeAction::videoOffer) return [&app] { app.adHelper.showRewardedVideo(); };
        if (action == NodeAction::startMap) {
            // The node is copied because node_ refers into options that end with the draw. The
            // dialog itself serves as the container for the choice of a nation.
            return [&app, dialog = box_.dialog, node = node_] { loadScenarioModul(app, dialog, node); };
        }
        return [&app, claim = claim()] {
            app.playSound("click");
            claim();
        };
    }

    // Returns the request without sending it, so that a tap and a finished video can share it. It
    // asks for the offer by campaign name and node id, and tells the caller, if he gave a
    // listener, once the answer arrives.
    [[nodiscard]] UI::Action claim() const {
        return [&scene = scene_, campaign = options_.config.eventName, id = node_.id, onTaken = options_.onOfferTaken] {
            scene.app.skyHelper.setGameEventOffer(campaign, id,
                                                  {&scene, [id, onTaken](const api::RewardAnswer& answer) {
                                                       if (onTaken) onTaken(id, answer.user_highlight);
                                                   }});
        };
    }

    // The button starts inactive and is handed to the ad helper with the means to switch it on and
    // off. A tap on it only shows the video; the claim is sent by the callback registered below.
    void awaitVideo(const UI::Button& button) const {
        button.deactivate();
        const OfferButton offer{button, [button] { button.activate(); }, [button] { button.deactivate(); }};
        app_.adHelper.initButton(offer);
        // This path closes the dialog itself, so it runs onClose before removing it. The claim
        // comes last and holds its own copies, so it needs nothing from the removed dialog.
        app_.adHelper.startVelmoInit(scene_.guard([dialog = box_.dialog, onClose = options_.onClose, claim = claim()] {
            if (onClose) onClose();
            dialog.remove();
            claim();
        }));
        app_.adHelper.checkAdvertisment(offer);
        if (app_.settings.DEBUG == DebugLevel::on || app_.settings.DEBUG == DebugLevel::ad) {
            UI::showInfoTooltip(box_.dialog, {.text = app_.loca("info_text_videoLoading"), .fade = true});
        }
    }

    GameScene& scene_;
    App& app_;
    // Valid only while the dialog is being drawn, since the caller may pass a temporary. A
    // listener that kept this reference or node_ would outlive it.
    const NodeDialogOptions& options_;
    const GameEventNode& node_;
    UI::PopupBox box_;
    Rect drawn_;  ///< The part of the content box that is filled.
};

}  // namespace

// The panel object ends with this statement. What stays is the dialog on screen, with the copies
// held by its listeners.
Group showNodeDialog(GameScene& scene, const Group& container, const NodeDialogOptions& options) {
    return NodePanel(scene, container, options).draw();
}

}  // namespace tarkon::eventgameHelper
