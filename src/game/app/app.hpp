#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/random.hpp"
#include "game/ads/ad_helper.hpp"
#include "game/app/credential_store.hpp"
#include "game/app/graphics.hpp"
#include "game/app/loca.hpp"
#include "game/app/scene_names.hpp"
#include "game/app/settings.hpp"
#include "game/app/sound.hpp"
#include "game/app/watchdog.hpp"
#include "game/online/backend.hpp"
#include "game/online/sky_helper.hpp"
#include "platform/services/native.hpp"
#include "profile/player_data.hpp"
#include "rules/editor/map_editor.hpp"
#include "rules/state/tables.hpp"
#include "scenario/saved_games.hpp"

namespace tarkon {

class ScreenBase;

/// What the game takes from the machine it runs on. Tests supply their own.
struct Host {
    files::Path documents;
    files::Path content = files::resourceFolder() / "content";
    platform::SystemInfo system;
    platform::Audio::Output audio = platform::Audio::Output::device;
    platform::Opener opener = platform::Opener::desktop();
    std::function<std::int64_t()> clock = [] { return std::time(nullptr); };
    /// Called on another thread when `App::poll` has something to deliver.
    std::function<void()> wake;
    /// How long the battle's rules may work in one frame before it is drawn. None where time is virtual, so that a
    /// busy machine cannot change what happens when.
    std::optional<std::chrono::milliseconds> ruleTimePerFrame = std::chrono::milliseconds{12};
};

struct Session {
    bool connectionStatus = false;  ///< What the last probe found.
    std::string USERID;             ///< Empty until a login has succeeded.
    std::optional<std::string> USERMAIL;
};

/// The running game: everything that outlives a screen. It is passed to whoever needs it. For use on one thread.
class App {
public:
    /// Reads the content. The stage must outlive the game.
    static Result<std::unique_ptr<App>> open(platform::Stage& stage, Host host, Settings settings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Gives calls that are under way a moment to reach the server.
    ~App();

    /// Arms the watchdog and enters the intro screen.
    void start();
    /// Delivers the server's answers. Call it on every round of the loop.
    void poll() { backend.poll(); }

    /// `app.gotoScene(viewEvent, {.choosenCampaign = "poland"})`
    template <class Params>
    void gotoScene(ScreenName<Params> screen, std::type_identity_t<Params> params) {
        stage.scenes().gotoScene(std::string(screen.name), std::move(params));
    }
    template <class Params>
    void gotoScene(ScreenName<Params> screen) {
        stage.scenes().gotoScene(std::string(screen.name));
    }

    /// Lets the screen that has just been entered come up out of black.
    void fadeIn(Millis time = 500) const;

    /// Takes the place of an overlay that is open.
    template <class Params>
    void showOverlay(OverlayName<Params> overlay, std::type_identity_t<Params> params = {}) {
        stage.scenes().showOverlay(std::string(overlay.name),
                                   {.effect = overlay.effect, .time = overlay.time, .params = std::move(params)});
    }

    /// The screen on show. There always is one after `start`.
    [[nodiscard]] ScreenBase& screen() const;

    /// `owner` is the nation whose unit makes the sound, if any does.
    void playSound(std::string_view art, Millis soundDelay = 0, std::optional<NationId> owner = std::nullopt);

    /// Seconds of the epoch.
    [[nodiscard]] std::int64_t now() const { return host.clock(); }

    /// True the first time that a one-time hint is asked for on this device.
    bool takeHint(std::string_view name);

    /// The battle that the profile's `activeMap` and `loadState` name. A map's start state is the one that the login
    /// wrote, in the language and with the generals of that login.
    [[nodiscard]] Result<ScenarioRecord> loadBattle() const;

    platform::Stage& stage;
    const Host host;
    Settings settings;
    Session session;
    Loca loca;
    Random random = Random::fromClock();  ///< For what only the eye notices.

    /// Both are replaced at every login; the catalogue's units and generals are the server's.
    PlayerData playerData;
    Catalogue catalogue;

    const ScenarioLibrary scenarios;
    const Documents documents;
    const SavedGames savedGames;
    InfoData INFODATA;
    CredentialStore credentials;

    platform::Native native;
    platform::Audio audio;
    Sound sound;
    AdHelper adHelper;
    Backend backend;
    SkyHelper skyHelper;
    Watchdog watchdog;
    mapGeneratorHelper::EditorState mapGenerator;  ///< What the map editor paints, from one battle to the next.

private:
    struct Content;
    App(platform::Stage& shownOn, Host machine, Settings chosen, std::unique_ptr<LocalServer> server, Content content);
};

/// Makes every screen and overlay known to the scene manager.
void defineScenes(App& app);

}  // namespace tarkon
