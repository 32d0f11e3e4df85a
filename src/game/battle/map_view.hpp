#pragma once

#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "game/app/running_battle.hpp"
#include "game/app/screen.hpp"
#include "game/battle/battle_observer.hpp"
#include "game/battle/camera.hpp"
#include "game/battle/map_input.hpp"
#include "game/battle/selection.hpp"
#include "rules/battle/setup.hpp"

namespace tarkon {

struct BattleParams {
    std::optional<VersusParams> versus;
};

/// The battle that the profile's `activeMap` and `loadState` name. The screen lets the battle's clock run, plays its
/// cues, and afterwards has the map and the observers redraw what differs from the records.
class MapView : public Screen<BattleParams>, public RunningBattle {
public:
    /// Above the map, bottom to top. The `blockContext` lies in `BlockLayer`.
    struct Layers {
        Group UILayout;
        Group BlockLayer;
        Group SystemInfoLayer;
        Group DebugLayer;
    };

    using Screen::Screen;

    /// The screen under one of the battle's overlays.
    static MapView& below(const OverlayBase& overlay) { return static_cast<MapView&>(overlay.below()); }

    [[nodiscard]] Battle& battle() const { return *battle_; }
    [[nodiscard]] BattleMap& map() const { return *map_; }
    [[nodiscard]] Camera& camera() const { return *camera_; }
    [[nodiscard]] Selection& selection() const { return *selection_; }
    [[nodiscard]] const Layers& layers() const { return layers_; }

    /// Makes `Kind(*this, args...)`, which lasts as long as the screen. The last one made is asked first about a tap.
    template <class Kind, class... Args>
    Kind& attach(Args&&... args) {
        auto observer = std::make_unique<Kind>(*this, std::forward<Args>(args)...);
        return static_cast<Kind&>(*observers_.emplace_back(std::move(observer)));
    }
    /// Null when none is attached.
    template <class Kind>
    [[nodiscard]] Kind* find() const {
        for (const auto& observer : observers_) {
            if (auto* found = dynamic_cast<Kind*>(observer.get())) return found;
        }
        return nullptr;
    }

    /// Plays the waiting cues and redraws. It follows by itself on every cue, every task of the battle's clock, every
    /// tap on the map and every closing overlay; call it after any other change to the records.
    void refresh();

    /// Writes a slot once nothing is under way, and tells the player if that fails. The record is taken then, and its
    /// files are written in the background, so that no frame waits for the disk.
    void save(int slot, SaveKind kind);

    /// While false the wheel, the screen's edges and the keys leave the camera alone, as they do under any overlay.
    bool checkUserInput = true;

    void refreshCounters() override;
    RunningBattle* runningBattle() override { return battle_ ? this : nullptr; }

    [[nodiscard]] const ScenarioConfig& config() const override { return battle_->data.config; }
    [[nodiscard]] ScenarioRecord snapshot() const override;
    void settingsChanged() override;

private:
    void create() override;
    void hide(platform::Phase phase) override;

    [[nodiscard]] Result<> load();
    void build();
    void attachObservers();
    void runClock(Millis elapsed);
    void refreshSoon();
    void playCues();
    void play(const Cue& cue);
    void playSound(const cue::Sound& sound);
    void tap(Point at);
    void writeSlot(int slot, SaveKind kind);
    void reportSave();

    std::unique_ptr<Battle> battle_;
    std::unique_ptr<BattleMap> map_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<MapInput> input_;
    std::unique_ptr<Selection> selection_;
    Layers layers_;
    std::vector<std::unique_ptr<BattleObserver>> observers_;
    std::deque<Cue> cues_;
    platform::Timer pendingRefresh_;
    bool playingCues_ = false;
    std::future<Result<>> saving_;  ///< The save being written, until its answer is told.
    bool saveHasFailed_ = false;
    bool left_ = false;
};

void defineMapView(App& app);

}  // namespace tarkon
