/*
 * Draws the main menu: a top bar with currency counters and side buttons, and a sideways scrolling
 * layer of tiles for the game modes and campaigns. create() builds what does not depend on the
 * player's progress and ends by requesting it. The tiles wait for loadCampaign(), which keeps the
 * answer in progress_ and fills the layer from it; a failed request offers a retry that runs the
 * same request again. Once the tiles are placed, dueHint() picks the tutorial hint that fits the
 * progress, and the tile it points at is drawn a second time above a shade.
 */
#include <algorithm>
#include <array>

#include "base/numbers.hpp"
#include "game/app/screen.hpp"
#include "game/screens/load_failure.hpp"
#include "game/screens/menu_scenes.hpp"
#include "game/ui/background.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/currency_bar.hpp"
#include "game/ui/popup_info.hpp"
#include "game/ui/rating_prompt.hpp"
#include "game/ui/tiles.hpp"
#include "platform/widgets.hpp"
#include "profile/node_graph.hpp"

namespace tarkon {
namespace {

// The tile area lies between these two strips: it starts below the top bar and ends kFootHeight
// above the lower edge of the screen.
constexpr double kTopBarHeight = 36;
constexpr double kFootHeight = 9;
constexpr double kSideButtonStep = 50;

// The tile layer: the logo over the two modes, and beside them the campaigns in columns of two.
constexpr double kTileLayerHeight = 273;
// This point and the tile points below are in the tile layer's own coordinates, so they move
// together when the layer is centred. The debug label also takes its x from here.
constexpr Point kLogo{70, 47};
constexpr Size kLogoSize{130, 78};
constexpr Point kConquestTile{70, 136};
constexpr Point kVersusTile{70, 225};
constexpr Point kFirstCampaignTile{225, 70};
constexpr double kEndPadding = 10;

// `title` is a text key that goes through loca(), while `key` is what playableTable() looks up in
// the event tables of the answer.
struct Campaign {
    const char* title;
    const char* tileImage;
    const char* key;
    bool commingSoon = false;
};

// The order here is the order of the tiles on screen. TutorialHint::campaign refers to it by
// index, 0 for "tutorial" and 1 for "poland", so an entry inserted before those two means changing
// the hints as well.
constexpr std::array kCampaigns = {
    Campaign{"scenario_0_uc", "TU", "tutorial"}, Campaign{"scenario_1_uc", "PE", "poland"},
    Campaign{"scenario_2_uc", "NO", "norway"},   Campaign{"scenario_3_uc", "FR", "france"},
    Campaign{"scenario_4_uc", "UK", "england"},  Campaign{"scenario_5_uc", "AF", "africa"},
    Campaign{"scenario_6_uc", "BK", "balkan"},
};

/// What the adviser says once `wonMap` is the player's furthest map of the tutorial.
struct TutorialHint {
    std::string_view wonMap;  ///< Empty: before the first result.
    // Handed to App::takeHint(), which has the last word on whether the hint appears.
    const char* flag;
    const char* text;
    std::size_t campaign;  ///< The tile that he points at, in `kCampaigns`.
};

constexpr std::array kTutorialHints = {
    TutorialHint{"", "spain_0", "tutorial_hint_1", 0},
    TutorialHint{"spain_1", "spain_1", "tutorial_hint_2", 0},
    TutorialHint{"spain_2", "spain_2", "tutorial_hint_3", 0},
    TutorialHint{"spain_3", "poland_1", "scenario_hint_1", 1},
};

// Null when no hint fits. Without a tutorial step the search is for the empty map name and finds
// the first hint. A step at "spain_3" with stars finds the last one, which points at campaign 1;
// the same step with 0 stars gives null, because that map has not been won yet.
const TutorialHint* dueHint(const ProgressList& results) {
    const std::optional<ScenarioProgress> step = getTutorialStep("tutorial", results);
    if (step && step->user_stars == 0) return nullptr;
    const auto* hint = std::ranges::find(kTutorialHints, step ? step->user_map : "", &TutorialHint::wonMap);
    return hint != kTutorialHints.end() ? hint : nullptr;
}

class ViewWelcome : public Screen<> {
public:
    using Screen::Screen;

private:
    void create() override {
        // Leaves before anything is drawn, so on this path the layers and bars_ stay
        // default-constructed and no progress is requested.
        if (!app.session.connectionStatus) return app.gotoScene(viewConnect);
        app.sound.setMusic();

        // Created before the tile layer and the debug label, so that both lie above the backdrop.
        backLayer_ = view().newGroup();
        showBackdrop();
        bars_ = UI::showPremiumBars(
            app, backLayer_,
            {PlayerCurrency::coins, PlayerCurrency::exp, PlayerCurrency::science, PlayerCurrency::premium});
        showSideButtons();
        createTileLayer();
        if (app.settings.debugging()) showDebugLabel();

        const PlayerBasic& basic = app.playerData.basic;
        if (!basic.tutorial && basic.showRate == 0) UI::showRateBox(app, view());
        // Comes after createTileLayer(), because the answer is drawn into tileLayer_.
        requestProgress();
    }

    void refreshCounters() override { bars_.refresh(); }

    void showBackdrop() const {
        UI::createBackground(backLayer_, {.backgroundAlpha = 0.22, .desaturate = 0.5});
        UI::createMenuShadow(backLayer_);
        backLayer_.newRect({.size = {stage().width(), kTopBarHeight},
                            .gradient = platform::Gradient{theme::kPanel, theme::kPanelDark},
                            .anchor = anchor::kTopLeft});
        UI::createLine(backLayer_, {0, kTopBarHeight}, {stage().width(), kTopBarHeight});
    }

    template <class... Destination>
    UI::Action entering(Destination... destination) {
        // The destination is captured by value, since the action runs long after this call has
        // returned.
        return [this, destination...] {
            app.playSound("menu");
            app.gotoScene(destination...);
        };
    }

    template <class Params>
    UI::Action opening(OverlayName<Params> overlay) {
        // Both popups opened from this menu get the same time, that of popupInformation, whatever
        // their own name carries.
        overlay.time = popupInformation.time;
        return [this, overlay] {
            app.playSound("menu");
            app.showOverlay(overlay);
        };
    }

    void showSideButtons() {
        struct SideButton {
            const char* icon;
            const char* title;
            UI::Action onTap;
        };
        const std::array buttons = {
            SideButton{"hq", "menu_headquarter_button_key_uc", entering(viewHeadquarter)},
            SideButton{"research", "menu_research_button_key_uc", entering(viewResearch)},
            SideButton{"score", "menu_highscore_button_key_uc", entering(viewHighscore)},
            SideButton{"news", "menu_news_button_key_uc", opening(popupInformation)},
            SideButton{"setup", "menu_setup_button_key_uc", opening(popupSetup)},
        };
        // Centre of the first button, chosen so that the last slot ends 4 short of the right edge.
        // With five buttons on a screen 568 wide, x starts at 568 - 50 * 4.5 - 4 = 339 and the
        // last centre is 539, whose slot ends at 564.
        double x = stage().width() - kSideButtonStep * (buttons.size() - 0.5) - 4;
        for (const SideButton& button : buttons) {
            UI::createSideMenuButton(backLayer_, {.buttonImage = button.icon,
                                                  .title = loca(button.title),
                                                  .at = {x, 14},
                                                  .textWidth = kSideButtonStep - 2,
                                                  .onTap = button.onTap});
            x += kSideButtonStep;
        }
    }

    void createTileLayer() {
        // The four numbers are edges, not a size: left, top, right, bottom. At a stage height of
        // 360 the area is 351 - 36 = 315 high, so the layer of 273 starts (315 - 273) / 2 = 21
        // down.
        const Rect area{0, kTopBarHeight, stage().width(), stage().height() - kFootHeight};
        const platform::ScrollView tiles = platform::newScrollView(view(), {.at = area.center(),
                                                                            .size = area.size(),
                                                                            .axis = platform::ScrollAxis::horizontal,
                                                                            .endPadding = kEndPadding,
                                                                            .name = "tiles"});
        tileLayer_ = tiles.content().newGroup({.at = {0, (area.height() - kTileLayerHeight) / 2}});
    }

    /// A touch on it ends the mode that opens everything.
    void showDebugLabel() {
        // Reads the setting at each call, so the same lambda gives both the first caption and the
        // one after a touch.
        const auto caption = [this] { return "DEBUG/DEMO MODE: " + std::string(wordOf(app.settings.DEBUG)); };
        const Group label = view().newGroup({.at = {kLogo.x, kTopBarHeight + 7}});
        UI::showRoundedRect(label, {.at = Point{}, .size = {120, 11}, .stroke = {theme::kHairline, theme::kWorse}});
        const Text text = UI::createLabel(label, {.text = caption(), .width = 116, .fontSize = theme::kSmallSize});
        label.onPress([this, text, caption] {
            // Just the level `on` is switched off; at another level a touch leaves the setting and
            // the caption as they are.
            if (app.settings.DEBUG == DebugLevel::on) app.settings.DEBUG = DebugLevel::off;
            text.setText(caption());
        });
    }

    // The retry button calls this method again, so the player can repeat it for as long as the
    // request fails. Nothing is added to the tile layer until an answer arrives.
    void requestProgress() {
        const auto offerRetry = [this](const api::Error& error) {
            showLoadFailure(app, view(), error, loca("menu_retry_button_key"), [this] { requestProgress(); });
        };
        app.skyHelper.getScenario({this, [this](const CampaignOverview& answer) { loadCampaign(answer); }, offerRetry});
    }

    void loadCampaign(const CampaignOverview& answer) {
        // Stored first, because the mode tiles, the campaign tiles and the hint all read
        // progress_. The layer is not cleared here, so this is meant to run once per screen.
        progress_ = answer;
        tileLayer_.newImage({.file = app.settings.logo, .at = kLogo, .size = kLogoSize});
        showModeTiles();
        Point at = kFirstCampaignTile;
        // Each tile's position is known only once the one before it has been drawn. The positions
        // are kept so that a hint can find its tile again by index.
        std::array<Point, kCampaigns.size()> places;
        for (std::size_t index = 0; index < kCampaigns.size(); ++index) {
            places[index] = at;
            at = showCampaignTile(tileLayer_, kCampaigns[index], at);
        }
        // takeHint() is asked only when a hint is due, so a visit without one leaves the flags
        // alone.
        if (const TutorialHint* hint = dueHint(progress_.result); hint != nullptr && app.takeHint(hint->flag)) {
            showTutorialHint(*hint, places.at(hint->campaign));
        }
        if (app.host.system.platform == "ios") startAdvertising();
        UI::showVersion(backLayer_);
    }

    void showModeTiles() {
        UI::createGameTile(app, tileLayer_, progress_.result,
                           {.title = loca("menu_conquest_button_key"),
                            .tileImage = "BA",
                            .at = kConquestTile,
                            .unlockMap = std::string(kConquestOpener),
                            .unlockCampaign = "scenario_0",
                            .onTap = entering(viewConquest)});
        UI::createGameTile(
            app, tileLayer_, progress_.result,
            {.title = loca("menu_vs_mode_key") + " ( " + showSeperator(app.playerData.versusScore) + " )",
             .tileImage = "VS",
             .at = kVersusTile,
             .unlockMap = std::string(kVersusOpener),
             .unlockCampaign = "scenario_1",
             .onTap = entering(viewVersus)});
    }

    /// Null for a campaign that the server does not know, or of whose maps this game has none.
    [[nodiscard]] const GameEventTable* playableTable(const std::string& key) const {
        const auto table = progress_.eventTable.find(key);
        if (table == progress_.eventTable.end()) return nullptr;
        // One map is enough: a campaign of ten maps of which the game has a single one still
        // counts as playable.
        const auto hasMap = [this](const GameEventNode& node) { return app.scenarios.has(node.map); };
        return std::ranges::any_of(table->second.node, hasMap) ? &table->second : nullptr;
    }

    /// Returns the place of the next tile.
    Point showCampaignTile(const Group& layer, const Campaign& campaign, Point at) {
        // Points into progress_, so it holds until progress_ is next assigned. When it is null,
        // the tile is still drawn and takes its place in the row, with an empty campaign name in
        // its parameters.
        const GameEventTable* table = playableTable(campaign.key);
        const CampaignSceneParams params{.choosenCampaign = table != nullptr ? table->config.eventName : ""};
        return UI::createCampaignTile(app, layer, progress_.result,
                                      {.title = loca(campaign.title),
                                       .tileImage = campaign.tileImage,
                                       .at = at,
                                       .eventTable = table,
                                       .commingSoon = campaign.commingSoon,
                                       .onTap = entering(viewEvent, params)})
            .next;
    }

    void showTutorialHint(const TutorialHint& hint, Point tile) {
        // The hint is captured by reference, which works because dueHint() hands out elements of
        // kTutorialHints, and those live as long as the program.
        const auto copyTile = [this, &hint, tile](const Group& aboveShade) {
            // The new group gets the stage position of the tile layer's origin, so a tile drawn at
            // the same local point covers the original exactly. With the layer at (0, 57), a tile
            // at (225, 70) lands at (225, 127) both times.
            showCampaignTile(aboveShade.newGroup({.at = tileLayer_.localToStage({})}), kCampaigns.at(hint.campaign),
                             tile);
        };
        UI::showHint(app, loca(hint.text), {.highlight = copyTile});
    }

    void startAdvertising() {
        app.adHelper.startVelmoInit([] {});
        const std::string status(app.native.trackingStatus());
        // Permission is requested from a timer for these two states; with another status the
        // player is not asked.
        if (status == "notDetermined" || status == "unavailable") {
            constexpr Millis kPromptInterval = 2500;
            every(
                kPromptInterval, [this] { app.native.requestTrackingPermission(); }, 2);
        }
        backLayer_.newText(
            {.text = status, .at = {4, stage().height()}, .fontSize = 7, .anchor = anchor::kBottomLeft, .alpha = 0.1});
    }

    Group backLayer_;
    Group tileLayer_;
    UI::PremiumBars bars_;
    CampaignOverview progress_;
};

}  // namespace

// ViewWelcome is local to this file, so this registration is how the rest of the program reaches
// it under the name viewWelcome.
void defineWelcome(App& app) {
    define<ViewWelcome>(app, viewWelcome);
}

}  // namespace tarkon
