/*
 * Draws a general in three columns into a group the caller supplies, and prepares the buttons and
 * log lines for improving him. The full view first works out three anchors from the stage width,
 * then puts attributes, card and skills into one new group, so a caller can drop or redraw them
 * together. The page variant opens a popup and draws the same columns on it. Nothing is remembered
 * between calls: the figures come from the record passed in, and a changed record needs a fresh
 * drawing. Prices, caps and permissions come from the career rules, while this code arranges them.
 */
#include "game/units/general_detail.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/app/app.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/counters.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/stat_row.hpp"
#include "game/units/general_card.hpp"
#include "game/units/skill_list.hpp"

namespace tarkon::generalHelper {
namespace {

/// In the order of `kGeneralAttributes`.
constexpr std::array kAttributeIcons = {
    UI::DataTyp::damageSoldier,  UI::DataTyp::damageTank, UI::DataTyp::damageAir, UI::DataTyp::damageNaval,
    UI::DataTyp::damageBuilding, UI::DataTyp::movePoints, UI::DataTyp::defend};
constexpr int kPointsPerBarStep = 20;
constexpr double kAttributeRowHeight = 25;
constexpr const char* kPageName = "generalPage";

// Expects a general with a free skill slot, which showSkillColumn checks first. If his level is
// still too low, a line of text names the rank and level that open the next skill; otherwise the
// button with its price takes that place.
void drawSkillOffer(App& app, const Group& column, const GeneralRecord& general, const SkillShop& shop, double top) {
    if (!canLearnSkill(general)) {
        const int level = levelForNextSkill(general);
        const std::string title = app.loca(rankTitleKey(general.nation, level));
        UI::createBulletPoint(column, {.text = fmt::format("{} {} ({})", app.loca("general_add_skill"), title, level),
                                       .at = {0, top},
                                       .width = kDetailColumn.width});
        return;
    }
    const Size size{kDetailColumn.width, 40};
    // The button is placed by its centre, so with a column of 150 and a height of 40 it sits at x
    // 75 and 20 below `top`, and fills the column from edge to edge.
    UI::createPremiumButton(app, column,
                            {.text = app.loca("menu_headquarter_button_skill"),
                             .at = {size.width / 2, top + size.height / 2},
                             .size = size,
                             .fontSize = 10,
                             .price = skillPrice(general),
                             .onTap =
                                 [&app, shop] {
                                     // The shop is captured by value here and in onTap, because
                                     // both run long after the caller's options have gone. Only
                                     // the app is held by reference, so it has to outlive the
                                     // button.
                                     const auto reload = [shop](const GeneralRecord& /*taught*/) {
                                         // A shop may come without a reload action, and then
                                         // nothing is redrawn.
                                         if (shop.reload) shop.reload();
                                     };
                                     app.skyHelper.addNewSkill(shop.generalId, {shop.scene, reload});
                                 },
                             .name = "buySkill"});
}

}  // namespace

DetailAnchors detailAnchors(const platform::Stage& stage, double top) {
    constexpr double kNarrowestScreen = 480;
    // A fifth of the width beyond 480 goes to the margin on either side: 480 gives 6, 680 gives 6
    // + 200 / 5 = 46. Narrower stages are held at 6 by the max, so the margin cannot turn
    // negative.
    const double margin = 6 + std::max(stage.width() - kNarrowestScreen, 0.0) / 5;
    return {.leftPosition = {margin, top},
            .middlePosition = {stage.center().x, top + 65},
            .rightPosition = {stage.width() - margin - kDetailColumn.width, top}};
}

Group showHardskills(const App& app, const Group& container, const GeneralRecord& general,
                     const HardskillsOptions& options) {
    constexpr double kIconSize = 22;
    constexpr Size kBar{90, 18};
    Group rows = container.newGroup({.at = options.at});
    // One index reads the attributes, their icons and the added amounts, so the three arrays must
    // keep the same order and length. Seven rows of 25 make up the 175 of kDetailColumn.height;
    // another attribute would outgrow the column.
    for (std::size_t row = 0; row < kGeneralAttributes.size(); ++row) {
        // The middle of the row, as icon, bar and number are all centred on it: 12.5 for the first
        // row, 37.5 for the second.
        const double y = (static_cast<double>(row) + 0.5) * kAttributeRowHeight;
        const int value = general.*kGeneralAttributes[row];
        const double barLeft = kDetailColumn.width - kBar.width - 4;
        UI::showStatIcon(app, rows, kAttributeIcons[row], {kIconSize / 2, y}, kIconSize);
        // Whole steps of 20 points pick the frame, counted from 1: values 0 to 19 show frame 1, 45
        // shows 45 / 20 + 1 = 3, and 100 shows frame 6.
        rows.newImage({.file = "assets/sprite/general_attributes_sprite.png",
                       .frame = value / kPointsPerBarStep + 1,
                       .at = {barLeft, y},
                       .size = kBar,
                       .anchor = anchor::kLeft});
        // Centred in the gap between icon and bar: the bar starts at 150 - 90 - 4 = 56, so the
        // number stands at (22 + 56) / 2 = 39.
        const Text number = UI::createLabel(
            rows, {.text = std::to_string(value), .at = {(kIconSize + barLeft) / 2, y}, .fontSize = 10});
        // The record already includes the gain, so the count starts below it: a value of 45 with 5
        // added runs from 40 up to 45. Attributes without a gain keep their plain label.
        if (const int added = options.addAttributes.*kAddedAttributes[row]; added > 0) {
            incrementScore(number, {.startValue = value - added, .amount = added, .duration = 250, .addSize = 9});
        }
    }
    return rows;
}

Group showSkillColumn(App& app, const Group& container, const GeneralRecord& general, Point at,
                      const std::optional<SkillShop>& shop) {
    const SkillList skills = listSkills(app.loca, general);
    Group column = showSkills(container, skills, {.at = at, .mode = SkillMode::inColumn, .width = kDetailColumn.width});
    if (shop && hasFreeSkillSlot(general)) {
        // The offer goes under the last listed entry, 4 further down. This relies on column mode
        // giving each entry of the list one row of kSkillRowHeight.
        drawSkillOffer(app, column, general, *shop, static_cast<double>(skills.size()) * kSkillRowHeight + 4);
    }
    return column;
}

Group showGraduateInfo(const App& app, const Group& container, Point at) {
    constexpr double kGap = 4;
    constexpr double kPadding = 8;
    constexpr double kBelowStrip = 14;  ///< Clear of the names above and of the backdrop's compass behind them.
    // The panel fills the column, so that on a narrow screen it keeps the column's margin to the window's edge.
    const double width = kDetailColumn.width - 2 * kPadding;
    Group note = container.newGroup({.at = {at.x + kPadding, at.y + kPadding + kBelowStrip}});
    // Measures the note at the moment of the call, before the next text is added, so every text
    // lands 4 below what is already there. The order of the calls below is therefore the order on
    // screen.
    const auto next = [&] { return Point{0, note.height() + kGap}; };
    UI::createParagraph(note, {.text = app.loca("menu_academy_button_key"),
                               .width = width,
                               .font = HEADLINEFONT,
                               .fontSize = 10,
                               .color = theme::kHeadline});
    UI::createParagraph(note, {.text = app.loca("menu_academy_info_1_key"), .at = next(), .width = width});
    for (const char* key : {"menu_academy_info_2_key", "menu_academy_info_3_key"}) {
        UI::createBulletPoint(note, {.text = app.loca(key), .at = next(), .width = width});
    }
    // A panel of its own, so that the note reads clearly over the backdrop's ornaments.
    const Size panel{width + 2 * kPadding, note.height() + 2 * kPadding};
    // Made last because its height depends on the finished text, then sent to the back, or it
    // would cover that text. Its width is 134 + 16 = 150, the full column again.
    UI::showRoundedRect(note, {.at = Point{width / 2, note.height() / 2}, .size = panel, .alpha = 0.85}).toBack();
    return note;
}

// The anchors are stage coordinates, so the container has to share the stage's origin or the
// columns shift with it.
Group showGeneralDetail(App& app, const Group& container, const GeneralRecord& general, const DetailOptions& options) {
    const DetailAnchors anchors = detailAnchors(app.stage, options.top);
    Group detail = container.newGroup();
    showHardskills(app, detail, general, {.at = anchors.leftPosition, .addAttributes = options.addAttributes});
    showGeneralBasics(app, detail, general, {.at = anchors.middlePosition, .playerGeneral = options.playerGeneral});
    showSkillColumn(app, detail, general, anchors.rightPosition, options.shop);
    return detail;
}

// Any purchase other than addLevel is treated as training. At the cap the button stays locked and
// keeps the "max" text, without counter or price.
UI::CostButtonOptions improvementButton(const Loca& loca, const GeneralRecord& general, api::GeneralPurchase art) {
    const bool promotes = art == api::GeneralPurchase::addLevel;
    UI::CostButtonOptions button{.text = loca("menu_headquarter_button_max"),
                                 .locked = !(promotes ? canBePromoted(general) : canBeTrained(general)),
                                 .name = promotes ? "promote" : "train"};
    if (!button.locked) {
        // A second line shows the steps taken and the cap, so 2 of 5 reads "(2/5)".
        button.text = fmt::format("{}\n({}/{})",
                                  loca(promotes ? "menu_headquarter_button_promote" : "menu_headquarter_button_train"),
                                  promotes ? general.maxLevelUp : general.maxTraining,
                                  promotes ? promotionCap(general) : trainingCap(general));
        button.price = promotes ? promotionPrice(general) : trainingPrice(general);
    }
    return button;
}

// Reads the record as it stands, so it has to be called before the purchase changes it: at level 4
// it says "from: 4 to 5", and after the promotion it would say "from: 5 to 6".
std::string improvementLine(const GeneralRecord& general, api::GeneralPurchase art) {
    if (art == api::GeneralPurchase::addLevel) {
        return fmt::format("Increase general level from: {} to {} - for :{}", general.level, general.level + 1,
                           general.name);
    }
    return fmt::format("Increase general rank: {} current stars amount: {}", general.name, checkMilitaryRank(general));
}

void showGeneralPage(App& app, const GeneralRecord& general) {
    const Group view = UI::frontView(app);
    // Without this a second call would stack another page over the first. It finds the earlier one
    // by the name that is given to the new dialog further down.
    view.find(kPageName).remove();
    const UI::PopupBox page = UI::showPopupBox(app, view,
                                               {.headline = general.name,
                                                .layout = UI::PopupLayout::page,
                                                .backdrop = "assets/background/background3.jpg",
                                                .backdropAlpha = 0.12,
                                                .returnScreen = route::Close{}});
    page.dialog.setName(kPageName);
    // Centres the columns in the page, half of 175 above its middle. No shop and no player flag
    // are passed, so this page offers no skills for sale.
    showGeneralDetail(app, page.layer, general, {.top = page.inner.center().y - kDetailColumn.height / 2});
}

}  // namespace tarkon::generalHelper
