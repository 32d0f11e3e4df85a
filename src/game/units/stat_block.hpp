#pragma once

#include <optional>
#include <string>

#include "game/ui/widgets.hpp"
#include "rules/state/bonus.hpp"
#include "rules/state/unit_spec.hpp"

namespace tarkon {
class App;
}

/// A unit type's statistics, and its tile.
namespace tarkon::unitHelper {

/// The values of the ten rows.
struct StatTexts {
    std::string damageSoldier;
    std::string damageTank;
    std::string damageAir;
    std::string damageNaval;
    std::string damageBuilding;
    std::string hp;
    std::string defend;
    std::string movePoints;
    std::string showAttackRange;
    std::string supply;
};

/// Of a type at the player's research level. `type` may be one that a nation has adjusted.
StatTexts statTextsOf(const App& app, const UnitSpec& type);
/// With another bonus on damage, armour and movement. For a unit in battle, then put in its own hit points, range and
/// fuel.
StatTexts statTextsOf(const App& app, const UnitSpec& type, const UnitBonus& bonus);

/// The rows take 100 x 70, 130 x 100 or 170 x 150.
enum class VisualSetting { small, normal, large };

struct StatRowsOptions {
    Point at;  ///< The top left corner.
    VisualSetting visualSetting = VisualSetting::normal;
    std::optional<ArtId> oldartId;  ///< The values are coloured against this type's.
};

/// Two columns of five rows.
Group showStatRows(const App& app, const Group& container, const UnitSpec& type, const StatTexts& texts,
                   const StatRowsOptions& options);

struct UnitAttributesOptions {
    ArtId artId = 0;
    Point at;
    VisualSetting visualSetting = VisualSetting::normal;
    std::optional<ArtId> oldartId;
    std::optional<Point> skillsAt;  ///< The top left corner of the line of skills; by default under the rows.
};

/// The rows and the skills of a type of the catalogue.
Group unitAttributes(const App& app, const Group& container, const UnitAttributesOptions& options);

/// A type on a ring of light, 110 across and centred on `at`, with its elite badge and its name. A tap on it opens
/// `showUnitDetail`.
Group showUnit(App& app, const Group& container, ArtId artId, Point at);

/// A box with the type's picture and statistics, above the screen or its overlay.
void showUnitDetail(App& app, ArtId artId);

}  // namespace tarkon::unitHelper
