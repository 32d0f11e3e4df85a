/*
 * Presents the unit on a cell in a popup: picture and skills on the left, live statistics in the
 * middle, its general or an empty portrait on the right. The frame comes first, since the later
 * steps place themselves by its inner rectangle. The statistics start from the type as its nation
 * fields it, and are then overwritten where the unit has values of its own. The right column leads
 * on to the general's page, or to the choice of one if the unit can take him. Without a unit on
 * the cell the popup closes at once.
 */
#include <fmt/core.h>

#include "base/json.hpp"
#include "base/numbers.hpp"
#include "game/battle/battle_overlay.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/units/general_card.hpp"
#include "game/units/skill_list.hpp"
#include "game/units/stat_block.hpp"
#include "platform/widgets.hpp"
#include "rules/battle/generals.hpp"
#include "rules/units/fuel.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon {
namespace {

constexpr Size kBox{456, 240};
constexpr double kPictureColumn = 104;
constexpr double kGeneralColumn = 154;
constexpr Size kGeneralButton{130, 24};
constexpr int kEmptyPortrait = 120;

/// The rows of the unit's own type, with what the unit has made of them.
unitHelper::StatTexts liveStatsOf(const App& app, const Battle& battle, const UnitRecord& unit) {
    // Two versions of the type are in play: the battle's own one feeds the bonus and the ranges,
    // while the one adjusted for the owner's nation supplies the texts.
    const UnitSpec& type = battle.ownType(unit);
    const UnitSpec adjusted = changeUnitSkills(battle.catalogue, unit.artId, unit.owner);
    UnitBonus bonus = getUnitBonus(unit.honor, battle.generalOf(unit), type);
    // The unit's own movePoints are added to the movement that honour and general bring, so one
    // row shows them together.
    bonus.movement += unit.movePoints;

    const std::vector<int>& rings = unit.attackRadius;
    // Asks for more than one radius on the type and at least one on the unit, because front() and
    // back() below must not be called on an empty list.
    const bool ranged = type.attackRadius.size() > 1 && !rings.empty();
    // A range set on the unit wins; 0 or less means that it has none of its own, and the type's
    // range is worked out instead.
    const int sight =
        unit.visibilityRange > 0 ? unit.visibilityRange : visibilityRangeOf(battle.catalogue.unitSpecs, type);

    // Has to come before the lines below, which replace some of these texts with the unit's
    // current values.
    unitHelper::StatTexts texts = unitHelper::statTextsOf(app, adjusted, bonus);
    texts.hp = fmt::format("{} / {}", unit.hp, unit.hpOld);
    // Nearest and farthest radius with the sight in brackets: radii 2, 3, 4 and a sight of 5 read
    // "2 - 4 (5)". The list is taken to run upwards. Without several radii the reach is given as
    // 1.
    texts.showAttackRange =
        ranged ? fmt::format("{} - {} ({})", rings.front(), rings.back(), sight) : fmt::format("1 ({})", sight);
    texts.supply = fmt::format("{} ({})", getFuelCost(battle, unit), unit.fuel.current);
    return texts;
}

/// All about the unit on a cell, in three columns: picture and skills, statistics, general.
class PopupUnitInfo : public CellOverlay {
public:
    using CellOverlay::CellOverlay;

private:
    void create() override {
        const UnitRecord* unit = battle().unitAt(cell());
        if (unit == nullptr) return close();
        // Sets box_, on which all the following steps draw.
        drawFrame(*unit);
        drawPicture(*unit);
        unitHelper::showStatRows(app, box_.layer, battle().ownType(*unit), liveStatsOf(app, battle(), *unit),
                                 {.at = {box_.inner.left + kPictureColumn + 6, box_.inner.center().y - 75},
                                  .visualSetting = unitHelper::VisualSetting::large});
        // Three cases: a general is shown, a unit without one gets the empty portrait, and a type
        // marked notGeneral leaves the column blank.
        if (const GeneralRecord* general = battle().generalOf(*unit)) {
            drawGeneral(*unit, *general);
        } else if (!battle().ownType(*unit).notGeneral) {
            drawVacancy(*unit);
        }
        if (app.settings.SHOWUNITDETAILS) drawRecord(*unit);
    }

    void drawFrame(const UnitRecord& unit) {
        // The headline is indented by 70 to make room for the flag and the honour badge, which are
        // drawn in the title band afterwards.
        box_ = UI::showPopupBox(app, view(),
                                {.headline = UI::showUnitName(app, battle(), unit.artId, unit.owner),
                                 .size = kBox,
                                 .headlineAlign = Align::left,
                                 .headlineIndent = 70,
                                 .innerPanel = true,
                                 .returnScreen = UI::kZoomAway});
        const Point band{box_.frame.left, box_.frame.top + theme::kHeaderHeight / 2};
        box_.layer.newImage({.file = theme::kFlagSheet,
                             .frame = theme::flagFrame(unit.owner),
                             .at = band + Point{16, 0},
                             .size = Size{20, 20}});
        // The honour serves directly as the frame number, so the sheet needs a frame for every
        // honour a unit can reach.
        box_.layer.newImage({.file = "assets/sprite/unit_upgrade_sprite.png",
                             .frame = unit.honor,
                             .at = band + Point{51, 0},
                             .size = Size{40, 20}});
    }

    void drawPicture(const UnitRecord& unit) const {
        const Point at{box_.inner.left + kPictureColumn / 2, box_.inner.top + 60};
        UI::displayUnitPic(app.catalogue, box_.layer, {.artId = unit.artId, .owner = unit.owner, .at = at, .size = 92});
        // A transport equal to the unit's own type means that there is no separate vehicle to
        // show. Otherwise it appears small and faint at the picture's lower right.
        if (unit.transport != unit.artId) {
            UI::displayUnitPic(app.catalogue, box_.layer,
                               {.artId = unit.transport, .owner = unit.owner, .at = at + Point{30, 42}, .size = 35})
                .setAlpha(0.6);
        }
        // The skills start 122 below the inner edge. The picture ends at 60 + 46 = 106 and the
        // transport at 102 + 17.5 = 119.5, so both stay clear of them.
        generalHelper::showSkills(box_.layer, generalHelper::listSkills(loca, unit),
                                  {.at = {box_.inner.left + 4, at.y + 62}});
    }

    // Shared by card, empty portrait and button, so that the right column keeps its place whether
    // the unit has a general or not.
    [[nodiscard]] Point generalAt() const { return {box_.inner.right - kGeneralColumn / 2, box_.inner.top + 66}; }

    void drawGeneral(const UnitRecord& unit, const GeneralRecord& general) {
        // Holds the two ids by value, as the tap comes later, in the order general, then unit.
        // Card and button share this action.
        const auto showGeneral = [this, shown = GeneralInfoParams{unit.general, unit.unitId}] {
            app.showOverlay(popupGeneralInfo, shown);
        };
        generalHelper::showGeneralBasics(app, box_.layer, general, {.at = generalAt()}).onPress(showGeneral);
        drawButton("showGeneral_button_key", showGeneral);
    }

    void drawVacancy(const UnitRecord& unit) {
        box_.layer.newImage({.file = theme::kPortraitSheet,
                             .frame = kEmptyPortrait,
                             .at = generalAt() + Point{0, 22},
                             .size = Size{100, 120}});
        // The empty portrait stays even if the unit can't take a general now; just the button is
        // left out.
        if (!takesGeneral(battle(), unit)) return;
        const UI::Button select =
            drawButton("selectGeneral_button_key", [this] { app.showOverlay(popupAddGeneral, params()); });
        // During such a tutorial the button remains visible but can't be used.
        if (battle().mission.tutorial.TUTORIALBUTTONDISABLE) select.deactivate();
    }

    // Sits 2 above the inner edge. A popup shows one such button at most, because a unit has
    // either a general or a vacancy.
    UI::Button drawButton(std::string_view key, UI::Action onTap) const {
        return UI::createButton(box_.layer, {.text = loca(key),
                                             .at = {generalAt().x, box_.inner.bottom - kGeneralButton.height / 2 - 2},
                                             .size = kGeneralButton,
                                             .buttonImage = theme::kBrownButton,
                                             .onTap = std::move(onTap)});
    }

    void drawRecord(const UnitRecord& unit) const {
        constexpr Size kSheet{150, 250};
        // Lies on the view at the left edge of the stage, outside the box, and scrolls because a
        // record can be longer than the sheet's 250.
        const auto sheet = platform::newScrollView(view(), {.at = {0, stage().center().y},
                                                            .size = kSheet,
                                                            .background = kBlack.withAlpha(0.85),
                                                            .anchor = anchor::kLeft,
                                                            .name = "unitRecord"});
        std::string record = json::dump(unit);
        // Every comma becomes a line break, which puts the fields below each other. Commas inside
        // lists and texts are broken as well, so the result is for reading and no longer valid
        // JSON.
        std::ranges::replace(record, ',', '\n');
        UI::createParagraph(sheet.content(), {.text = record, .at = {2, 2}, .width = kSheet.width - 4, .fontSize = 4});
    }

    UI::PopupBox box_;
};

}  // namespace

// Ties the overlay to the key popupUnitInfo, to which the popups for choosing and viewing a
// general return.
void definePopupUnitInfo(App& app) {
    define<PopupUnitInfo>(app, popupUnitInfo);
}

}  // namespace tarkon
