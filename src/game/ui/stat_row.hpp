#pragma once

#include <string>

#include "game/ui/widgets.hpp"
#include "rules/state/unit_spec.hpp"

namespace tarkon {
class App;
}

namespace tarkon::UI {

/// The statistics of a unit type, in the order in which they are listed.
enum class DataTyp {
    damageSoldier,
    damageTank,
    damageAir,
    damageNaval,
    damageBuilding,
    hp,
    defend,
    movePoints,
    showAttackRange,
    supply,
};

/// The icon of a statistic, which explains it when it is tapped.
Image showStatIcon(const App& app, const Group& container, DataTyp dataTyp, Point at, double size);

struct UnitDataOptions {
    DataTyp dataTyp = DataTyp::hp;
    std::string text;  ///< The value.
    Point at;          ///< The middle of the row's left end.
    double width = 60;
    double iconSize = 18;
    std::string font = MAINFONT;
    double fontSize = theme::kBodySize;
    const UnitSpec* oldType = nullptr;  ///< A value that beats this type's is green; a higher fuel cost is red.
};

/// An icon and a value. A range that `type` lacks reads "0", and damage that it deals only in defence stands in
/// brackets. Returns the value's text.
Text displayUnitData(const App& app, const Group& container, const UnitSpec& type, const UnitDataOptions& options);

}  // namespace tarkon::UI
