/*
 * Sells units on a cell: a strip of tiles offers the types, and the space below shows picture,
 * skills, statistics and price of the chosen one. The options are fetched once on opening, and
 * tiles and details both read that list. Choosing a tile marks it, scrolls it into view and
 * rebuilds the details, and the same step makes the opening choice. The strip and the empty detail
 * group must therefore exist before the first selection. Buying passes the chosen type on and
 * closes the overlay.
 */
#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "game/battle/battle_overlay.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/units/skill_list.hpp"
#include "game/units/stat_block.hpp"
#include "platform/widgets.hpp"
#include "rules/battle/recruiting.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon {
namespace {

constexpr Size kBox{400, 280};
constexpr Size kTile{55, 74};
constexpr double kUnchosen = 0.5;
constexpr int kHighestLevelMark = 8;
constexpr Size kBuyButton{200, 38};
constexpr double kPictureColumn = 104;
constexpr double kStatColumns = 134;

// Meant for locked options only. A lock by science has an icon of its own; any other lock shows
// the level needed, held to the marks 1 to 8, so 0 gives mark 1 and 11 gives mark 8.
std::string lockMark(const BuildOption& option) {
    if (option.lock == BuildLock::science) return "assets/icon_science.png";
    return fmt::format("assets/icon_buildingLevel_{}.png", std::clamp(option.levelNeeded, 1, kHighestLevelMark));
}

/// A strip of the types that a cell sells, over the details and the price of the chosen one.
class PopupBuildUnits : public CellOverlay {
public:
    using CellOverlay::CellOverlay;

private:
    // The two images of a tile that change with the selection, kept so that select can reach them
    // without drawing the strip again.
    struct Tile {
        Image frame;
        Image picture;
    };

    void create() override {
        box_ = UI::showPopupBox(app, view(),
                                {.headline = loca("popup_build_unit_headline"),
                                 .size = kBox,
                                 .backdrop = "assets/background/background5.jpg",
                                 .backdropAlpha = 0.45,
                                 .returnScreen = UI::kZoomAway});
        detail_ = box_.layer.newGroup();
        // Prices and locks stay as they were on opening, since the list is not fetched again while
        // the overlay is up.
        options_ = buildOptions(battle(), cell(), params().typ);
        showBuildOptions();
        // Runs last, as it needs the tiles and the detail group. Without an opening choice the
        // lower part stays empty until a tile is pressed.
        if (const std::optional<ArtId> first = openingSelection(options_)) select(*first);
    }

    void showBuildOptions() {
        const Rect strip{box_.inner.left, box_.inner.top, box_.inner.right, box_.inner.top + kTile.height};
        UI::showRoundedRect(box_.layer, {.at = strip.center(), .size = strip.size(), .fillColor = theme::kWell});
        strip_ = platform::newScrollView(
            box_.layer, {.at = strip.center(), .size = strip.size(), .axis = platform::ScrollAxis::horizontal});
        // The x of a tile is its middle, so the row starts half a tile in: 27.5, then 82.5, then
        // 137.5.
        double x = kTile.width / 2;
        for (const BuildOption& option : options_) {
            drawTile(option, strip_.content().newGroup({.at = {x, 0}, .name = fmt::format("unit_{}", option.artId)}));
            x += kTile.width;
        }
    }

    // Coordinates are relative to the middle of the tile's top edge: x 0 is the middle, and y runs
    // from 0 to 74.
    void drawTile(const BuildOption& option, const Group& tile) {
        constexpr Point kPictureAt{0, 23};
        const ArtId artId = option.artId;
        const NationId player = battle().player();
        const Point middle{0, kTile.height / 2};
        // Spans the whole tile unseen, so the group measures 55 by 74 whatever its pictures cover.
        tile.newRect({.at = middle, .size = kTile, .fill = platform::kTransparent});
        // Keyed by type, so the options have to name each type once; a second tile of the same
        // type would replace the first one's entry.
        tiles_[artId] = {
            .frame = tile.newImage(
                {.file = "assets/unitSelect.png", .at = middle, .size = Size{kTile.width - 1, kTile.height - 4}}),
            .picture = UI::displayUnitPic(app.catalogue, tile, {.artId = artId, .owner = player, .at = kPictureAt})};
        tile.newImage({.file = "assets/sprite/unit_upgrade_wide_sprite.png",
                       .frame = app.playerData.basic.researchLevel(artId),
                       .at = {0, 45},
                       .size = Size{40, 6}});
        UI::createLabel(tile, {.text = UI::showUnitName(app, battle(), artId, player),
                               .at = {0, 59},
                               .width = kTile.width - 7,
                               .height = 18,
                               .font = MAINFONT,
                               .fontSize = theme::kSmallSize});
        // A tile that is not locked ends here with its press action. A locked one gets none, so it
        // can't be chosen by hand; it loses its colour and carries the mark of what is missing.
        if (option.lock == BuildLock::none) return tile.onPress([this, artId] { select(artId); });
        tiles_[artId].picture.setDesaturation(1);
        tile.newImage({.file = lockMark(option), .at = kPictureAt, .size = Size{20, 20}, .alpha = 0.9});
    }

    // The choice has to be a type from options_, since both the lookup in tiles_ and the search in
    // the list take for granted that it is found.
    void select(ArtId chosen) {
        for (const auto& [artId, tile] : tiles_) {
            tile.frame.setVisible(artId == chosen);
            tile.picture.setAlpha(artId == chosen ? 1 : kUnchosen);
        }
        // The opening choice may lie beyond the visible end of the strip, so it is scrolled into
        // view as well.
        strip_.reveal(tiles_.at(chosen).frame);
        displayUnit(*std::ranges::find(options_, chosen, &BuildOption::artId));
    }

    void displayUnit(const BuildOption& option) {
        const NationId player = battle().player();
        // The type as the player's nation fields it. Skills, statistics and description below all
        // use this one, so that they agree with each other.
        const UnitSpec type = changeUnitSkills(app.catalogue, option.artId, player);
        Rect room = box_.inner;
        // Starts one margin below the strip, whose height is that of a tile.
        room.top += kTile.height + theme::kMargin;
        // The group is reused for every choice, so the previous unit must go first or the two
        // would overlap.
        detail_.clear();

        const double column = room.left + kPictureColumn / 2;
        UI::displayUnitPic(app.catalogue, detail_,
                           {.artId = option.artId, .owner = player, .at = {column, room.top + 34}, .size = 76});
        UI::createLabel(detail_, {.text = UI::showUnitName(app, battle(), option.artId, player),
                                  .at = {column, room.top + 80},
                                  .width = kPictureColumn,
                                  .height = 26,
                                  .color = theme::kHeadline,
                                  .shadow = true});
        generalHelper::showSkills(detail_, generalHelper::listSkills(loca, type),
                                  {.at = {room.left + 4, room.top + 100}});

        const Point stats{room.left + kPictureColumn + theme::kMargin, room.top};
        unitHelper::showStatRows(app, detail_, type, unitHelper::statTextsOf(app, type), {.at = stats});
        // Stands to the right of the statistics and takes the width that is left. Its height stops
        // a margin above the buy button, so a long description can't run into it.
        UI::createParagraph(detail_, {.text = loca(fmt::format("unit_desc.{}", type.origin)),
                                      .at = stats + Point{kStatColumns, 2},
                                      .width = room.right - stats.x - kStatColumns,
                                      .maxHeight = room.height() - kBuyButton.height - theme::kMargin});
        drawButton(option, {room.right - kBuyButton.width / 2, room.bottom - kBuyButton.height / 2});
    }

    // An unavailable type gets no button at all. For alreadyBuilt the text changes and an empty
    // stock replaces the price. Every state except possible leaves the button locked, so a type
    // that can't be bought now still shows what it costs.
    void drawButton(const BuildOption& option, Point at) {
        if (option.purchase == Purchase::unavailable) return;
        const bool built = option.purchase == Purchase::alreadyBuilt;
        UI::createPremiumButton(app, detail_,
                                {.text = loca(built ? "popup_build_unit_build" : "buildButton_key"),
                                 .at = at,
                                 .size = kBuyButton,
                                 .stockPrice = built ? Stock{} : option.price,
                                 .stock = battle().nation(battle().player()).stock,
                                 .locked = option.purchase != Purchase::possible,
                                 .onTap = [this, artId = option.artId] { buy(artId); },
                                 .name = "buyUnit"});
    }

    // Closing straight after the order means that the list fetched on opening never has to be
    // brought up to date.
    void buy(ArtId artId) {
        buyUnit(battle(), cell(), params().typ, artId);
        close();
    }

    UI::PopupBox box_;
    platform::ScrollView strip_;
    Group detail_;
    std::vector<BuildOption> options_;
    // Ordered by type, not by position in the strip; the order on screen comes from options_.
    std::map<ArtId, Tile> tiles_;
};

}  // namespace

// Ties the overlay to the key popupBuildUnits, so that it can be opened by it.
void definePopupBuildUnits(App& app) {
    define<PopupBuildUnits>(app, popupBuildUnits);
}

}  // namespace tarkon
