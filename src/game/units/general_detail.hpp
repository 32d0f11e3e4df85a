#pragma once

#include <optional>

#include "game/ui/cost_button.hpp"
#include "game/ui/widgets.hpp"
#include "profile/api/purchases.hpp"
#include "rules/units/general_career.hpp"

namespace tarkon {
class App;
class GameScene;
class Loca;
}  // namespace tarkon

/// A general in full, in three columns: attributes, card and skills.
namespace tarkon::generalHelper {

inline constexpr Size kDetailColumn{150, 175};

struct DetailAnchors {
    Point leftPosition;    ///< The top left corner of the attribute rows, or of the academy's note.
    Point middlePosition;  ///< The centre of the card's flag.
    Point rightPosition;   ///< The top left corner of the skills.
};

/// `top` is the upper edge of the columns; the default leaves room for a strip of pins under the title band.
DetailAnchors detailAnchors(const platform::Stage& stage, double top = 100);

struct HardskillsOptions {
    Point at;                     ///< The top left corner.
    AddAttributes addAttributes;  ///< What a training has just added, which pulses. The record already holds it.
};

/// The seven attributes, each with icon, value and bar.
Group showHardskills(const App& app, const Group& container, const GeneralRecord& general,
                     const HardskillsOptions& options);

/// Lets the player buy a skill for one of his generals.
struct SkillShop {
    GameScene* scene = nullptr;  ///< Waits for the server.
    int generalId = 0;           ///< His place among the player's generals.
    UI::Action reload;           ///< Runs when the profile holds the new skill.
};

/// A general's kinds and skills in a column from `at`. With a shop, a free slot holds the button that buys the next
/// skill, or names the rank from which it is sold.
Group showSkillColumn(App& app, const Group& container, const GeneralRecord& general, Point at,
                      const std::optional<SkillShop>& shop = std::nullopt);

/// What graduating brings, in a column from `at`.
Group showGraduateInfo(const App& app, const Group& container, Point at);

struct DetailOptions {
    double top = 100;
    bool playerGeneral = false;
    AddAttributes addAttributes;
    std::optional<SkillShop> shop;
};

/// All three columns at their anchors.
Group showGeneralDetail(App& app, const Group& container, const GeneralRecord& general,
                        const DetailOptions& options = {});

/// The button that promotes or trains one of the player's generals, with its counter and cap, or locked at his limit.
/// The caller places it and gives it its action.
UI::CostButtonOptions improvementButton(const Loca& loca, const GeneralRecord& general, api::GeneralPurchase art);

/// The coin log's line for a promotion or a training, before it.
std::string improvementLine(const GeneralRecord& general, api::GeneralPurchase art);

/// The detail on a page of its own above the screen or its overlay, in place of an earlier one.
void showGeneralPage(App& app, const GeneralRecord& general);

}  // namespace tarkon::generalHelper
