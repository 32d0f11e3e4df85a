/*
 * Shows one statistic of a unit type as an icon with its value. A table ties each `DataTyp` to its
 * key, its range and the ability it depends on; the text, its brackets and its colour are all
 * derived from that entry. The caller supplies the value as text, while the comparison with an
 * older type reads the numbers from the two specs.
 */
#include "game/ui/stat_row.hpp"

#include <array>

#include "game/app/app.hpp"
#include "game/ui/icon_tooltip.hpp"

namespace tarkon::UI {
namespace {

struct Statistic {
    const char* key;  ///< Of its icon and of its explanation.
    StatRange UnitSpec::*range = nullptr;
    bool Abilities::*attacksWith = nullptr;  ///< A type without this ability only strikes back.
};

// Indexed by `DataTyp`, so the order must match the enum. Naval damage names no ability and
// therefore never gets brackets.
constexpr std::array<Statistic, 10> kStatistics = {{
    {"unit_damage_soldier", &UnitSpec::damageSoldier, &Abilities::groundAttack},
    {"unit_damage_tank", &UnitSpec::damageTank, &Abilities::groundAttack},
    {"unit_damage_air", &UnitSpec::damageAir, &Abilities::airAttack},
    {"unit_damage_naval", &UnitSpec::damageNaval},
    {"unit_damage_building", &UnitSpec::damageBuilding, &Abilities::groundAttack},
    {"unit_hp"},
    {"unit_armor", &UnitSpec::defend},
    {"unit_move"},
    {"unit_range"},
    {"unit_supply"},
}};

const Statistic& statisticOf(DataTyp dataTyp) {
    // `at` throws for a value outside the table instead of reading past it.
    return kStatistics.at(static_cast<std::size_t>(dataTyp));
}

std::string shownValue(const Statistic& statistic, const UnitSpec& type, const std::string& value) {
    // Comes before the test for the ability, so a type without the range reads "0" and not a
    // bracketed value. With a range but no ability, "12" becomes "[12]".
    if (statistic.range != nullptr && (type.*statistic.range).max <= 0) return "0";
    if (statistic.attacksWith != nullptr && !(type.*statistic.attacksWith)) return "[" + value + "]";
    return value;
}

/// What two types are compared by.
double measureOf(DataTyp dataTyp, const UnitSpec& type) {
    // The sum ranks ranges as their mean would: 10 to 20 gives 30 and beats 12 to 16 with 28.
    if (const auto range = statisticOf(dataTyp).range) return (type.*range).min + (type.*range).max;
    if (dataTyp == DataTyp::hp) return type.hp;
    if (dataTyp == DataTyp::movePoints) return type.movePoints;
    // The attack range has no measure here and yields 0 for both types, so it keeps the plain
    // colour.
    return dataTyp == DataTyp::supply ? type.fuel.cost : 0;
}

Color colorOf(DataTyp dataTyp, const UnitSpec& type, const UnitSpec* oldType) {
    // Equal and lower values stay plain too; only a rise is coloured.
    if (oldType == nullptr || measureOf(dataTyp, type) <= measureOf(dataTyp, *oldType)) return theme::kText;
    return dataTyp == DataTyp::supply ? theme::kWorse : theme::kBetter;
}

}  // namespace

Image showStatIcon(const App& app, const Group& container, DataTyp dataTyp, Point at, double size) {
    // One key names the icon file, the object and the explanation.
    const std::string key = statisticOf(dataTyp).key;
    Image icon =
        container.newImage({.file = "assets/icons/" + key + ".png", .at = at, .size = Size{size, size}, .name = key});
    explainOnTap(icon, app.loca(key));
    return icon;
}

Text displayUnitData(const App& app, const Group& container, const UnitSpec& type, const UnitDataOptions& options) {
    constexpr double kGap = 3;
    showStatIcon(app, container, options.dataTyp, options.at + Point{options.iconSize / 2, 0}, options.iconSize);
    const Statistic& statistic = statisticOf(options.dataTyp);
    // The text gets what the icon and a gap on either side leave: 60 - 18 - 6 = 36 with the
    // default sizes.
    return createLabel(container, {.text = shownValue(statistic, type, options.text),
                                   .at = options.at + Point{options.iconSize + kGap, 0},
                                   .width = options.width - options.iconSize - 2 * kGap,
                                   .align = Align::left,
                                   .font = options.font,
                                   .fontSize = options.fontSize,
                                   .color = colorOf(options.dataTyp, type, options.oldType),
                                   .name = std::string(statistic.key) + "_value"});
}

}  // namespace tarkon::UI
