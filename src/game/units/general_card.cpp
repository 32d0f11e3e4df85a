/*
 * Draws a general's picture in two sizes with one routine: large on a card with his facts below,
 * and small on a pin that can be pressed. `drawPicture` works around the origin of the group it is
 * given, so the callers place the whole by placing that group. The insignia is the one layer with
 * a name, by which a pin finds it again to show another level.
 */
#include "game/units/general_card.hpp"

#include <fmt/core.h>

#include "game/app/app.hpp"
#include "game/ui/buttons.hpp"
#include "game/units/general_detail.hpp"
#include "game/units/skill_list.hpp"
#include "rules/units/general_career.hpp"

namespace tarkon::generalHelper {
namespace {

constexpr Size kOrnament{154, 110};
constexpr Size kFlag{110, 66};
constexpr Size kPortrait{80, 96};
// Makes the flag 60 wide. The factor is about 0.545, which turns the ornament's 154 by 110 into 84
// by 60.
constexpr double kPinScale = 60 / kFlag.width;
constexpr double kTextWidth = 136;
// `drawPicture` gives this name and `setLevel` searches for it, so both must use the same one.
constexpr const char* kInsigniaName = "insignia";

struct PictureSizes {
    double scale;
    // This and `insignia` are final sizes, not multiplied by `scale`. The pin's icon is 12, where
    // scaling the card's 19 would give about 10.4.
    double kindIcon;
    double insignia;
};

/// Around the flag's centre. Returns the icon of the general's kind.
Image drawPicture(const App& app, const Group& group, const GeneralRecord& general, PictureSizes sizes) {
    const std::string ornament = fmt::format("assets/flag/flag_ornament_{}", general.edition);
    const Rect flag = Rect::around({}, kFlag * sizes.scale);
    // The layers go from back to front: the flag lies on the ornament's background and under its
    // frame, and the portrait covers both.
    group.newImage({.file = ornament + "_background.png", .size = kOrnament * sizes.scale});
    group.newImage({.file = "assets/flag/general_nation_sheet.png",
                    .frame = theme::flagFrame(general.country),
                    .size = flag.size()});
    group.newImage({.file = ornament + ".png", .size = kOrnament * sizes.scale});
    // Anchored by its bottom right corner, which at scale 1 is at (58, 32): 3 beyond the flag's
    // right edge and 1 above its bottom.
    group.newImage({.file = theme::kPortraitSheet,
                    .frame = general.pic,
                    .at = {flag.right + 3 * sizes.scale, flag.bottom - sizes.scale},
                    .size = kPortrait * sizes.scale,
                    .anchor = anchor::kBottomRight});
    const double inset = 4 * sizes.scale;
    group.newImage({.file = insigniaSheet(general.nation),
                    .frame = general.level,
                    .at = {flag.left + inset, flag.bottom - inset},
                    .size = Size{sizes.insignia, sizes.insignia},
                    .anchor = anchor::kBottomLeft,
                    .name = kInsigniaName});
    // The icon is placed by its centre, hence the half size. On the card that is 4 + 9.5 = 13.5
    // from the flag's corner at (-55, -33), so the centre is at (-41.5, -19.5).
    return showSkillIcon(group, kindOf(app.loca, general),
                         Point{flag.left, flag.top} + Point{1, 1} * (inset + sizes.kindIcon / 2), sizes.kindIcon);
}

/// A caption at the left and its value at the right, under a rule.
void drawFact(const Group& card, const std::string& caption, const std::string& value, double y) {
    constexpr double kHalf = kTextWidth / 2;
    // The rule lies half a row above the text, as the rows of the card are 13 apart.
    UI::createLine(card, {-kHalf, y - 6.5}, {kHalf, y - 6.5}, {theme::kHairline, theme::kEdge.withAlpha(0.6)});
    // The caption has no width and keeps its size; the value gets what is left and shrinks to fit.
    // A caption 40 wide leaves 136 - 40 - 4 = 92.
    const Text left = UI::createLabel(card, {.text = caption + ":",
                                             .at = {-kHalf, y},
                                             .align = Align::left,
                                             .font = MAINFONT,
                                             .fontSize = theme::kBodySize,
                                             .color = theme::kFaintText});
    UI::createLabel(card, {.text = value,
                           .at = {kHalf, y},
                           .width = kTextWidth - left.width() - 4,
                           .align = Align::right,
                           .fontSize = theme::kBodySize});
}

std::string hitPointsOf(const GeneralRecord& general, bool withGain) {
    // The gain is the difference between two levels: 120 now and 135 at the next level would read
    // "120 (+15)".
    const int hp = getHp(general.level);
    return withGain ? fmt::format("{} (+{})", hp, getHp(general.level + 1) - hp) : std::to_string(hp);
}

}  // namespace

// Every art set other than `axis` uses the allied sheet.
std::string insigniaSheet(UnitAssets nation) {
    return nation == UnitAssets::axis ? "assets/sprite/general_rank_axis.png" : "assets/sprite/general_rank_allied.png";
}

Group showGeneralBasics(const App& app, const Group& container, const GeneralRecord& general,
                        const CardOptions& options) {
    Group card = container.newGroup({.at = options.at.in(container), .name = "generalCard"});
    drawPicture(app, card, general, {.scale = 1, .kindIcon = 19, .insignia = 25});
    UI::createLabel(
        card, {.text = general.name, .at = {0, 57}, .width = kTextWidth, .fontSize = 10, .color = theme::kHeadline});
    UI::createLabel(card, {.text = general.birth + " , in " + general.town,
                           .at = {0, 68},
                           .width = kTextWidth,
                           .font = MAINFONT,
                           .fontSize = theme::kSmallSize,
                           .color = theme::kFaintText});
    const std::string title = app.loca(rankTitleKey(general.nation, general.level));
    drawFact(card, app.loca("rank"), fmt::format("{} ({})", title, general.level), 82);
    drawFact(card, app.loca("general_hp"), hitPointsOf(general, options.playerGeneral), 95);
    return card;
}

// Both values are set in either case, so a call with false fully undoes one with true.
void GeneralPin::setGreyed(bool greyed) const {
    setDesaturation(greyed ? 0.9 : 0);
    setAlpha(greyed ? 0.6 : 1);
}

// Only the picture changes, not the general's record. The pin must come from `showGeneralPin`,
// since an empty one has no insignia to find.
void GeneralPin::setLevel(int level) const {
    Image(find(kInsigniaName).node()).setFrame(level);
}

GeneralPin showGeneralPin(App& app, const Group& container, const GeneralRecord& general, const PinOptions& options) {
    GeneralPin pin(container.newGroup({.at = options.at, .name = "pin_" + general.name}));
    // The kind icon gives up its own input, so that a tap on it counts as a tap on the pin.
    drawPicture(app, pin, general, {.scale = kPinScale, .kindIcon = 12, .insignia = 15}).setInputEnabled(false);
    UI::createLabel(pin,
                    {.text = general.name, .at = {0, 31}, .width = 76, .fontSize = theme::kBodySize, .shadow = true});
    // The default action keeps a copy of the general, so the caller's record may go away before
    // the tap. The app is held by reference and must outlive the pin.
    UI::makePressable(
        pin, options.onTap ? options.onTap : [&app, general] { showGeneralPage(app, general); });
    return pin;
}

}  // namespace tarkon::generalHelper
