// The battle screen with 50 x 69 cells and 300 units, in a window of 1920 x 1080 on the software renderer, with sound
// and the game's own allowance of work for the rules in a frame. Loading the battle and drawing its first frame may
// take 500 ms (build_ms); every frame of every case, from the first after the screen has appeared to the end of a
// computer's turn, 16.7 ms (worst_ms, beside p95_ms and p99_ms). Frames and building are timed by the clock, since the
// compositor shares a frame among threads; on a busy machine the main thread's processor time (the *_thread_ms
// figures) tells what the frame itself cost. Between frames the window has what the game's frame rate leaves of each
// interval, as in play. The peak of memory is that of one case only when it runs alone.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>
#include <set>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "platform/window.hpp"
#include "rules/battle/turn_loop.hpp"
#include "rules/map/buildings.hpp"
#include "rules/map/rings.hpp"
#include "rules/units/options.hpp"
#include "support/battle_play.hpp"
#include "support/generated_battle.hpp"

namespace {

using namespace tarkon;

constexpr int kSlot = 1;
constexpr Millis kFrame = 1000.0 / 30;

Millis timeOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::unique_ptr<platform::Window> openWindow() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    return platform::Window::open({.size = test::kWideScreen, .renderer = platform::Renderer::software}).value();
}

/// How a case begins.
struct Opening {
    int speed = 1;
    /// The frames after the screen's first are measured too; otherwise the first 60 go unmeasured.
    bool measureEntry = false;
    /// This many enemy units are brought beside units of the player's.
    int confrontations = 0;
    /// Saved at the start of every turn, as the campaigns' maps are.
    bool autoSave = false;
};

/// The game, in the large battle, with a record of its frames.
class Show {
public:
    explicit Show(benchmark::State& state, Opening opening = {})
        : game("", {.audio = platform::Audio::Output::device, .ruleTimePerFrame = Host{}.ruleTimePerFrame}),
          state_(state) {
        saveLargeBattle(opening);
        PlayerBasic& basic = game.playerData().basic;
        basic.activeMap = std::to_string(kSlot);
        basic.loadState = LoadState::save;
        basic.globalSpeed = opening.speed;
        game.app().random = Random(1);

        const Millis start = timeOf(CLOCK_MONOTONIC);
        const Millis threadStart = timeOf(CLOCK_THREAD_CPUTIME_ID);
        game.app().gotoScene(mapView);
        window_->present(game.stage);
        state.counters["build_ms"] = timeOf(CLOCK_MONOTONIC) - start;
        state.counters["build_thread_ms"] = timeOf(CLOCK_THREAD_CPUTIME_ID) - threadStart;
        if (!opening.measureEntry) warmUp([] {});
    }

    ~Show() {
        for (auto [times, suffix] : {std::pair(&times_, ""), std::pair(&threadTimes_, "_thread")}) {
            if (times->empty()) continue;
            std::ranges::sort(*times);
            for (const int percentile : {95, 99}) {
                state_.counters[fmt::format("p{}{}_ms", percentile, suffix)] =
                    (*times)[times->size() * percentile / 100];
            }
            state_.counters[fmt::format("worst{}_ms", suffix)] = times->back();
        }
        state_.counters["frames"] = static_cast<double>(times_.size());
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state_.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
        for (const std::string& error : game.takeErrors()) state_.SkipWithError(error.c_str());
    }

    template <class Input>
    void playFrame(const Input& input) {
        const Millis start = timeOf(CLOCK_MONOTONIC);
        const Millis threadStart = timeOf(CLOCK_THREAD_CPUTIME_ID);
        input();
        game.stage.advance(kFrame);
        window_->present(game.stage);
        times_.push_back(timeOf(CLOCK_MONOTONIC) - start);
        threadTimes_.push_back(timeOf(CLOCK_THREAD_CPUTIME_ID) - threadStart);
        window_->useSpareTime(kFrame - times_.back());
    }

    /// Plays frames with that input, two seconds by default, which go unmeasured: a case leaps to where it begins.
    template <class Input>
    void warmUp(const Input& input, int frames = 60) {
        const std::size_t measured = times_.size();
        for (int frame = 0; frame < frames; ++frame) playFrame(input);
        times_.resize(measured);
        threadTimes_.resize(measured);
    }

    /// Frames until the battle's clock has nothing more to do, and a second for what it left on the screen.
    void playUntilIdle() {
        constexpr int kAfterglow = 30;
        while (!game.battle().clock.idle()) playFrame([] {});
        for (int frame = 0; frame < kAfterglow; ++frame) playFrame([] {});
    }

    /// Puts the cell in the middle of the screen.
    void lookAt(Cell cell) { game.view().camera().drag(game.stage.center() - game.view().map().stagePointOf(cell)); }

    [[nodiscard]] int frame() const { return static_cast<int>(times_.size()); }

    test::BattlePlay game;

private:
    /// Every town has a name, and every tenth is a target.
    void saveLargeBattle(const Opening& opening) {
        ScenarioRecord record = test::generatedBattle().record;
        confront(record, opening.confrontations);
        record.config.autoSave = opening.autoSave;
        record.config.mapName = "estuary";
        record.config.mapScaleMin = 0.6;
        record.config.mapScaleMax = 1.4;
        int towns = 0;
        for (FieldBuilding& building : record.config.buildingData) {
            if (classOf(building.id) != BuildingClass::city) continue;
            building.text = fmt::format("Town {}", ++towns);
            if (towns % 10 == 0) building.target = BuildingTarget::marked;
        }
        const auto saved = game.app().savedGames.saveGameSlot(kSlot, std::move(record));
        if (!saved) throw std::runtime_error(saved.error());
    }

    /// Each enemy goes to a free cell of the ground on which it stood.
    static void confront(ScenarioRecord& record, int count) {
        constexpr NationId kPlayer = 2;
        constexpr int kSlots = 6;
        const ScenarioConfig& config = record.config;
        std::set<Cell> taken;
        for (const auto& [id, unit] : record.unitData) taken.insert(unit.cell.value());
        std::set<UnitId> moved;
        for (auto& [id, unit] : record.unitData) {
            if (unit.owner != kPlayer || std::ssize(moved) == count) continue;
            for (int slot = 0; slot < kSlots; ++slot) {
                const Cell free = neighbour(unit.cell.value(), static_cast<Slot>(slot));
                if (!config.onMap(free) || taken.contains(free)) continue;
                const auto enemy = std::ranges::find_if(record.unitData, [&](const auto& other) {
                    const UnitRecord& each = other.second;
                    return each.owner.value() % 2 == 1 && !moved.contains(other.first) &&
                           config.terrainData[config.indexOf(*each.cell)] == config.terrainData[config.indexOf(free)];
                });
                if (enemy == record.unitData.end()) continue;
                taken.erase(*enemy->second.cell);
                enemy->second.cell = free;
                taken.insert(free);
                moved.insert(enemy->first);
                break;
            }
        }
    }

    benchmark::State& state_;
    std::unique_ptr<platform::Window> window_ = openWindow();
    std::vector<Millis> times_;
    std::vector<Millis> threadTimes_;
};

/// The camera circles the map's middle at 400 units a second, at the scale that `scaleAt` gives for each frame.
void fly(benchmark::State& state, double (*scaleAt)(int frame)) {
    Show show(state);
    Camera& camera = show.game.view().camera();
    const Point middle = show.game.stage.center();
    const auto place = [&](int frame) {
        const double turn = frame * 400.0 / 30 / 600;
        const Point focus = Point{1000, 1130} + Point{std::cos(turn), std::sin(turn)} * 600;
        camera.pinch(middle, scaleAt(frame) / camera.scale());
        camera.drag(middle - show.game.view().map().group().localToStage(focus));
    };
    // The flight begins where the camera is, not with a leap to there.
    show.warmUp([&] { place(0); });
    for ([[maybe_unused]] auto each : state) {
        show.playFrame([&] { place(show.frame()); });
    }
}

double plain(int) {
    return 1;
}

double farOut(int) {
    return 0.6;
}

/// A notch of the wheel every fourth frame, from 1.3 down to 0.6 and back.
double wheeling(int frame) {
    return 0.6 * std::pow(1.1, std::abs(frame / 4 % 16 - 8));
}

double pinching(int frame) {
    return 1 + 0.4 * std::cos(frame / 15.0);
}

/// Nothing moves but the marker of a target.
void pulse(benchmark::State& state) {
    Show show(state);
    const Grid& grid = show.game.battle().MapData;
    const auto target = std::ranges::find_if(
        grid, [](const HexField& field) { return field.building.target == BuildingTarget::marked; });
    show.lookAt(target->cell);
    show.warmUp([] {});
    for ([[maybe_unused]] auto each : state) show.playFrame([] {});
}

/// The camera's scale from one end to the other, in log steps, for `zoom`.
struct Sweep {
    double nearest;
    double farthest;

    [[nodiscard]] double at(double share) const { return nearest * std::pow(farthest / nearest, share); }
};

Sweep sweepOf(Show& show) {
    const ZoomLimits limits = zoomLimitsOf(show.game.view().config(), show.game.app().settings.DEVICE);
    return {limits.mapScaleMax, limits.mapScaleMin};
}

/// A notch of the wheel every fourth frame, from the nearest scale to the farthest and back, again and again.
void wheel(benchmark::State& state) {
    Show show(state);
    Camera& camera = show.game.view().camera();
    while (camera.scale() < sweepOf(show).nearest - 0.01) camera.zoomStep(true);
    bool in = false;
    for ([[maybe_unused]] auto each : state) {
        show.playFrame([&] {
            if (show.frame() % 4 != 0) return;
            const double before = camera.scale();
            camera.zoomStep(in);
            if (camera.scale() == before) camera.zoomStep(in = !in);
        });
    }
}

/// Two fingers that spread and close over four seconds, from the nearest scale to the farthest and back.
void pinch(benchmark::State& state) {
    constexpr double kFramesPerSweep = 120;
    Show show(state);
    Camera& camera = show.game.view().camera();
    const Sweep sweep = sweepOf(show);
    const Point middle = show.game.stage.center();
    for ([[maybe_unused]] auto each : state) {
        show.playFrame([&] {
            const double share = (1 - std::cos(show.frame() * std::numbers::pi / kFramesPerSweep)) / 2;
            camera.pinch(middle, sweep.at(share) / camera.scale());
        });
    }
}

/// Once a second the map turns into the strategic view or back.
void strategic(benchmark::State& state) {
    constexpr int kFramesPerView = 30;
    constexpr double kMargin = 0.05;
    Show show(state);
    Camera& camera = show.game.view().camera();
    const double switchAt = zoomLimitsOf(show.game.view().config(), show.game.app().settings.DEVICE).switchSymbolScale;
    const Point middle = show.game.stage.center();
    for ([[maybe_unused]] auto each : state) {
        show.playFrame([&] {
            if (show.frame() % kFramesPerView != 0) return;
            const bool far = show.frame() / kFramesPerView % 2 == 0;
            camera.pinch(middle, (switchAt + (far ? -kMargin : kMargin)) / camera.scale());
        });
    }
}

/// The frames from the first after the screen has appeared.
void enter(benchmark::State& state) {
    Show show(state, {.measureEntry = true});
    for ([[maybe_unused]] auto each : state) show.playFrame([] {});
}

/// The player's units attack one after the other, each an enemy within its reach, with their sounds and numbers.
void attack(benchmark::State& state) {
    Show show(state, {.confrontations = static_cast<int>(state.max_iterations)});
    Battle& battle = show.game.battle();
    MapView& view = show.game.view();
    const auto nextAttack = [&]() -> std::optional<std::pair<UnitId, Cell>> {
        for (const auto& [id, unit] : battle.unitData) {
            if (unit.owner != battle.player() || !unit.cell) continue;
            for (const AttackOption& option : attackOptions(battle, unit)) {
                if (!option.bombs) return std::pair(id, option.cell);
            }
        }
        return std::nullopt;
    };
    const auto tap = [&](Cell cell) {
        show.playFrame([&] {
            view.selection().tap(cell);
            view.refresh();
        });
    };
    for ([[maybe_unused]] auto each : state) {
        const auto next = nextAttack();
        if (!next) return state.SkipWithError("No unit of the player's has an enemy within reach");
        const auto [attacker, target] = *next;
        show.lookAt(target);
        show.warmUp([] {}, 10);
        tap(battle.unitData.at(attacker).cell.value());
        tap(target);
        show.playUntilIdle();
    }
}

void computerTurn(benchmark::State& state) {
    Show show(state, {.speed = static_cast<int>(state.range(0))});
    Battle& battle = show.game.battle();
    for ([[maybe_unused]] auto each : state) {
        show.playFrame([&] { nextTurn(battle); });
        while (battle.phase == Phase::computer) show.playFrame([] {});
    }
}

/// After a computer's turn at the instant speed, which goes unmeasured, the situation report of the next round
/// appears, is read for a second and tapped away, and the player's turn begins. The battle saves itself meanwhile.
void report(benchmark::State& state) {
    constexpr int kReading = 30;
    constexpr int kAfterwards = 60;
    Show show(state, {.speed = kInstantSpeed, .autoSave = true});
    Battle& battle = show.game.battle();
    for ([[maybe_unused]] auto each : state) {
        show.warmUp([&] { nextTurn(battle); }, 1);
        while (battle.phase == Phase::computer) show.warmUp([] {}, 1);
        while (!show.game.sees("continue")) show.playFrame([] {});
        for (int frame = 0; frame < kReading; ++frame) show.playFrame([] {});
        show.playFrame([&] {
            const Point at = show.game.stage.center();
            show.game.stage.touch(platform::TouchPhase::began, at);
            show.game.stage.touch(platform::TouchPhase::ended, at);
        });
        for (int frame = 0; frame < kAfterwards; ++frame) show.playFrame([] {});
        if (battle.phase != Phase::player) return state.SkipWithError("The player's turn did not begin");
    }
}

BENCHMARK_CAPTURE(fly, pan, plain)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fly, pan_far_out, farOut)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fly, pan_and_wheel, wheeling)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fly, pan_and_pinch, pinching)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(wheel)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(pinch)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(strategic)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(pulse)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(enter)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(attack)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(report)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(computerTurn)->ArgName("speed")->DenseRange(0, kInstantSpeed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
