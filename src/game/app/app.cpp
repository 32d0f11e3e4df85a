/*
 * Brings the game up, ties its parts together and takes it down. `App::open` loads the texts, the
 * catalogue and the scenarios, and only then builds the `App`, locates the server through its
 * backend and defines the scenes; the first step that fails ends it with that failure. `start`
 * comes after a successful `open` and ends by entering the intro.
 */
#include "game/app/app.hpp"

#include <tuple>

#include "game/app/debug_panels.hpp"
#include "game/app/running_battle.hpp"
#include "game/app/screen.hpp"
#include "scenario/catalogue_files.hpp"

namespace tarkon {
namespace {

constexpr Millis kFarewellPatience = 2000;

}  // namespace

struct App::Content {
    std::vector<TextFile> texts;
    Catalogue catalogue;
    ScenarioLibrary scenarios;
};

Result<std::unique_ptr<App>> App::open(platform::Stage& stage, Host host, Settings settings) {
    // First, so that it starts up while the content is read.
    std::unique_ptr<LocalServer> server;
    if (settings.deployment().address.empty()) server = std::make_unique<LocalServer>(host.documents / "server");

    auto texts = readTextFiles(host.content);
    if (!texts) return failure(texts);
    auto catalogue = loadCatalogue(host.content);
    if (!catalogue) return failure(catalogue);
    auto scenarios = ScenarioLibrary::open(host.content);
    if (!scenarios) return failure(scenarios);

    // Locating the server needs the app's own backend, so the app is built first. If that fails,
    // the app is destroyed on return, before any scene has been defined.
    std::unique_ptr<App> app(new App(stage, std::move(host), std::move(settings), std::move(server),
                                     {std::move(*texts), std::move(*catalogue), std::move(*scenarios)}));
    if (const auto located = app->backend.locateServer(); !located) return failure(located);
    defineScenes(*app);
    return app;
}

// Members are initialised in the order of their declaration in the class, not of this list. `host`
// takes over `machine` before `host.documents` is read, and `documents`, `scenarios` and
// `catalogue` exist before `savedGames` receives them. Keep that order when moving fields.
App::App(platform::Stage& shownOn, Host machine, Settings chosen, std::unique_ptr<LocalServer> server, Content content)
    : stage(shownOn),
      host(std::move(machine)),
      settings(std::move(chosen)),
      loca(std::move(content.texts), languageOfLocale(host.system.locale)),
      catalogue(std::move(content.catalogue)),
      scenarios(std::move(content.scenarios)),
      documents(host.documents, settings.passphrase),
      savedGames(documents, scenarios, catalogue),
      INFODATA(documents.getInfoData()),
      credentials(host.documents, settings.passphrase),
      native(host.opener),
      audio(host.audio),
      sound(audio, stage.scheduler(), playerData.basic),
      adHelper(stage, settings, host.system.platform, makeLocalAdNetwork(stage, loca)),
      backend(settings, host.documents, std::move(server), host.wake),
      skyHelper(*this),
      watchdog(*this) {}

App::~App() {
    // Scenes and top layer go first, while the members that their callbacks may use still exist;
    // members are destroyed only after this body.
    stage.scenes().clear();
    stage.top().clear();
    backend.finish(kFarewellPatience);
}

void App::start() {
    native.hideSystemBars();
    watchdog.start();
    showStartUpPanels(*this);
    std::ignore = savedGames.getSaveGames();  // Writes a fresh list where there is none.
    gotoScene(viewIntro);
}

void App::fadeIn(Millis time) const {
    // The veil lies in the top layer, and its callback holds a copy of the handle, so it can
    // remove itself once it is transparent.
    const Shape veil = stage.top().newRect({.at = stage.center(), .size = stage.size(), .fill = kBlack});
    veil.to({.time = time, .alpha = 0, .onComplete = [veil] { veil.remove(); }});
}

ScreenBase& App::screen() const {
    // The cast is unchecked: each screen that is defined must derive from `ScreenBase`.
    return static_cast<ScreenBase&>(*stage.scenes().current());
}

void App::playSound(std::string_view art, Millis soundDelay, std::optional<NationId> owner) {
    const RunningBattle* battle = owner ? screen().runningBattle() : nullptr;
    // The flag is true only for a nation other than the active player in a running battle. Without
    // an owner `battle` stays null, so `*owner` is never read while empty.
    sound.playSound(art, soundDelay, battle != nullptr && *owner != battle->config().activePlayer);
}

bool App::takeHint(std::string_view name) {
    // `emplace` reports false for a name already in the set, so a repeated hint writes nothing.
    if (!INFODATA.emplace(name).second) return false;
    std::ignore = documents.setInfoData(INFODATA);  // At worst the next run shows the hint again.
    return true;
}

Result<ScenarioRecord> App::loadBattle() const {
    const PlayerBasic& basic = playerData.basic;
    // A profile without a load state falls back to `LoadState::data`.
    return savedGames.load(basic.activeMap, wordOf(basic.loadState.value_or(LoadState::data)));
}

}  // namespace tarkon
