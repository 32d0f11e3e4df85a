/*
 * Loads a battle, builds the screen around it and drives it frame by frame. Each frame runs the
 * tasks of the battle's clock that are due. The cues they raise wait in cues_ and are played in
 * order, and only then do the map, the selection and the observers refresh from the records. Saves
 * are written in the background, and each frame looks whether saving_ has an answer. Once hide has
 * set left_, the loops over tasks and cues stop and refreshes end early.
 */
#include "game/battle/map_view.hpp"

#include <algorithm>
#include <chrono>

#include "base/log.hpp"
#include "game/battle/hud/hud.hpp"
#include "game/editor/map_generator.hpp"

namespace tarkon {
namespace {

/// The map's origin lies under the HUD's bar.
constexpr Point kScrollViewAt{0, 15};

/// When the rules have worked this long in one frame, the battle's time stands still until the next.

BattleSettings battleSettingsOf(const App& app) {
    const PlayerBasic& basic = app.playerData.basic;
    return {.MAPGENERATOR = app.settings.MAPGENERATOR,
            .playerSpeed = basic.playerSpeed,
            .globalSpeed = basic.globalSpeed,
            .FONTSIZE = app.settings.FONTSIZE,
            .research = basic.research,
            .year = basic.year};
}

MapStyle mapStyleOf(const App& app) {
    const PlayerBasic& basic = app.playerData.basic;
    MapStyle style{.fontSize = app.settings.FONTSIZE, .showInfoText = basic.showInfoText};
    // Coordinates need both the player's setting and a debugging run. The levels listed below get
    // the full form, the others the brief one.
    if (basic.coordinates && app.settings.debugging()) {
        const bool full =
            contains(std::array{DebugLevel::on, DebugLevel::all, DebugLevel::allMission}, app.settings.DEBUG);
        style.coordinates = full ? Coordinates::full : Coordinates::brief;
    }
    return style;
}

/// A pane over the whole screen that shows nothing.
Object newPad(const Group& parent, const platform::Stage& stage) {
    return parent.newRect({.at = stage.center(), .size = stage.size(), .fill = platform::kTransparent});
}

}  // namespace

void defineMapView(App& app) {
    define<MapView>(app, mapView);
}

void MapView::create() {
    // After a failure battle_ is still null, so nothing below may run, and runningBattle answers
    // null.
    if (const Result<> loaded = load(); !loaded) {
        log::error("The battle cannot be loaded: {}", loaded.error());
        stage().showAlert({.title = loca("battle_load_failed"), .message = loaded.error()});
        return app.gotoScene(viewWelcome);
    }
    build();
    attachObservers();
    // Set before startBattle, so that the opening cues are caught. The handler only queues, which
    // leaves the playing until the rules have finished their step.
    battle_->onCue = [this](const Cue& cue) {
        cues_.push_back(cue);
        refreshSoon();
    };
    view().onFrame([this](Millis elapsed) {
        camera_->followWindow();
        runClock(elapsed);
        // Waiting for zero seconds only asks whether the save is done, so reportSave does not hold
        // up the frame here.
        if (saving_.valid() && saving_.wait_for(std::chrono::seconds{0}) == std::future_status::ready) reportSave();
    });
    startBattle(*battle_);
    refresh();
}

/// The parts of the screen beside the map.
void MapView::attachObservers() {
    attachInterface(*this);
    if (battle_->settings.MAPGENERATOR) attach<MapGenerator>();
}

Result<> MapView::load() {
    PlayerData& player = app.playerData;
    auto record = app.loadBattle();
    // This is set before the result is checked, so it holds after a failed load too.
    player.basic.loadState = LoadState::data;
    if (!record) return failure(record);
    // The name has to be read here, because the record is moved into loadBattle below.
    player.basic.activeMap = record->config.mapName;

    auto battle = loadBattle(app.catalogue, loca.table(), std::move(*record),
                             {.settings = battleSettingsOf(app),
                              .choosenNation = player.choosenNation,
                              .versus = params().versus,
                              .random = Random(app.random.next())});
    if (!battle) return failure(battle);
    battle_ = std::move(*battle);
    return {};
}

void MapView::build() {
    // The parts are made from bottom to top. The touch pad comes before the map, so that whatever
    // takes touches itself lies above it, and the mouse pad comes after UILayout.
    const Object touchPad = newPad(view(), stage());
    map_ = std::make_unique<BattleMap>(view().newGroup({.at = kScrollViewAt}), *battle_, mapStyleOf(app));
    layers_.UILayout = view().newGroup({.name = "UILayout"});
    const Object mousePad = newPad(view(), stage());
    for (Group* layer : {&layers_.BlockLayer, &layers_.SystemInfoLayer, &layers_.DebugLayer})
        *layer = view().newGroup();
    layers_.BlockLayer.insert(blockContext());

    // The camera needs the map, and the input keeps a reference to the camera, so the order of
    // these is fixed.
    camera_ = std::make_unique<Camera>(*map_, stage(), zoomLimitsOf(config(), app.settings.DEVICE));
    input_ = std::make_unique<MapInput>(
        *camera_, MapInput::Options{.touchPad = touchPad,
                                    .mousePad = mousePad,
                                    .screen = stage().size(),
                                    .pinches = !battle_->settings.MAPGENERATOR,
                                    .checkUserInput = [this] { return checkUserInput && !scenes().overlay(); }});
    selection_ = std::make_unique<Selection>(*battle_, *map_, [this](std::optional<Cell> cell) {
        for (const auto& observer : observers_) observer->showFieldMenu(cell);
    });
    touchPad.onTap([this](const platform::TapEvent& event) { tap(event.at); });
}

void MapView::hide(platform::Phase) {
    left_ = true;
    // This waits for a save still under way, so that its failure is told before the screen goes.
    if (saving_.valid()) reportSave();
}

void MapView::runClock(Millis elapsed) {
    Scheduler& clock = battle_->clock;
    const Millis end = clock.now() + elapsed;
    // Asked anew after each task, since a task may schedule another that falls within the same
    // frame.
    const auto isDue = [&] { return !clock.idle() && *clock.nextDeadline() <= end; };
    const auto allowance = app.host.ruleTimePerFrame;
    const auto giveUpAt = std::chrono::steady_clock::now() + allowance.value_or(std::chrono::milliseconds{0});
    const bool busy = isDue();
    while (isDue() && !left_) {
        clock.runNext();
        playCues();
        // The time is checked after a task has run, so every busy frame makes some progress
        // however small the allowance. Without an allowance all due tasks run.
        if (allowance && std::chrono::steady_clock::now() > giveUpAt) break;
    }
    // With the clock at 1000 and 16 elapsed, the frame ends at 1016, and once nothing is due by
    // then the clock moves on by what remains. After giving up early it is left where it is, so
    // that no overdue task is passed over.
    if (!isDue()) clock.advance(end - clock.now());
    if (busy) refresh();
}

void MapView::refreshSoon() {
    // Several cues in a row share one pending refresh.
    if (!pendingRefresh_.active()) pendingRefresh_ = after(0, [this] { refresh(); });
}

void MapView::refresh() {
    // A refresh asked for while a cue is being played would play the following cues inside it, so
    // it is put off.
    if (playingCues_) return refreshSoon();
    playCues();
    if (left_) return;
    pendingRefresh_.cancel();
    map_->refresh();
    selection_->refresh();
    for (const auto& observer : observers_) observer->refresh();
}

void MapView::playCues() {
    playingCues_ = true;
    while (!cues_.empty() && !left_) {
        // The cue leaves the queue before it is played, because playing it may append others. The
        // loop then reaches those as well.
        const Cue cue = std::move(cues_.front());
        cues_.pop_front();
        play(cue);
    }
    playingCues_ = false;
}

void MapView::play(const Cue& cue) {
    if (const auto* sound = std::get_if<cue::Sound>(&cue)) playSound(*sound);
    if (const auto* pan = std::get_if<cue::Pan>(&cue)) camera_->pan(*pan);
    // Unlike save, this does not wait until the battle has settled: the record is taken at the cue
    // itself.
    if (std::holds_alternative<cue::VersusSave>(cue)) writeSlot(kVersusSlot, SaveKind::midTurn);
    map_->play(cue);
    selection_->play(cue);
    for (const auto& observer : observers_) observer->play(cue);
}

/// The delay is the screen's, so that no shot rings out after the battle has been left.
void MapView::playSound(const cue::Sound& sound) {
    after(sound.delay, [this, sound] { app.playSound(sound.name, 0, sound.owner); });
}

void MapView::tap(Point at) {
    const Cell cell = map_->cellAt(at);
    const auto takes = [cell](const auto& observer) { return observer->takesTap(cell); };
    // The search stops at the first observer that takes the tap, so no other acts on it, and the
    // selection gets only what all of them refuse.
    if (std::none_of(observers_.rbegin(), observers_.rend(), takes)) selection_->tap(cell);
    refresh();
}

void MapView::save(int slot, SaveKind kind) {
    whenSettled(*battle_, [this, slot, kind] { writeSlot(slot, kind); });
}

void MapView::writeSlot(int slot, SaveKind kind) {
    if (saving_.valid()) reportSave();  // waits for the save before, which is seldom still under way
    saving_ = app.savedGames.saveGameSlotInBackground(slot, recordOf(*battle_, kind), app.now());
}

/// A disk that stays full is reported once, not after every move.
void MapView::reportSave() {
    // Taking the result leaves saving_ invalid, which marks that no save is waiting to be
    // reported.
    const Result<> saved = saving_.get();
    // The exchange yields the outcome before this one: of failure, failure, success, failure, the
    // first and the fourth are told.
    if (std::exchange(saveHasFailed_, !saved) || saved) return;
    log::error("The battle cannot be saved: {}", saved.error());
    stage().showAlert({.title = loca("battle_save_failed"), .message = saved.error()});
}

void MapView::refreshCounters() {
    // Before a battle is loaded there is nothing to redraw.
    if (battle_) refreshSoon();
}

ScenarioRecord MapView::snapshot() const {
    return recordOf(*battle_, SaveKind::midTurn);
}

void MapView::settingsChanged() {
    battle_->settings.playerSpeed = app.playerData.basic.playerSpeed;
    battle_->settings.globalSpeed = app.playerData.basic.globalSpeed;
    const MapStyle style = mapStyleOf(app);
    // The speeds above apply in any case. Only a changed style goes on to restyle the map, since
    // that costs the player the selection and the open field menu.
    if (style == map_->canvas().style) return;
    selection_->deselect();
    selection_->closeFieldMenu();
    map_->setStyle(style);
}

}  // namespace tarkon
