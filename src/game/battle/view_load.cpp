/*
 * Shows the loading screen, preloads the common pictures and hands over to the battle scene. An
 * ordinary battle goes straight to `load`; a versus battle first asks for a match and gets there
 * through `showVersusMatch`, either resumed from the versus slot or built from the opponent's
 * army. If that fails, a notice is shown and the player is sent to another scene instead. The load
 * state, map and nation live in the player data, so they have to be right before `load` switches
 * scenes.
 */
#include "game/battle/view_load.hpp"

#include <array>

#include "base/log.hpp"
#include "game/battle/map_view.hpp"
#include "game/ui/tooltip.hpp"
#include "game/ui/waiting.hpp"
#include "game/ui/widgets.hpp"
#include "profile/versus_army.hpp"

namespace tarkon {
namespace {

constexpr Millis kLoadDelay = 1750;
constexpr Millis kPulseTime = 1200;
constexpr Millis kFadeTime = 500;

struct Sheet {
    const char* file;
    Size shownAt;
};

constexpr Size kTile{42, 46};
constexpr Size kFigure{40, 40};

/// The large pictures that nearly every map shows in its first frame.
constexpr std::array kCommonSheets = {
    Sheet{"assets/sprite/map_basic_tile_sheet.png", kTile},
    Sheet{"assets/sprite/map_tile_sheet_low.png", kTile},
    Sheet{"assets/sprite/map_forest_tile_sheet.png", kTile},
    Sheet{"assets/sprite/map_urban_tile_sheet.png", kTile},
    Sheet{"assets/sprite/map_fog_tile.png", {50, 48}},
    Sheet{"assets/map/dirt.png", {256, 256}},
    Sheet{"assets/map/dirt2.png", {512, 512}},
    Sheet{"assets/building/building_sheet.png", {50, 50}},
    Sheet{"assets/units/axis/unit_sprite.png", kFigure},
    Sheet{"assets/units/allied/unit_sprite.png", kFigure},
};

class ViewLoad : public Screen<LoadSceneParams> {
public:
    using Screen::Screen;

private:
    void create() override {
        std::optional<LoadState>& loadState = app.playerData.basic.loadState;
        // Only an unset state becomes `data`; one that was written before entry is kept.
        // `loadState` is a reference, so this changes the player data itself.
        loadState = loadState.value_or(LoadState::data);
        UI::createBlockContext(view(), 1);
        view().newImage({.file = "assets/game_logo.png", .at = stage().center(), .size = Size{125, 75}, .alpha = 0.6});
        for (const Sheet& sheet : kCommonSheets) stage().preload(sheet.file, sheet.shownAt);
        if (!params().versus) return load({});
        app.skyHelper.getVersusMatch({this, [this](const api::MatchAnswer& match) { showVersusMatch(match); },
                                      [this](const api::Error& error) { reload(error); }});
    }

    /// A new match brings the opponent's army; an open one is resumed from the versus slot.
    void showVersusMatch(const api::MatchAnswer& match) {
        PlayerData& player = app.playerData;
        if (match.load) {
            // The slot is checked before the player data is touched, so a refusal leaves the map,
            // nation and load state as they were.
            const auto saved = savedMatch(match);
            if (!saved) {
                log::error("The open match cannot be resumed: {}", saved.error());
                UI::showNotice(stage(), loca("versus_no_saved_match"));
                return app.gotoScene(viewVersus);
            }
            player.basic.loadState = LoadState::save;
            player.basic.activeMap = std::to_string(kVersusSlot);
            player.choosenNation = *saved;
            return load({.versus = VersusParams{.match_id = match.match_id, .reconnect = true}});
        }
        const auto map = app.loadBattle();
        if (!map) {
            log::error("The versus map cannot be read: {}", map.error());
            UI::showNotice(stage(), loca("versus_no_saved_match"));
            return app.gotoScene(viewVersus);
        }
        load({.versus = versusParamsOf(player, app.catalogue.unitSpecs, *map, match.match_id, match.data)});
    }

    /// The nation played in the versus slot, if that holds this match.
    [[nodiscard]] Result<NationId> savedMatch(const api::MatchAnswer& match) const {
        const auto slots = app.savedGames.getSaveGames();
        if (!slots) return failure(slots);
        const SaveSlotEntry& entry = (*slots)[kVersusSlot];
        if (entry.empty) return failure("The versus slot is empty");
        const auto saved = app.savedGames.loadGameSlot(kVersusSlot);
        if (!saved) return failure(saved);
        const ScenarioConfig& config = saved->config;
        if (config.scenarioTyp != ScenarioTyp::versus) return failure("The versus slot holds no versus battle");
        // The ids are compared only when the answer carries one; without it any versus battle in
        // the slot is accepted.
        if (match.match_id && config.match_id != match.match_id) return failure("The versus slot holds another match");
        return entry.nation;
    }

    void reload(const api::Error& error) {
        UI::showNotice(stage(), failureText(loca, error));
        app.gotoScene(viewWelcome);
        app.fadeIn(kFadeTime);
    }

    /// Hands over to the battle after the load delay.
    void load(BattleParams battleParams) {
        UI::createLabel(view(), {.text = loca("loading_key"),
                                 .at = {stage().center().x, stage().height() - 24},
                                 .fontSize = 10,
                                 .color = theme::kFaintText})
            .to({.time = kPulseTime, .alpha = 0, .iterations = platform::kForever});
        // The delay counts from this call, so a versus player waits 1750 ms after the answer, not
        // after entering. With DEBUG at `all` or `stopIntro` it is 0.
        const bool hurried = app.settings.DEBUG == DebugLevel::all || app.settings.DEBUG == DebugLevel::stopIntro;
        after(hurried ? 0 : kLoadDelay, [this, battleParams = std::move(battleParams)] {
            // The black sheet goes up before the scene changes, so the battle is uncovered by the
            // fade.
            fadeFromBlack();
            app.gotoScene(mapView, battleParams);
        });
    }

    void fadeFromBlack() const {
        // It lies on the stage's top layer rather than in this view, which is about to be left.
        // The callback holds its own copy of the handle, because the local one is gone when the
        // fade ends 500 ms later.
        const Shape black = stage().top().newRect({.at = stage().center(), .size = stage().size(), .fill = kBlack});
        black.to({.time = kFadeTime, .alpha = 0, .onComplete = [black] { black.remove(); }});
    }
};

}  // namespace

void defineViewLoad(App& app) {
    define<ViewLoad>(app, viewLoad);
}

}  // namespace tarkon
