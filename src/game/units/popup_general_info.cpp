/*
 * Shows the general of a unit on a full page, and lets the player train, promote or teach him if
 * he is one of his own. Opening and every later change go through the same redraw, which clears
 * the detail group and builds columns and buttons again from the current records. A purchase is
 * sent to the server first; its answer logs the coins, updates the battle, refreshes the screen
 * and then redraws the page with the gains. The page, currency bars and detail group have to exist
 * before the first redraw.
 */
#include <fmt/core.h>

#include "game/battle/battle_overlay.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/currency_bar.hpp"
#include "game/ui/dialog.hpp"
#include "game/units/general_detail.hpp"
#include "rules/battle/generals.hpp"

namespace tarkon {
namespace {

using api::GeneralPurchase;

constexpr Size kButton{160, 45};
constexpr double kBarsWidth = 135;

/// The general of a unit in full. One of the player's own can be trained and promoted on the spot.
class PopupGeneralInfo : public BattleOverlay<GeneralInfoParams> {
public:
    using BattleOverlay::BattleOverlay;

private:
    void create() override {
        const UnitRecord* unit = battle().findUnit(params().unitId);
        // The unit needs a cell because the return route leads back to its popup there. The last
        // check is what allows battleGeneral to use at() without throwing.
        if (unit == nullptr || !unit->cell || !battle().generalSpecs.contains(params().generalId)) return close();
        page_ = UI::showPopupBox(app, view(),
                                 {.headline = loca("menu_headquarter_button_key_uc"),
                                  .layout = UI::PopupLayout::page,
                                  .headlineIndent = kBarsWidth,
                                  .backdrop = "assets/background/background3.jpg",
                                  .backdropAlpha = 0.1,
                                  .returnScreen = route::ToCellOverlay{popupUnitInfo, {unit->cell->x, unit->cell->y}}});
        bars_ = UI::showPremiumBars(app, page_.layer, {PlayerCurrency::coins, PlayerCurrency::exp});
        detail_ = page_.layer.newGroup();
        reload({});
    }

    [[nodiscard]] const GeneralRecord& battleGeneral() { return battle().generalSpecs.at(params().generalId); }

    /// Null for a general who is not the player's. A saved game may name a place that another general holds by now.
    [[nodiscard]] const GeneralRecord* playerGeneral() {
        // Say the battle names place 3, and that place now belongs to a general with another
        // originId: the result is null, and the page shows the battle's record without buttons.
        const GeneralRecord* own = app.playerData.general(battleGeneral().playerGeneralId);
        return own != nullptr && own->originId == battleGeneral().originId ? own : nullptr;
    }

    void reload(const AddAttributes& addAttributes) {
        bars_.refresh();
        detail_.clear();
        const GeneralRecord* own = playerGeneral();
        // Room at the bottom for the buttons, which only the player's own general has. The columns
        // are centred in what remains: with no buttons they start 175 / 2 + 8 = 95.5 above the
        // middle of the page.
        const double buttonRoom = own != nullptr ? kButton.height + theme::kMargin : 0;
        generalHelper::DetailOptions options{
            .top = page_.inner.center().y - (generalHelper::kDetailColumn.height + buttonRoom) / 2 - 8,
            .playerGeneral = own != nullptr,
            .addAttributes = addAttributes};
        // The shop's reload passes empty gains, so a newly learnt skill makes no attribute pulse.
        if (own != nullptr) options.shop = {this, battleGeneral().playerGeneralId, [this] { reload({}); }};
        // The player's own record comes first, since purchases change the profile; the battle's
        // record serves for the others.
        generalHelper::showGeneralDetail(app, detail_, own != nullptr ? *own : battleGeneral(), options);
        if (own == nullptr) return;

        const Point middle{stage().center().x, page_.inner.bottom - kButton.height / 2 - theme::kMargin};
        // Half a button and half a margin to either side of the middle, which leaves exactly one
        // margin between the two buttons.
        const Point aside{(kButton.width + theme::kMargin) / 2, 0};
        drawButton(*own, GeneralPurchase::addMilitaryRank, middle - aside);
        drawButton(*own, GeneralPurchase::addLevel, middle + aside);
    }

    void drawButton(const GeneralRecord& general, GeneralPurchase art, Point at) {
        UI::CostButtonOptions button = generalHelper::improvementButton(loca, general, art);
        button.at = at;
        button.size = kButton;
        if (!button.locked) {
            // The log line is worded now, while the record still holds the old level, and travels
            // with the tap. A locked button gets no action.
            button.onTap = [this, art, text = generalHelper::improvementLine(general, art)] { buy(art, text); };
        }
        UI::createPremiumButton(app, detail_, button);
    }

    /// Nothing changes before the server has agreed. It is the battle that waits, since an event's popup may take this
    /// overlay's place meanwhile.
    void buy(GeneralPurchase art, const std::string& transaction) {
        const auto [generalId, unitId] = params();
        // Redrawing is the one step of the answer that touches this overlay, so it alone goes
        // through guard. The others work on the screen and don't need the overlay.
        const std::function<void(const AddAttributes&)> redraw =
            guard([this](const AddAttributes& added) { reload(added); });
        // The coins are noted when the request goes out and compared when the answer arrives: 500
        // before and 420 after are logged as a cost of 80. This relies on the profile holding the
        // new balance by then.
        const auto onAnswer = [&screen = screen(), art, transaction, unitId = unitId, redraw,
                               oldCoins = app.playerData.basic.coins](const api::GeneralAnswer& answer) {
            const int newCoins = screen.app.playerData.basic.coins;
            screen.app.skyHelper.insertTransaction(
                {.art = transaction, .oldCoins = oldCoins, .costCoins = oldCoins - newCoins, .newCoins = newCoins});
            // Only a promotion sets the level in the battle. It comes before the refresh, so that
            // the screen is drawn with the new level.
            if (art == GeneralPurchase::addLevel) setGeneralLevel(screen.battle(), unitId, answer.generalData.level);
            screen.refresh();
            redraw(answer.addAttributes);
        };
        app.skyHelper.updateUserGeneral(battleGeneral().playerGeneralId, art, {&screen(), onAnswer},
                                        GeneralInBattle{generalId, unitId});
    }

    UI::PopupBox page_;
    UI::PremiumBars bars_;
    Group detail_;
};

}  // namespace

void definePopupGeneralInfo(App& app) {
    define<PopupGeneralInfo>(app, popupGeneralInfo);
}

}  // namespace tarkon
