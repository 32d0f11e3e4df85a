/*
 * Offers generals for the unit on a cell in a strip that scrolls sideways, beside a wreath with
 * the number of places left. The candidates come from the map's own generals when the map
 * generator setting is on, and otherwise from the player's generals if the unit is his. Both lists
 * pass through one drawing step, which turns the fit of a general into a button, a reason or a
 * bare greyed pin. An assignment that succeeds closes the overlay; one that is refused leaves it
 * open.
 */
#include <algorithm>

#include "game/battle/battle_overlay.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "game/units/general_card.hpp"
#include "platform/widgets.hpp"
#include "rules/battle/generals.hpp"

namespace tarkon {
namespace {

constexpr Size kBox{450, 152};
constexpr double kWreathSize = 90;
constexpr double kPinStep = 85;
constexpr double kPinLine = 40;
constexpr double kButtonLine = 91;
constexpr Size kButton{74, 20};

/// The generals who could lead the unit on a cell, and how many more of them the map allows.
class PopupAddGeneral : public CellOverlay {
public:
    using CellOverlay::CellOverlay;

private:
    void create() override {
        const UI::PopupBox box = UI::showPopupBox(app, view(),
                                                  {.headline = loca("menu_headquarter_button_key"),
                                                   .size = kBox,
                                                   .returnScreen = route::ToCellOverlay{popupUnitInfo, params()}});
        drawPlacesLeft(box.layer, {box.inner.right - kWreathSize / 2, box.inner.center().y});
        Rect strip = box.inner;
        // Keeps the right end of the box free for the wreath, which is centred half its size from
        // that edge.
        strip.right -= kWreathSize + theme::kMargin;
        UI::showRoundedRect(box.layer, {.at = strip.center(), .size = strip.size(), .fillColor = theme::kWell});
        strip_ = platform::newScrollView(
                     box.layer, {.at = strip.center(), .size = strip.size(), .axis = platform::ScrollAxis::horizontal})
                     .content();

        const UnitRecord* unit = battle().unitAt(cell());
        // A general of 0 means that nobody leads the unit. With no unit, or one already led, the
        // box stays open with an empty strip, since the frame is drawn before this check.
        if (unit == nullptr || unit->general != 0) return;
        if (battle().settings.MAPGENERATOR) {
            listScenarioGenerals(*unit);
        } else if (unit->owner == battle().player()) {
            listPlayerGenerals(*unit);
        }
    }

    void drawPlacesLeft(const Group& layer, Point at) const {
        layer.newImage({.file = "assets/wreath.png", .at = at, .size = Size{kWreathSize, kWreathSize}});
        // A map may hold more generals than it allows, which makes the difference negative; -1 is
        // shown as 0.
        UI::createLabel(layer, {.text = std::to_string(std::max(generalPlacesLeft(battle()), 0)),
                                .at = at,
                                .fontSize = 40,
                                .color = theme::kHeadline,
                                .name = "placesLeft"});
    }

    void listPlayerGenerals(const UnitRecord& unit) {
        int place = 0;
        for (const GeneralRecord& general : app.playerData.userGeneral) {
            // Places count from 1 and go up for every general, fitting or not, so the number
            // handed to addGeneral matches his position in the player's list.
            ++place;
            // The action runs on a later tap, so it keeps the unit's id and a copy of the record
            // instead of references.
            drawCandidate(general, generalFit(battle(), unit, general), [this, unitId = unit.unitId, general, place] {
                if (addGeneral(battle(), unitId, general, place)) close();
            });
        }
    }

    void listScenarioGenerals(const UnitRecord& unit) {
        for (const auto& [id, general] : battle().generalSpecs) {
            // Ids up to 0 are passed over, as 0 on a unit already stands for no general.
            if (id <= 0) continue;
            drawCandidate(general, scenarioGeneralFit(battle(), unit, id), [this, unitId = unit.unitId, id = id] {
                if (addScenarioGeneral(battle(), unitId, id)) close();
            });
        }
    }

    // Needs strip_ to be set. The pin is drawn for every candidate, and is greyed unless he fits.
    void drawCandidate(const GeneralRecord& general, GeneralFit fit, UI::Action assign) {
        // Centres the pins 85 apart: the first at 0.5 * 85 + 2 = 44.5, the second at 129.5. The
        // counter goes up with each drawn candidate, so skipped ids leave no gap.
        const double x = kPinStep * (listed_++ + 0.5) + 2;
        generalHelper::showGeneralPin(app, strip_, general, {.at = {x, kPinLine}}).setGreyed(fit != GeneralFit::fits);
        if (fit == GeneralFit::fits) {
            UI::createButton(strip_, {.text = loca("addGeneral_button_key"),
                                      .at = {x, kButtonLine},
                                      .size = kButton,
                                      .buttonImage = theme::kBrownButton,
                                      .fontSize = 8,
                                      .onTap = std::move(assign),
                                      .name = "assign_" + general.name});
        } else if (fit != GeneralFit::noPlaceLeft) {
            // Reached when he does not fit for a reason of his own. A lack of places gets no text
            // here, because the wreath already shows it. Anything but inUse is worded as the wrong
            // faction.
            const bool inUse = fit == GeneralFit::inUse;
            UI::showRoundedRect(strip_,
                                {.text = loca(inUse ? "addGeneral_generalinUse" : "addGeneral_generalWrongFaction"),
                                 .at = {x, kButtonLine},
                                 .size = kButton,
                                 .fillColor = theme::kPanel,
                                 .textColor = theme::kFaintText,
                                 .fontSize = theme::kBodySize});
        }
    }

    Group strip_;
    int listed_ = 0;
};

}  // namespace

// Ties the overlay to the key popupAddGeneral, by which the unit's popup opens it with the same
// cell.
void definePopupAddGeneral(App& app) {
    define<PopupAddGeneral>(app, popupAddGeneral);
}

}  // namespace tarkon
