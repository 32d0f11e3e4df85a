/*
 * Draws the briefing: a header with the turn, income and turn limits, below it the objectives as
 * blocks of cards, and a line at the foot. The objectives are evaluated first, then turned into
 * blocks, and the blocks are laid out in rows. Each row is stretched to the full width, and the
 * whole layout is repeated at a smaller scale until it fits between header and foot. Positions
 * inside a block count from its top left corner, while a card draws from the middle of its own top
 * edge.
 */
#include "game/mission/briefing_panel.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/mission/objective_cards.hpp"
#include "game/ui/widgets.hpp"
#include "rules/mission/objectives.hpp"

namespace tarkon::briefingHelper {
namespace {

constexpr double kScreenMargin = 10;
constexpr double kBarLine = 66;
constexpr double kBarHeight = 55;
constexpr double kBlocksTop = 100;
constexpr double kContinueRoom = 28;  ///< At the screen's foot, for the line that says a click goes on.
constexpr double kGap = 6;
constexpr double kNarrowestBlock = 150;
constexpr double kExtraTile = 30;

// The pictures of the header: its icons, with the places that they leave for their numbers, and the turn limits'.
constexpr std::string_view kIconStripFile = "assets/popup_newRound.png";
constexpr Size kIconStrip{450, 67};
constexpr std::string_view kTurnFile = "assets/hexCounter.png";
constexpr Size kTurnSize{19, 23};
constexpr std::string_view kStarFile = "assets/icons/star_upgrade.png";
constexpr Size kStarSize{11, 11};
// Counted from the left edge of the icon strip, in the order of the figures: turn, gold, material,
// supply.
constexpr std::array kFigureLefts = {44, 152, 252, 352};
constexpr double kFigureWidth = 60;
constexpr double kLimitsAt = 415;

// The height y is an offset from the strip's middle line, and its sign also picks the label's
// name. The two limits therefore need opposite signs, or both would carry the same name.
void drawTurnLimit(const Group& strip, double y, int turn, int stars) {
    strip.newImage({.file = std::string(kTurnFile), .at = {kLimitsAt, y}, .size = kTurnSize});
    UI::createLabel(strip, {.text = std::to_string(turn),
                            .at = {kLimitsAt, y},
                            .width = 15,
                            .fontSize = 8,
                            .name = y < 0 ? "upperLimit" : "lowerLimit"});
    UI::createLabel(
        strip, {.text = std::to_string(stars), .at = {kLimitsAt + 17, y}, .fontSize = 8, .color = theme::kHeadline});
    strip.newImage({.file = std::string(kStarFile), .at = {kLimitsAt + 27, y}, .size = kStarSize});
}

/// The turns that earn the fewest and the most stars. Where a line is to be held, it is the later that earns more.
void drawTurnLimits(const Group& strip, const Battle& battle) {
    constexpr double kFromMiddle = 12.5;
    const TurnLimits& limits = battle.data.victoryCondition.at(battle.player());
    const bool holdMode = battle.data.config.missionMode == MissionMode::holdTheLineMode;
    const bool holdObjective =
        std::ranges::count(battle.data.targetObjective, ObjectiveTyp::hold_spot_time, &MissionObjective::typ) > 0;
    const bool holding = holdMode || holdObjective;
    // The first limit stands above if the mode and the objective agree, and below if just one of
    // them asks for holding. Without either, the first limit is above with one star and the last
    // below with the most. With a hold objective alone, the first is below with the most stars and
    // the last above with one.
    const double lastTurnAt = holdMode == holdObjective ? -kFromMiddle : kFromMiddle;
    drawTurnLimit(strip, lastTurnAt, limits.front(), holding ? kMostStars : 1);
    drawTurnLimit(strip, -lastTurnAt, limits.back(), holding ? 1 : kMostStars);
}

}  // namespace

void showHeader(const Loca& loca, const Group& panel, const Battle& battle) {
    const Rect screen = panel.stage()->area();
    const double width = screen.width() - 2 * kScreenMargin;
    // The title has a band of its own, which hides the battle's top bar that it would otherwise stand on.
    constexpr double kBandFoot = kBarLine - kBarHeight / 2 - 3;
    // The band ends at 66 - 27.5 - 3 = 35.5, which leaves 3 units above the upper edge of the bar
    // at 38.5.
    panel.newRect({.size = {screen.width(), kBandFoot},
                   .gradient = platform::Gradient{theme::kPanel, theme::kPanelDark},
                   .anchor = anchor::kTopLeft});
    UI::createLine(panel, {0, kBandFoot}, {screen.width(), kBandFoot});
    UI::createLabel(panel, {.text = loca("mission_briefing_topic"),
                            .at = {screen.center().x, 21},
                            .width = width,
                            .font = "Depressionist.ttf",
                            .fontSize = 24,
                            .color = theme::kHeadline});
    UI::showRoundedRect(panel, {.at = {screen.center().x, kBarLine},
                                .size = {width, kBarHeight},
                                .edgeRound = 4,
                                .stroke = {theme::kHairline, theme::kBrassDark},
                                .alpha = 0.92});

    // The group's origin is the left end of the strip on the bar's middle line, so a y of 0 below
    // means vertically centred in the bar.
    const Group strip = panel.newGroup({.at = {screen.center().x - kIconStrip.width / 2, kBarLine}});
    strip.newImage({.file = std::string(kIconStripFile), .size = kIconStrip, .anchor = anchor::kLeft});
    const Stock& income = battle.nation(battle.player()).prod;
    const std::array figures = {fmt::format("{} / {}", battle.turn(), lastTurn(battle)),
                                fmt::format("{:+}", income.gold), fmt::format("{:+}", income.material),
                                fmt::format("{:+}", income.supply)};
    for (std::size_t place = 0; place < figures.size(); ++place) {
        // A figure must end 12 units before the turn limits. The first three keep the full 60; the
        // last, at 352, gets 415 - 12 - 352 = 51.
        UI::createLabel(strip, {.text = figures[place],
                                .at = {kFigureLefts[place], 0},
                                .width = std::min(kFigureWidth, kLimitsAt - 12 - kFigureLefts[place]),
                                .align = Align::left,
                                .fontSize = 15});
    }
    drawTurnLimits(strip, battle);
}

namespace {

/// Places things from left to right, and in a new row when one would pass the width.
class Flow {
public:
    Flow(double width, double gap) : width_(width), gap_(gap) {}

    // The first thing of a row fits whatever its width. Without this, something wider than the row
    // would open a new row and leave an empty one behind.
    [[nodiscard]] bool fits(double width) const { return next_.x == 0 || next_.x + width <= width_; }

    /// Returns the thing's top left corner.
    Point place(Size size) {
        // The new row starts below the tallest thing placed so far, not below the last one.
        if (!fits(size.width)) next_ = {0, height_ + gap_};
        const Point corner = next_;
        next_.x += size.width + gap_;
        height_ = std::max(height_, corner.y + size.height);
        return corner;
    }

    [[nodiscard]] double height() const { return height_; }

private:
    double width_;
    double gap_;
    Point next_;
    double height_ = 0;
};

double wantedWidth(const ObjectiveBlock& block) {
    // The explanation does not count, since it wraps to whatever width the block gets. Each
    // additional tile asks for 30 units beyond the cards.
    double cards = 2 * theme::kMargin + kExtraTile * block.addTiles;
    for (const Card& card : block.cards) cards += card.size.width;
    return std::max(cards, kNarrowestBlock);
}

/// From the group's origin. Returns the block's height.
double drawBlock(const Group& group, const ObjectiveBlock& block, double width) {
    const double inner = width - 2 * theme::kMargin;
    UI::createLabel(group, {.text = block.title,
                            .at = {theme::kMargin, 11},
                            .width = inner,
                            .align = Align::left,
                            .fontSize = 10,
                            .color = theme::kHeadline});
    // From here on, top is the running lower edge of what has been drawn; an empty explanation
    // takes no room.
    double top = 19;
    if (!block.explanation.empty()) {
        top += UI::createParagraph(group, {.text = block.explanation, .at = {theme::kMargin, top}, .width = inner})
                   .height();
    }
    top += 4;
    // The gap is 0 because wantedWidth adds up the cards without gaps. A block that gets at least
    // its wanted width thus keeps its cards in one row; a narrower one wraps them.
    Flow cards(inner, 0);
    for (const Card& card : block.cards) {
        // Half the card's width is added because a card draws around its horizontal middle.
        card.draw(group.newGroup({.at = cards.place(card.size) + Point{theme::kMargin + card.size.width / 2, top}}));
    }
    return top + cards.height() + 3;
}

/// Blocks that stand side by side share the row's whole width, and are equally high. Returns that height.
double drawRow(const Group& layer, const std::vector<const ObjectiveBlock*>& row, double top, double width) {
    // One gap is added in advance because the loop takes one off for each block, although the last
    // has none after it. With a width of 460 and two blocks that want 150, spare is 466 - 156 -
    // 156 = 154. Each block grows by 77 to 227, and 227 + 6 + 227 fills the 460.
    double spare = width + kGap;
    for (const ObjectiveBlock* block : row) spare -= wantedWidth(*block) + kGap;

    std::vector<Shape> grounds;
    double left = 0;
    double height = 0;
    for (const ObjectiveBlock* block : row) {
        // The spare width is negative for a block that alone wants more than the row. It then
        // shrinks to the row's width.
        const double blockWidth = wantedWidth(*block) + spare / static_cast<double>(row.size());
        const Group group = layer.newGroup({.at = {left, top}});
        // The ground is made before the content so that it lies beneath it. Its height of 1 is
        // provisional, until the tallest block of the row is known.
        grounds.push_back(group.newRect({.size = {blockWidth, 1},
                                         .cornerRadius = 4,
                                         .fill = theme::kPanel.withAlpha(0.92),
                                         .stroke = {theme::kHairline, theme::kEdge},
                                         .anchor = anchor::kTopLeft}));
        height = std::max(height, drawBlock(group, *block, blockWidth));
        left += blockWidth + kGap;
    }
    for (const Shape& ground : grounds) ground.setHeight(height);
    return height;
}

/// Returns the height of all rows.
double drawBlocks(const Group& layer, const std::vector<ObjectiveBlock>& blocks, double width) {
    std::vector<std::vector<const ObjectiveBlock*>> rows;
    Flow flow(width, kGap);
    for (const ObjectiveBlock& block : blocks) {
        // The flow only decides where rows break, so the height passed is 0. An x of 0 marks the
        // start of a row, and the first block always gets it, so rows is not empty when back() is
        // called.
        if (flow.place({wantedWidth(block), 0}).x == 0) rows.emplace_back();
        rows.back().push_back(&block);
    }
    double top = 0;
    // The sum includes a gap after the last row, which the fitting in showBriefing counts as well.
    for (const auto& row : rows) top += drawRow(layer, row, top, width) + kGap;
    return top;
}

}  // namespace

void preloadBriefing(platform::Stage& stage) {
    // The sizes are the ones the header draws with. A picture added to the header needs its line
    // here too.
    stage.preload(kIconStripFile, kIconStrip);
    stage.preload(kTurnFile, kTurnSize);
    stage.preload(kStarFile, kStarSize);
}

void showBriefing(const Loca& loca, const Group& container, Battle& battle) {
    constexpr double kShrinkStep = 0.92;
    constexpr double kSmallestScale = 0.3;
    // Comes before any drawing, so that the header and the cards show the outcome as of now.
    checkMissionConditionAdvanced(battle);
    showHeader(loca, container, battle);

    const Rect screen = container.stage()->area();
    const Size room{screen.width() - 2 * kScreenMargin, screen.height() - kBlocksTop - kContinueRoom};
    const std::vector<ObjectiveBlock> blocks = objectiveBlocks(loca, battle);
    const Group layer = container.newGroup({.at = {kScreenMargin, kBlocksTop}, .name = "objectives"});
    double scale = 1;
    // Each pass draws the blocks in order to measure them. The layout width is divided by the
    // scale, so that after scaling it fills the room again; wider rows also hold more blocks. The
    // scale goes 1, 0.92, 0.846 and so on. The first value not above 0.3, about 0.286, is the last
    // tried, and its drawing stays even if it is still too high.
    while (drawBlocks(layer, blocks, room.width / scale) * scale > room.height && scale > kSmallestScale) {
        layer.clear();
        scale *= kShrinkStep;
    }
    layer.setScale(scale);
}

void showContinueLine(const Loca& loca, const Group& panel) {
    const Rect screen = panel.stage()->area();
    const Point at{screen.center().x, screen.bottom - kContinueRoom / 2};
    // The text is made first because the box behind it takes its size from it. That puts the box
    // on top, hence the toFront below.
    const Text line = panel.newText({.text = loca("info_continue"),
                                     .at = at,
                                     .font = MAINFONT,
                                     .fontSize = theme::kLabelSize,
                                     .color = theme::kHeadline,
                                     .name = "continue"});
    UI::showRoundedRect(panel, {.at = at, .size = {line.size().width + 16, line.size().height + 6}});
    line.toFront();
    line.to(
        {.time = 1600, .alpha = 0.45, .easing = platform::Easing::continuousLoop, .iterations = platform::kForever});
}

}  // namespace tarkon::briefingHelper
