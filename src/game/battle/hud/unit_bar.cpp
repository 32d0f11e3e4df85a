/*
 * Draws a single row about one unit at the bottom middle of the stage, from its flag on the left
 * to its upgrade level on the right. showUnitBar() keeps no state: each call creates the parts
 * anew in the caller's container and returns the area they cover, for the caller to place other
 * things by. The fuel figure is worked out in a function of its own, so it can also be had without
 * drawing.
 */
#include "game/battle/hud/unit_bar.hpp"

#include <fmt/core.h>

#include "game/app/app.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/ui/widgets.hpp"
#include "rules/units/fuel.hpp"

namespace tarkon {
namespace {

constexpr Size kBar{220, 19};
// Measured to the bar's middle: at a height of 19, its lower edge ends 6.5 above the bottom of the
// stage.
constexpr double kAboveBottom = 16;

// From the bar's left end.
constexpr double kFlagAt = 6;
constexpr double kHonorAt = 24;
constexpr double kKindAt = 38;
constexpr double kNameAt = 50;
// The name may run from 50 to 160, and the fuel icon starts at 163.5. The fuel label ends at 201,
// just before the frame around the upgrade level at 203.5.
constexpr double kFuelAt = 170;
constexpr double kModelAt = 209;

constexpr const char* kFuelSheet = "assets/sprite/current_fuel_sprite.png";
constexpr const char* kHonorSheet = "assets/sprite/unit_upgrade_sprite2.png";
constexpr Size kFlagSize{21, 21};
constexpr Size kHonorSize{7, 15};
constexpr Size kKindSize{16, 16};
constexpr Size kFuelSize{13, 13};

// Trains share the picture of tanks, which is why preloadUnitBar() has no entry for them.
std::string kindIcon(UnitKind kind) {
    return fmt::format("assets/icons/unit_damage_{}.png", wordOf(kind == UnitKind::train ? UnitKind::tank : kind));
}

// Compares the reserve with the cost of a move. At a cost of 5, a reserve of up to 5 is critical,
// 6 to 15 is low and 16 is enough. The critical case has to be tested first, as it also meets the
// condition for low.
int fuelFrame(FuelFigure fuel) {
    constexpr int kEnough = 2;
    constexpr int kLow = 3;
    constexpr int kCritical = 4;
    constexpr int kMovesWhenLow = 3;
    if (fuel.reserve <= fuel.cost) return kCritical;
    return fuel.reserve <= kMovesWhenLow * fuel.cost ? kLow : kEnough;
}

void drawFuel(const Group& bar, FuelFigure fuel) {
    // A unit whose moves cost nothing shows no fuel at all. This also keeps fuelFrame() from being
    // asked about a cost of zero, where an empty reserve would count as critical.
    if (fuel.cost <= 0) return;
    bar.newImage({.file = kFuelSheet, .frame = fuelFrame(fuel), .at = {kFuelAt, 0}, .size = kFuelSize});
    UI::createLabel(bar, {.text = fmt::format("{}\n({})", fuel.cost, fuel.reserve),
                          .at = {kFuelAt + 19, 0},
                          .width = 24,
                          .height = kBar.height - 2,
                          .fontSize = theme::kSmallSize,
                          .name = "fuel"});
}

}  // namespace

// The sizes are the same constants that the drawing uses. A size changed in just one of the two
// places would prepare pictures other than those shown.
void preloadUnitBar(platform::Stage& stage) {
    stage.preload(theme::kFlagSheet, kFlagSize);
    stage.preload(kHonorSheet, kHonorSize);
    stage.preload(kFuelSheet, kFuelSize);
    for (const UnitKind kind : {UnitKind::soldier, UnitKind::tank, UnitKind::naval, UnitKind::air, UnitKind::building})
        stage.preload(kindIcon(kind), kKindSize);
}

FuelFigure fuelFigureOf(const Battle& battle, const UnitRecord& unit) {
    // A carried unit draws on its nation's supply, so its own tank does not count: at a cost of 4
    // and a supply of 10 it shows as low, however full the tank is.
    return {getFuelCost(battle, unit), unit.carried() ? battle.nation(unit.owner).stock.supply : unit.fuel.current};
}

Rect showUnitBar(const App& app, const Group& container, const Battle& battle, const UnitRecord& unit) {
    const UnitSpec& type = battle.ownType(unit);
    const Rect area = Rect::around({app.stage.center().x, app.stage.height() - kAboveBottom}, kBar);
    UI::showRoundedRect(container, {.at = area.center(),
                                    .size = kBar,
                                    .edgeRound = 4,
                                    .stroke = {0.75, theme::kBrassDark},
                                    .block = true,
                                    .name = "unitBar"});

    // The group's origin is the middle of the bar's left end, so the offsets above apply directly
    // and 0 is the centre line.
    const Group bar = container.newGroup({.at = {area.left, area.center().y}});
    bar.newImage(
        {.file = theme::kFlagSheet, .frame = theme::flagFrame(unit.owner), .at = {kFlagAt, 0}, .size = kFlagSize});
    // The honor is itself the frame number, so the sheet needs a frame for each value that a unit
    // can reach.
    bar.newImage({.file = kHonorSheet, .frame = unit.honor, .at = {kHonorAt, 0}, .size = kHonorSize});
    bar.newImage({.file = kindIcon(type.unit), .at = {kKindAt, 0}, .size = kKindSize, .desaturate = 1});
    UI::createLabel(bar,
                    {.text = fmt::format("{}th {}", unit.unitId, UI::showUnitName(app, battle, unit.artId, unit.owner)),
                     .at = {kNameAt, 0},
                     .width = 110,
                     .align = Align::left,
                     .font = MAINFONT,
                     .fontSize = app.settings.FONTSIZE - 1,
                     .name = "unitName"});
    drawFuel(bar, fuelFigureOf(battle, unit));
    // Level 0 gets neither frame nor number, and its place at the right end stays empty.
    if (type.upgradeLevel > 0) {
        UI::showRoundedRect(bar, {.at = {kModelAt, 0}, .size = {11, 11}, .stroke = {0.75, theme::kBrass}});
        UI::createLabel(bar, {.text = std::to_string(type.upgradeLevel),
                              .at = {kModelAt, 0},
                              .fontSize = theme::kBodySize,
                              .color = theme::kHeadline});
    }
    return area;
}

}  // namespace tarkon
