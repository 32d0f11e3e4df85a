/*
 * Shows what a building's next level costs and yields, and carries out the upgrade. create() opens
 * the box and looks up the type of the building on the cell; the price, the button and the yields
 * are then drawn from it into box_, placed by its inner area. Whether the button works is decided
 * by the rules, not by the colours of the prices. A tap upgrades through the rules and closes the
 * popup.
 */
#include <array>

#include <fmt/core.h>

#include "game/battle/battle_overlay.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "rules/battle/commands.hpp"
#include "rules/map/buildings.hpp"

namespace tarkon {
namespace {

constexpr Size kBox{280, 150};
constexpr Size kPriceStrip{100, 20};
// Leaves a gap of 4 between strips that are 20 high; the three together take up 68.
constexpr double kRowStep = 24;
constexpr double kIconSize = 16;
constexpr double kLevelSize = 28;
constexpr double kLevelStep = 62;
constexpr std::array kCurrencies = {Currency::gold, Currency::material, Currency::supply};

void drawIcon(const Group& layer, Currency currency, Point at) {
    layer.newImage({.file = fmt::format("assets/icons/icon_{}.png", wordOf(currency)),
                    .at = at,
                    .size = Size{kIconSize, kIconSize}});
}

/// The price of a building's next level on the left, and on the right what it yields now and then.
class PopupUpgrade : public CellOverlay {
public:
    using CellOverlay::CellOverlay;

private:
    void create() override {
        box_ = UI::showPopupBox(app, view(),
                                {.headline = loca("upgrade_button_key"), .size = kBox, .returnScreen = UI::kZoomAway});
        const FieldBuilding& building = battle().MapData[cell()].building;
        // On a cell without a building the box stays open with nothing but its headline.
        if (!building) return;
        const BuildingType& type = battle().buildingType(building);
        // The price of the next level stands in the type of the present one.
        drawPrice(type.cost);
        drawButton();
        // Empty at the highest level, which drawIncome() receives as a null pointer.
        const std::optional<BuildingId> next = nextLevelOf(type.id);
        drawIncome(type, next ? &battle().catalogue.ressources.at(*next) : nullptr);
    }

    void drawPrice(Stock price) {
        Stock stock = battle().nation(battle().player()).stock;
        // The middle of the first strip, in the top left corner of the box; each pass of the loop
        // moves it down one row.
        Point at{box_.inner.left + kPriceStrip.width / 2, box_.inner.top + kPriceStrip.height / 2};
        for (const Currency currency : kCurrencies) {
            UI::showRoundedRect(box_.layer, {.at = at, .size = kPriceStrip, .fillColor = theme::kWell});
            // The icon's middle lies 38 left of the strip's middle, that is 12 from its left end,
            // so the icon covers 4 to 20.
            drawIcon(box_.layer, currency, at - Point{(kPriceStrip.width - kPriceStrip.height) / 2 - 2, 0});
            // Each price is judged by itself: with a stock of 50, a price of 50 keeps the normal
            // colour and 51 turns to kWorse.
            UI::createLabel(box_.layer, {.text = std::to_string(price[currency]),
                                         .at = at + Point{kPriceStrip.width / 2 - theme::kMargin, 0},
                                         .align = Align::right,
                                         .fontSize = 10,
                                         .color = stock[currency] < price[currency] ? theme::kWorse : theme::kText,
                                         .name = fmt::format("{}Cost", wordOf(currency))});
            at.y += kRowStep;
        }
    }

    void drawButton() {
        constexpr Size kButton{kPriceStrip.width, 28};
        // The rules are asked once, while the button is drawn. Its handler holds this popup by
        // pointer, so it must not outlive it.
        UI::createButton(box_.layer,
                         {.text = loca("upgrade_button_key"),
                          .at = {box_.inner.left + kButton.width / 2, box_.inner.bottom - kButton.height / 2},
                          .size = kButton,
                          .buttonImage = theme::kGreenButton,
                          .active = canUpgradeBuilding(battle(), cell()),
                          .onTap = [this] { buildUpgrade(); },
                          .name = "buildUpgrade"});
    }

    void drawIncome(const BuildingType& type, const BuildingType* next) {
        Rect well = box_.inner;
        // Only the left edge moves, so the well fills all that the price column leaves free.
        well.left += kPriceStrip.width + theme::kMargin;
        UI::showRoundedRect(box_.layer, {.at = well.center(), .size = well.size(), .fillColor = theme::kWell});

        // Measured from the well's left edge, the icons stand at 18, the present level at 62 and
        // the next at 124, with the arrow halfway between the two levels at 93.
        const Point icons{well.left + 18, well.top + 20};
        for (const Currency currency : kCurrencies) drawIcon(box_.layer, currency, icons + rowOf(currency));
        const Point present = icons + Point{44, 0};
        // Compared with itself, the present yield is never marked as better.
        drawLevel(present, type.level, type.prod, type.prod);
        // At the highest level the arrow and the second column are left out.
        if (next == nullptr) return;
        box_.layer.newPolygon(
            {.points = {{-3, -5}, {4, 0}, {-3, 5}}, .at = present + Point{kLevelStep / 2, 0}, .fill = theme::kBrass});
        // The picture follows from the present level plus one, while the figures come from the
        // next type.
        drawLevel(present + Point{kLevelStep, 0}, type.level + 1, next->prod, type.prod);
    }

    void drawLevel(Point at, int level, Stock income, Stock present) const {
        box_.layer.newImage({.file = fmt::format("assets/icon_buildingLevel_{}.png", level),
                             .at = at,
                             .size = Size{kLevelSize, kLevelSize}});
        for (const Currency currency : kCurrencies) {
            // The sign is always written: 5 appears as +5 and 0 as +0. Only a yield strictly above
            // the present one gets kBetter.
            UI::createLabel(box_.layer,
                            {.text = fmt::format("{:+}", income[currency]),
                             .at = at + rowOf(currency),
                             .fontSize = 10,
                             .color = income[currency] > present[currency] ? theme::kBetter : theme::kText});
        }
    }

    // Rows lie 29, 51 and 73 below the middle of the level picture. Icons and figures both use
    // these offsets, which keeps them in line.
    static Point rowOf(Currency currency) { return {0, 29 + 22 * static_cast<int>(currency)}; }

    void buildUpgrade() {
        // Comes before close(), as it still needs the cell of this popup.
        doUpgradeBuilding(battle(), cell());
        close();
    }

    UI::PopupBox box_;
};

}  // namespace

void definePopupUpgrade(App& app) {
    define<PopupUpgrade>(app, popupUpgrade);
}

}  // namespace tarkon
