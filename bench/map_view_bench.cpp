// The battle screen with 50 x 69 cells and 300 units, in a window of 1920 x 1080 on the software renderer. Loading the
// battle and drawing its first frame may take 500 ms (build_ms), a frame of panning or zooming 16 ms (p95_ms), a frame
// of the computer's turn 50 ms (worst_ms), and the process 256 MiB. Frames and building are timed by the clock, since
// the compositor shares a frame among threads; on a busy machine the main thread's processor time (the *_thread_ms
// figures) tells what the frame itself cost. The peak is that of one case only when it runs alone.

#include <algorithm>
#include <cmath>
#include <ctime>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "platform/window.hpp"
#include "rules/battle/turn_loop.hpp"
#include "rules/map/buildings.hpp"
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

/// The game, in the large battle, with a record of its frames.
class Show {
public:
    explicit Show(benchmark::State& state, int speed = 1) : state_(state) {
        saveLargeBattle();
        PlayerBasic& basic = game.playerData().basic;
        basic.activeMap = std::to_string(kSlot);
        basic.loadState = LoadState::save;
        basic.globalSpeed = speed;
        game.app().random = Random(1);

        const Millis start = timeOf(CLOCK_MONOTONIC);
        const Millis threadStart = timeOf(CLOCK_THREAD_CPUTIME_ID);
        game.app().gotoScene(mapView);
        window_->present(game.stage);
        state.counters["build_ms"] = timeOf(CLOCK_MONOTONIC) - start;
        state.counters["build_thread_ms"] = timeOf(CLOCK_THREAD_CPUTIME_ID) - threadStart;
        for (int frame = 0; frame < 60; ++frame) playFrame([] {});
        times_.clear();
        threadTimes_.clear();
    }

    ~Show() {
        for (auto [times, suffix] : {std::pair(&times_, ""), std::pair(&threadTimes_, "_thread")}) {
            std::ranges::sort(*times);
            state_.counters[fmt::format("p95{}_ms", suffix)] = (*times)[times->size() * 95 / 100];
            state_.counters[fmt::format("worst{}_ms", suffix)] = times->back();
        }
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
    }

    [[nodiscard]] int frame() const { return static_cast<int>(times_.size()); }

    test::BattlePlay game{""};

private:
    /// Every town has a name, and every tenth is a target.
    void saveLargeBattle() {
        ScenarioRecord record = test::generatedBattle().record;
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
    for ([[maybe_unused]] auto each : state) {
        show.playFrame([&] {
            const double turn = show.frame() * 400.0 / 30 / 600;
            const Point focus = Point{1000, 1130} + Point{std::cos(turn), std::sin(turn)} * 600;
            camera.pinch(middle, scaleAt(show.frame()) / camera.scale());
            camera.drag(middle - show.game.view().map().group().localToStage(focus));
        });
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
    show.game.view().camera().drag(show.game.stage.center() - show.game.view().map().stagePointOf(target->cell));
    for ([[maybe_unused]] auto each : state) show.playFrame([] {});
}

void computerTurn(benchmark::State& state) {
    Show show(state, static_cast<int>(state.range(0)));
    Battle& battle = show.game.battle();
    for ([[maybe_unused]] auto each : state) {
        show.playFrame([&] { nextTurn(battle); });
        while (battle.phase == Phase::computer) show.playFrame([] {});
    }
    state.counters["frames"] = show.frame();
}

BENCHMARK_CAPTURE(fly, pan, plain)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fly, pan_far_out, farOut)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fly, pan_and_wheel, wheeling)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fly, pan_and_pinch, pinching)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(pulse)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(computerTurn)->ArgName("speed")->Arg(2)->Arg(kInstantSpeed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
