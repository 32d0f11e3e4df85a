/*
 * Shows one campaign: it asks the server for the event data, then builds the page from the answer
 * or a failure message from the error. Both paths clear the view first, so a later answer replaces
 * the page instead of adding to it. The node map gets getGameEventData as a callback, which closes
 * the loop: it can report a finished node and a highlight, and the screen is loaded again. New
 * unit types are announced on top of the page, and the player's promotion year is then brought up
 * to date.
 */
#include <algorithm>

#include "game/app/screen.hpp"
#include "game/screens/campaign/node_map.hpp"
#include "game/screens/load_failure.hpp"
#include "game/screens/menu_scenes.hpp"
#include "game/ui/background.hpp"
#include "game/ui/currency_bar.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/popup_info.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/units/stat_block.hpp"
#include "platform/widgets.hpp"
#include "profile/research.hpp"

namespace tarkon {
namespace {

constexpr Color kVeil = theme::kPanelDark.withAlpha(0.62);
constexpr double kBarsWidth = 160;
// Both the width of a unit's column and the step from one column to the next.
constexpr double kUnitColumn = 120;

void showNewUnit(App& app, const Group& column, ArtId artId) {
    constexpr double kMiddle = kUnitColumn / 2;
    UI::displayUnitPic(app.catalogue, column, {.artId = artId, .at = {kMiddle, 27}, .size = 60});
    UI::createLabel(column, {.text = UI::showUnitName(app, artId),
                             .at = {kMiddle, 62},
                             .width = kUnitColumn - 8,
                             .color = theme::kHeadline});
    unitHelper::unitAttributes(app, column,
                               {.artId = artId, .at = {10, 72}, .visualSetting = unitHelper::VisualSetting::small});
}

// Does nothing when there is no new type, so that loadEvent can call it after every answer.
void announceNewUnits(App& app, const Group& container) {
    const std::vector<ArtId> types = unannouncedTypes(app.playerData.basic, app.catalogue.unitSpecs);
    if (types.empty()) return;
    const UI::PopupBox box = UI::showPopupBox(app, container,
                                              {.headline = app.loca.table().checkLoca("info_text_newUpgrades"),
                                               .size = {350, 215},
                                               .blockScreen = BlockContext::kDimmed,
                                               .returnScreen = route::Close{}});
    const platform::ScrollView list = platform::newScrollView(
        box.layer, {.at = box.inner.center(), .size = box.inner.size(), .axis = platform::ScrollAxis::horizontal});
    // Centres the columns while they fit and starts at the left edge once they do not. In a width
    // of 330, one unit starts at (330 - 120) / 2 = 105; three need 360, the negative half is
    // raised to 0 and the list scrolls.
    double left = std::max(0.0, (box.inner.width() - kUnitColumn * static_cast<double>(types.size())) / 2);
    for (const ArtId artId : types) {
        showNewUnit(app, list.content().newGroup({.at = {left, 0}}), artId);
        left += kUnitColumn;
    }
}

class ViewEvent : public Screen<CampaignSceneParams> {
public:
    using Screen::Screen;

private:
    // The first request carries the node from the scene's parameters, if any, and no highlight.
    void create() override { getGameEventData(params().nodeDone, std::nullopt); }

    void refreshCounters() override { bars_.refresh(); }

    void getGameEventData(std::optional<int> nodeDone, const std::optional<GameEventHighlight>& highlight) {
        app.skyHelper.getGameEventData(
            {.scenario = params().choosenCampaign, .nodeDone = nodeDone, .highlight = highlight},
            {.scene = this,
             .onAnswer = [this](const GameEventData& data) { loadEvent(data); },
             .onFailure = [this](const api::Error& error) { showFailure(error); }});
    }

    void showFailure(const api::Error& error) {
        view().clear();
        UI::createBackground(view(), {.backgroundAlpha = 0.25, .desaturate = 1});
        showLoadFailure(app, view(), error);
    }

    // The order sets what lies on top: the frame first, the map on it, then hint and announcement.
    void loadEvent(const GameEventData& data) {
        const GameEventConfig& config = data.eventTable.config;
        view().clear();
        showFrame(config);
        eventgameHelper::showEvent(*this, view(), data, std::bind_front(&ViewEvent::getGameEventData, this));
        showCampaignHint(config.eventName);
        announceNewUnits(app, view());

        PlayerBasic& basic = app.playerData.basic;
        // Must come after announceNewUnits, which reads the same basic record to find what is
        // still unannounced. The changed record is then passed on through updateUser.
        basic.promotionYear = basic.year;
        app.skyHelper.updateUser();
    }

    void showFrame(const GameEventConfig& config) {
        UI::BackgroundOptions background{.desaturate = 0.1};
        if (!config.background.empty()) background.image = "assets/background/" + config.background + ".jpg";
        UI::createBackground(view(), background);
        // The headline is indented by kBarsWidth to leave room for the currency bars, and the veil
        // as fill colour lets the background show through.
        UI::showPopupBox(app, view(),
                         {.headline = loca.table()(config.eventTitle),
                          .layout = UI::PopupLayout::page,
                          .headlineIndent = kBarsWidth,
                          .fillColor = kVeil,
                          .returnScreen = route::ToScreen{config.returnScreen}});

        std::vector<UI::PremiumTyp> bars{PlayerCurrency::premium};
        // The campaign's own bar needs both a coin count and a bar name. The check for eventCoins
        // also guards the dereference below.
        if (config.eventCoins && !config.eventPremiumBar.empty()) {
            bars.emplace_back(config.eventPremiumBar, *config.eventCoins);
        }
        bars_ = UI::showPremiumBars(app, view(), bars);
    }

    void showCampaignHint(const std::string& eventName) {
        // Both keys contain the event name, so the hint appears once for each campaign and not
        // once for the screen.
        UI::showHintOnce(app, "viewEvent_" + eventName, "game_hint_" + eventName, {.backgroundShadowAlpha = 0.5});
    }

    UI::PremiumBars bars_;
};

}  // namespace

void defineCampaignScreen(App& app) {
    define<ViewEvent>(app, viewEvent);
}

}  // namespace tarkon
