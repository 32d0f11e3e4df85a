// Pans and zooms a map of 50 x 69 cells in a window of 1920 x 1080 on the software renderer. A frame may take 16 ms
// (p95_ms), building the map and its first frame 500 ms, and the process 256 MiB. Frames are timed by their
// thread's processor time, and building, which reads files on several threads, by the clock.

#include <algorithm>
#include <cmath>
#include <ctime>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "base/random.hpp"
#include "platform/window.hpp"

namespace {

using namespace tarkon;
using namespace tarkon::platform;

constexpr int kColumns = 50;
constexpr int kRows = 69;
constexpr int kUnits = 300;
constexpr Size kPitch{40, 33};
constexpr Size kTile{42, 46};

Millis timeOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Point centerOf(int column, int row) {
    return {(column + row % 2 / 2.0) * kPitch.width, row * kPitch.height};
}

/// A piece on every cell, each with one of a run of frames.
struct Layer {
    const char* sheet;
    int firstFrame;
    int lastFrame;
    Size size = kTile;
};

constexpr Layer kGround[] = {{"map_basic_tile_sheet", 1, 1},
                             {"map_desert_tile_sheet", 2, 26},
                             {"map_basic_tile_sheet", 10, 10},
                             {"map_tile_sheet_low", 1, 62},
                             {"map_forest_tile_sheet", 2, 26}};
constexpr Layer kFog{"map_fog_tile", 1, 3, {50, 48}};

void addTiles(const Group& parent, const Layer& layer, Random& random) {
    const Group tiles = parent.newGroup();
    const std::string file = fmt::format("assets/sprite/{}.png", layer.sheet);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int frame = random.between(layer.firstFrame, layer.lastFrame);
            tiles.newImage({.file = file, .frame = frame, .at = centerOf(column, row), .size = layer.size});
        }
    }
}

/// Lies three deep everywhere.
void addDirt(const Group& parent, const char* file, int spacing) {
    for (int row = spacing; row < kRows - spacing; row += 2 * spacing) {
        for (int column = spacing; column < kColumns - spacing; column += 2 * spacing) {
            parent.newImage(
                {.file = file, .at = centerOf(column, row), .size = Size{128, 128} * spacing, .alpha = 0.15});
        }
    }
}

void addFigure(const Group& parent, Random& random) {
    const Group figure =
        parent.newGroup({.at = centerOf(random.between(0, kColumns - 1), random.between(0, kRows - 1))});
    figure.newImage(
        {.file = "assets/units/axis/unit_sprite.png", .frame = random.between(1, 60), .size = Size{40, 40}});
    figure.newRect({.at = {0, 16}, .size = {24, 3}, .fill = {0.2, 0.8, 0.2}, .stroke = {0.5, kBlack}});
    figure.newText({.text = std::to_string(random.between(1, 99)), .at = {0, -16}, .emboss = Emboss{}});
}

/// Six layers of tiles and three of dirt. The fog is cached apart from the ground, as smoke moves between the two.
Group buildMap(const Stage& stage) {
    Random random(1);
    const Group map = stage.top().newGroup();
    const Group ground = map.newGroup();
    ground.setCached(true);
    for (const Layer& layer : kGround) addTiles(ground, layer, random);
    addDirt(ground, "assets/map/dirt.png", 2);
    addDirt(ground, "assets/map/dirt2.png", 2);
    addDirt(ground, "assets/map/dirt2.png", 4);

    const Group fog = map.newGroup();
    fog.setCached(true);
    addTiles(fog, kFog, random);
    for (int unit = 0; unit < kUnits; ++unit) addFigure(map, random);
    return map;
}

/// The camera circles the map's middle at 400 units a second, at the scale that `scaleAt` gives for each frame.
void fly(benchmark::State& state, double (*scaleAt)(int frame)) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto window = Window::open({.size = PixelSize{1920, 1080}, .renderer = Renderer::software}).value();
    Stage stage({.pixels = window->pixels()});

    const Millis buildStart = timeOf(CLOCK_MONOTONIC);
    const Group map = buildMap(stage);
    const auto show = [&](int frame) {
        const double turn = frame * 400.0 / 30 / 600;
        const Point focus = Point{1000, 1130} + Point{std::cos(turn), std::sin(turn)} * 600;
        const Point scale = stage.scaleOnPixels(scaleAt(frame), {kPitch.width / 2, kPitch.height});
        map.setScale(scale.x, scale.y);
        map.setPosition(stage.center() - Point{focus.x * scale.x, focus.y * scale.y});
        window->present(stage);
    };
    show(0);
    state.counters["build_ms"] = timeOf(CLOCK_MONOTONIC) - buildStart;

    std::vector<Millis> times;
    for ([[maybe_unused]] auto each : state) {
        const Millis start = timeOf(CLOCK_THREAD_CPUTIME_ID);
        show(static_cast<int>(times.size()) + 1);
        times.push_back(timeOf(CLOCK_THREAD_CPUTIME_ID) - start);
    }
    if (!stage.problems().empty()) state.SkipWithError(stage.problems().front().c_str());
    std::ranges::sort(times);
    state.counters["p95_ms"] = times[times.size() * 95 / 100];
    state.counters["worst_ms"] = times.back();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

double still(int) {
    return 1;
}

double farOut(int) {
    return 0.6;
}

/// A notch of the wheel every fourth frame, from 1.2 down to 0.6 and back.
double wheeling(int frame) {
    return 0.6 * std::pow(1.1, std::abs(frame / 4 % 14 - 7));
}

double pinching(int frame) {
    return 0.9 + 0.3 * std::cos(frame / 15.0);
}

BENCHMARK_CAPTURE(fly, pan, still)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fly, pan_far_out, farOut)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fly, pan_and_wheel, wheeling)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fly, pan_and_pinch, pinching)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
