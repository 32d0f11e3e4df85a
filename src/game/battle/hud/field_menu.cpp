/*
 * Draws the menu of the chosen cell: terrain figures, a column of action buttons, and the unit bar
 * with its refuel buttons. `showFieldMenu` sets the cell and always draws, whereas `refresh` takes
 * a new `Look` and draws only if it differs from the last. A change that `Look` does not record
 * therefore causes no redraw. Buttons give commands to the battle or open an overlay for the cell,
 * and then refresh the screen.
 */
#include "game/battle/hud/field_menu.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/battle/hud/hud.hpp"
#include "game/battle/map_view.hpp"
#include "game/ui/unit_pictures.hpp"
#include "rules/battle/commands.hpp"
#include "rules/mission/popups.hpp"

namespace tarkon {
namespace {

constexpr double kSmallButton = 25;
constexpr double kSmallerButton = 20;
constexpr Point kColumnCorner{5, 28};
constexpr double kColumnGap = 2;
constexpr double kRefuelGap = 5;
constexpr Size kFigure{45, 15};

struct ButtonFace {
    FieldAction action;
    int frame;
    const char* name;
};

constexpr int kRefuelFrame = 18;
// `drawColumn` searches this table by action and uses the result unchecked, so an action that can
// appear in the column needs a row here. The order of the rows does not matter; the buttons follow
// the order of the offer.
constexpr std::array kFaces = {
    ButtonFace{FieldAction::recruitAir, 1, "recruitAir"},
    ButtonFace{FieldAction::airlift, 2, "airlift"},
    ButtonFace{FieldAction::upgrade, 3, "upgrade"},
    ButtonFace{FieldAction::construct, 4, "construct"},
    ButtonFace{FieldAction::lorry, 5, "lorry"},
    ButtonFace{FieldAction::repair, 6, "repair"},
    ButtonFace{FieldAction::recruitSoldier, 7, "recruitSoldier"},
    ButtonFace{FieldAction::recruitTank, 8, "recruitTank"},
    ButtonFace{FieldAction::info, 9, "info"},
    ButtonFace{FieldAction::recruitNaval, 10, "recruitNaval"},
};

}  // namespace

FieldMenu::FieldMenu(MapView& screen)
    : screen_(screen), menu_(screen.layers().UILayout.newGroup({.name = "fieldMenu"})) {
    // Read before the first tap, which would otherwise wait for them.
    const double size = kSmallButton * buttonScaleFactor(screen.app.settings.DEVICE);
    screen.stage().preload("assets/sprite/button_sheet.png", {size, size});
    preloadUnitBar(screen.stage());
}

void FieldMenu::showFieldMenu(std::optional<Cell> cell) {
    // Set before anything else, because drawing and the opening of overlays read it. Without a
    // cell `refresh` does nothing, so the old `look_` may stay.
    cell_ = cell;
    if (!cell) return menu_.clear();
    look_ = lookOf(*cell);
    draw();

    const Battle& battle = screen_.battle();
    const UnitRecord* unit = battle.findUnit(look_.unit);
    // `exchange` hands back the flag's old value and sets it, so a flag that is still false holds
    // back one preview. It is not reached, and the flag stays as it is, when there is no unit.
    const bool mayPreview = unit != nullptr && std::exchange(showUnitInfo_, true);
    if (unit != nullptr) showStandingOrder(*unit);
    if (!battle.takesCommands()) return;
    if (const std::optional<BuildList> deploy = fieldOffer(battle, *cell).deploy) {
        // After the markers of a unit that stands there, which the overlay then takes away.
        menu_.after(0, [this, cell, deploy] {
            // By the time this runs another cell may be chosen or the player's turn may be over,
            // so both are asked again.
            if (cell_ == cell && screen_.battle().takesCommands()) openOverlay(popupBuildUnits, *deploy);
        });
    } else if (mayPreview) {
        previewAtFirstSight(*unit);
    }
}

void FieldMenu::refresh() {
    if (!cell_) return;
    // The cell can lie outside the map if the map has changed since it was chosen; `lookOf` must
    // not index it then.
    if (!screen_.battle().MapData.contains(*cell_)) return showFieldMenu(std::nullopt);
    if (Look look = lookOf(*cell_); look != look_) {
        look_ = std::move(look);
        draw();
    }
}

FieldMenu::Look FieldMenu::lookOf(Cell cell) const {
    const Battle& battle = screen_.battle();
    const HexField& field = battle.MapData[cell];
    const FieldOffer offer = fieldOffer(battle, cell);
    Look look{field.geography, field.building.hp, offer.actions, offer.refuelAmounts};
    // The info action also vouches for a unit on the cell: `unitAt` is dereferenced without a
    // check, and only here does `look.unit` get its id.
    if (offer.has(FieldAction::info)) {
        const UnitRecord& unit = *battle.unitAt(cell);
        look.unit = unit.unitId;
        look.honor = unit.honor;
        look.fuel = fuelFigureOf(battle, unit);
    }
    return look;
}

void FieldMenu::draw() {
    const Battle& battle = screen_.battle();
    menu_.clear();
    drawTerrainFigures();
    drawColumn();
    if (const UnitRecord* unit = battle.findUnit(look_.unit)) {
        // The unit bar has to be drawn first, since the row of refuel buttons starts at the right
        // edge it returns.
        drawRefuelRow(showUnitBar(screen_.app, menu_, battle, *unit));
    }
}

void FieldMenu::drawTerrainFigures() const {
    constexpr double kSignWidth = 14;
    const HexField& field = screen_.battle().MapData[*cell_];
    Point left{Hud::kFreeFrom, kHudBarHeight / 2};
    const auto draw = [&](const std::string& name, const std::string& text) {
        menu_.newImage({.file = fmt::format("assets/icons/icon_{}_rect.png", name),
                        .at = left,
                        .size = kFigure,
                        .anchor = anchor::kLeft});
        // Centres the text in the space beside the sign, which takes the left 14 of the 45 units:
        // the middle lies at (14 + 45 - 1) / 2 = 29 and the width is 28, so the text spans 15 to
        // 43.
        UI::createLabel(menu_, {.text = text,
                                .at = left + Point{(kSignWidth + kFigure.width - 1) / 2, 0},
                                .width = kFigure.width - kSignWidth - 3,
                                .fontSize = screen_.app.settings.FONTSIZE - 1,
                                .name = name});
        left.x += kFigure.width + 3;
    };
    draw("attack", fmt::format("{}%", field.terrain->attackBonus));
    draw("defend", fmt::format("{}%", field.terrain->defendBonus));
    // Tests whether the figures are present, not whether they are above zero, so a building at 0
    // points still shows them.
    if (const FieldBuilding& building = field.building; building.hp && building.maxHp) {
        draw("building_hp", fmt::format("{}/{}", *building.hp, *building.maxHp));
    }
}

void FieldMenu::drawColumn() {
    if (look_.actions.empty()) return;
    const double size = kSmallButton * buttonScaleFactor(screen_.app.settings.DEVICE);
    const double step = size + kColumnGap;
    // A tap that just misses a button must not reach the map.
    menu_
        .newRect({.at = {0, kHudBarHeight},
                  .size = {size + 2 * kColumnCorner.x, step * static_cast<double>(look_.actions.size()) + 10},
                  .fill = platform::kTransparent,
                  .anchor = anchor::kTopLeft})
        .blockInput();
    // Positions are the centres of the buttons. At a scale factor of 1 the first lies at (17.5,
    // 40.5) and the next one 25 + 2 = 27 lower.
    Point at = kColumnCorner + Point{size / 2, size / 2};
    for (const FieldAction action : look_.actions) {
        const ButtonFace& face = *std::ranges::find(kFaces, action, &ButtonFace::action);
        addButton(face.frame, at, size, face.name, [this, action] { run(action); });
        at.y += step;
    }
}

void FieldMenu::drawRefuelRow(Rect unitBar) {
    const double size = kSmallerButton * buttonScaleFactor(screen_.app.settings.DEVICE);
    Point at{unitBar.right + kRefuelGap + size / 2, unitBar.center().y};
    for (const int amount : look_.refuelAmounts) {
        // The amount is copied into the command, while the unit's id is read from `look_` at the
        // tap.
        const Group button = addButton(kRefuelFrame, at, size, fmt::format("refuel_{}", amount),
                                       [this, amount] { doRefuelUnit(screen_.battle(), look_.unit, amount); });
        UI::createLabel(button, {.text = fmt::format("+{}", amount), .at = {0, size * 0.21}, .fontSize = size * 0.28});
        at.x += size + kRefuelGap;
    }
}

Group FieldMenu::addButton(int frame, Point at, double size, std::string name, platform::Action command) const {
    Group button = menu_.newGroup({.at = at, .name = std::move(name)});
    button.newImage({.file = "assets/sprite/button_sheet.png", .frame = frame, .size = Size{size, size}});
    UI::makePressable(button, [&screen = screen_, command = std::move(command)] {
        command();
        // Comes after the command, so that the screen shows what it has changed, such as an action
        // that is no longer on offer.
        screen.refresh();
    });
    return button;
}

void FieldMenu::showStandingOrder(const UnitRecord& unit) const {
    // Another nation's order is shown only when the switch for unit details is on, and the
    // player's own units are left out.
    if (!screen_.app.settings.SHOWUNITDETAILS || unit.owner == screen_.battle().player()) return;
    if (unit.order.target) screen_.selection().showDebugPath(unit, *unit.order.target);
}

void FieldMenu::previewAtFirstSight(const UnitRecord& unit) const {
    App& app = screen_.app;
    Battle& battle = screen_.battle();
    const UnitSpec& type = battle.ownType(unit);
    if (!type.showInfo || unit.owner != battle.player()) return;
    // The insert both asks and remembers, so it has to come after the checks above; otherwise a
    // type that shows no preview would be noted as seen. The key is the type's origin, so types
    // that share one get a single preview between them.
    if (!app.playerData.basic.infoData.insert(type.origin).second) return;

    const std::string name = app.loca(fmt::format("unit_name.{}", unit.artId));
    const PanelPicture picture{.frame = UI::showUnitPic(battle.catalogue, unit.artId, unit.owner),
                               .image = UI::unitSheet(battle.catalogue, unit.owner),
                               .width = 80,
                               .height = 80};
    showPopup(
        battle,
        {.value = {.text = app.loca(fmt::format("unit_desc.{}", type.origin)),
                   .headline = fmt::format("{} - {}", app.loca("unit_preview"), name),
                   .fontSize = app.settings.FONTSIZE - 1},
         .option = {.backgroundShadow = true, .blockBackground = true, .picture = picture, .infoPicInside = true}});
    // Reached only when the insert above has added to the profile.
    app.skyHelper.updateUser();
}

void FieldMenu::run(FieldAction action) const {
    Battle& battle = screen_.battle();
    // Every action that has a build list shares one overlay, and the list tells it what to offer.
    if (const std::optional<BuildList> list = buildListOf(action)) return openOverlay(popupBuildUnits, *list);
    if (action == FieldAction::info) return openOverlay(popupUnitInfo);
    if (action == FieldAction::upgrade) return openOverlay(popupUpgrade);
    if (action == FieldAction::repair) {
        doRepairBuilding(battle, look_.unit);
    } else {
        // Takes whatever is left: airlift goes to the airport and anything else is treated as the
        // lorry, so a new action must be handled before this point.
        barkUnit(battle, look_.unit, action == FieldAction::airlift ? BarkLocation::airport : BarkLocation::lorry);
    }
}

void FieldMenu::openOverlay(OverlayName<CellOverlayParams> overlay, BuildList typ) const {
    screen_.selection().clearMarkers();
    screen_.app.playSound("click");
    // `cell_` must be set. The buttons that lead here are cleared along with it, and the delayed
    // opening compares it first.
    screen_.app.showOverlay(overlay, {cell_->x, cell_->y, typ});
}

}  // namespace tarkon
