/*
 * Formats a unit type's statistics, lays them out in rows and combines them with the type's skills
 * in a block, a tile and a detail box. `statTextsOf` only makes strings and `showStatRows` only
 * places them, so a caller can replace single texts in between. `unitAttributes` joins both steps
 * for a type of the catalogue and adds its skills. A tap on the tile from `showUnit` leads to
 * `showUnitDetail`, which fills its box with the picture and `unitAttributes`.
 */
#include "game/units/stat_block.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/numbers.hpp"
#include "game/app/app.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/stat_row.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/units/skill_list.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon::unitHelper {
namespace {

// The sizes for one `VisualSetting`. `row` holds the width of a column and the height of a single
// row.
struct Layout {
    double fontSize;
    double iconSize;
    Size row;
};

/// In the order of `VisualSetting`.
constexpr std::array<Layout, 3> kLayouts = {{{6, 12, {50, 14}}, {8, 18, {65, 20}}, {10, 28, {85, 30}}}};
// Splits the ten rows into two columns. `unitAttributes` also uses it to find the lower edge of
// the rows.
constexpr int kRowsPerColumn = 5;

/// In the order of `UI::DataTyp`.
constexpr std::array kRows = {&StatTexts::damageSoldier, &StatTexts::damageTank,     &StatTexts::damageAir,
                              &StatTexts::damageNaval,   &StatTexts::damageBuilding, &StatTexts::hp,
                              &StatTexts::defend,        &StatTexts::movePoints,     &StatTexts::showAttackRange,
                              &StatTexts::supply};

const Layout& layoutOf(VisualSetting setting) {
    // `at` throws for a setting that has no layout, so a new setting needs its own row in the
    // table.
    return kLayouts.at(static_cast<std::size_t>(setting));
}

int researchLevelOf(const App& app, const UnitSpec& type) {
    // A level below 1 is raised to 1, so a type the player has not researched shows the values of
    // the first level.
    return std::max(app.playerData.basic.researchLevel(type.artId), 1);
}

std::string rangeText(StatRange range, double bonus) {
    const StatRange shown = withBonus(range, bonus);
    return fmt::format("{} - {}", shown.min, shown.max);
}

// Rings of 2 and 3 with a visibility of 4 read "2-3 (4)". The first and last ring are taken as the
// limits, so the rings have to be in ascending order; a type with fewer than two rings reads "1".
std::string reachText(const UnitSpecs& specs, const UnitSpec& type) {
    const std::vector<int>& rings = type.attackRadius;
    const std::string reach = rings.size() > 1 ? fmt::format("{}-{}", rings.front(), rings.back()) : "1";
    return fmt::format("{} ({})", reach, visibilityRangeOf(specs, type));
}

}  // namespace

StatTexts statTextsOf(const App& app, const UnitSpec& type) {
    return statTextsOf(app, type, getUnitBonus(researchLevelOf(app, type), nullptr, type));
}

StatTexts statTextsOf(const App& app, const UnitSpec& type, const UnitBonus& bonus) {
    const UnitSpecs& specs = app.catalogue.unitSpecs;
    return {.damageSoldier = rangeText(type.damageSoldier, bonus.damageSoldier),
            .damageTank = rangeText(type.damageTank, bonus.damageTank),
            .damageAir = rangeText(type.damageAir, bonus.damageAir),
            .damageNaval = rangeText(type.damageNaval, bonus.damageNaval),
            .damageBuilding = rangeText(type.damageBuilding, bonus.damageBuilding),
            .hp = std::to_string(getUnitHp(specs.at(type.artId), researchLevelOf(app, type), UNITHP_MODIFY)),
            .defend = rangeText(type.defend, bonus.defend),
            .movePoints = std::to_string(roundDown(type.movePoints + bonus.movement)),
            .showAttackRange = reachText(specs, type),
            .supply = std::to_string(type.fuel.cost)};
}

Group showStatRows(const App& app, const Group& container, const UnitSpec& type, const StatTexts& texts,
                   const StatRowsOptions& options) {
    const Layout& layout = layoutOf(options.visualSetting);
    const UnitSpec* oldType = options.oldartId ? &app.catalogue.unitSpecs.at(*options.oldartId) : nullptr;
    Group rows = container.newGroup({.at = options.at});
    int place = 0;
    for (const auto text : kRows) {
        const int column = place / kRowsPerColumn;
        // `place` is at once the index in `kRows`, the `DataTyp` and the position, so a row added
        // to one order has to be added to the other. `movePoints` has place 7: in the normal
        // setting column 1 puts it at x = 65, and 2.5 rows put it at y = 50.
        UI::displayUnitData(app, rows, type,
                            {.dataTyp = static_cast<UI::DataTyp>(place),
                             .text = texts.*text,
                             .at = {column * layout.row.width, (place % kRowsPerColumn + 0.5) * layout.row.height},
                             .width = layout.row.width,
                             .iconSize = layout.iconSize,
                             .font = HEADLINEFONT,
                             .fontSize = layout.fontSize,
                             .oldType = oldType});
        ++place;
    }
    return rows;
}

Group unitAttributes(const App& app, const Group& container, const UnitAttributesOptions& options) {
    const UnitSpec& type = app.catalogue.unitSpecs.at(options.artId);
    // The block itself gets no position. Rows and skills are both placed by `options` inside it,
    // and moving the block as well would count `at` twice.
    Group block = container.newGroup();
    showStatRows(app, block, type, statTextsOf(app, type), {options.at, options.visualSetting, options.oldartId});
    // In the normal setting the skills start 5 x 20 + 3 = 103 below `at`.
    const Point underRows = options.at + Point{0, kRowsPerColumn * layoutOf(options.visualSetting).row.height + 3};
    generalHelper::showSkills(block, generalHelper::listSkills(app.loca, type),
                              {.at = options.skillsAt.value_or(underRows)});
    return block;
}

Group showUnit(App& app, const Group& container, ArtId artId, Point at) {
    Group tile = container.newGroup({.at = at});
    tile.newImage({.file = theme::kGlowRing, .size = Size{110, 110}});
    const Image picture = UI::displayUnitPic(app.catalogue, tile, {.artId = artId, .size = 60});
    picture.setName(fmt::format("unit_{}", artId));
    // The handler keeps a reference to `app`, which has to outlive the picture, but its own copy
    // of `artId`.
    UI::makePressable(picture, [&app, artId] { showUnitDetail(app, artId); });
    if (const auto badge = app.catalogue.unitSpecs.at(artId).eliteTyp) {
        tile.newImage({.file = theme::kSkillSheet, .frame = *badge, .at = {-26, 18}, .size = Size{22, 22}});
    }
    UI::createLabel(tile, {.text = UI::showUnitName(app, artId),
                           .at = {0, 39},
                           .width = 76,
                           .height = 20,
                           .fontSize = theme::kBodySize,
                           .shadow = true});
    return tile;
}

void showUnitDetail(App& app, ArtId artId) {
    // As wide as a full line of six skill icons, which take 16 each.
    constexpr double kLeftColumn = 96;
    const UI::PopupBox box = UI::showPopupBox(app, UI::frontView(app),
                                              {.headline = UI::showUnitName(app, artId),
                                               .size = {250, 160},
                                               .headlineAlign = Align::left,
                                               .headlineSize = 10,
                                               .blockScreen = 0.85,
                                               .returnScreen = route::Close{}});
    // The rows are 100 high in the default setting, so starting 50 above the middle centres them
    // in the box.
    const Point corner{box.inner.left, box.inner.center().y - 50};
    UI::displayUnitPic(app.catalogue, box.layer,
                       {.artId = artId, .at = corner + Point{kLeftColumn / 2, 30}, .size = 76});
    // The skills go under the picture instead of under the rows: the picture is centred at 30 and
    // 76 in size, so it ends at 68, and the icons begin at 70.
    unitAttributes(app, box.layer,
                   {.artId = artId, .at = corner + Point{kLeftColumn + 8, 0}, .skillsAt = corner + Point{0, 70}});
}

}  // namespace tarkon::unitHelper
