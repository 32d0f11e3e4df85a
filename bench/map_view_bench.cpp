// Pans and zooms a map of 50 x 69 cells in a window of 1920 x 1080 on the software renderer. A frame may take 16 ms
// (p95_ms), building the map and its first frame 500 ms, and the process 256 MiB. Times are the processor's.

#include <algorithm>
#include <cmath>
#include <ctime>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "base/random.hpp"
#include "platform/window.hpp"
#include "support/test_pictures.hpp"

namespace {

using namespace tarkon;
using namespace tarkon::platform;

constexpr int kColumns = 50;
constexpr int kRows = 69;
constexpr int kLayers = 6;
constexpr int kFrames = 70;
constexpr int kUnits = 300;
constexpr Size kPitch{40, 33};
constexpr Size kTile{42, 46};

Millis processorTime(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The lowest layer is solid; each other covers about half of its hexagon, with soft edges.
std::uint32_t shadeTile(int layer, int frame, Point at) {
    const double x = std::abs(at.x - 22);
    if (x > 22 || std::abs(at.y - 24) > 24 - x / 2) return 0;
    const double wave = std::sin(at.x / 4 + frame) * std::cos(at.y / 5 + layer);
    const auto alpha = static_cast<std::uint32_t>(layer == 0 ? 255 : std::clamp(wave * 600, 0.0, 255.0));
    const auto level = static_cast<std::uint32_t>(100 + 30 * wave + frame);
    return alpha == 0 ? 0 : alpha << 24 | (level - 10 * layer) << 16 | level << 8 | (level / 2 + 15 * layer);
}

std::string sheetOf(int layer) {
    return fmt::format("layer{}", layer);
}

const test::TestPictures& pictures() {
    static test::TestPictures folder;
    [[maybe_unused]] static const bool filled = [] {
        for (int layer = 0; layer < kLayers; ++layer) {
            for (const int scale : {2, 3, 4}) {
                folder.add(
                    {.name = sheetOf(layer), .frame = {44, 48}, .columns = 10, .rows = kFrames / 10, .scale = scale},
                    [layer](int frame, Point at) { return shadeTile(layer, frame, at); });
            }
        }
        return true;
    }();
    return folder;
}

Point centerOf(int cell) {
    const int row = cell / kColumns;
    return {(cell % kColumns + row % 2 / 2.0) * kPitch.width, row * kPitch.height};
}

/// Five layers in one cached group and, as fog would be, the sixth in another; figures on top.
Group buildMap(const Stage& stage) {
    Random random(1);
    const Group map = stage.top().newGroup();
    const Group ground = map.newGroup();
    const Group fog = map.newGroup();
    ground.setCached(true);
    fog.setCached(true);
    for (int layer = 0; layer < kLayers; ++layer) {
        const Group tiles = (layer + 1 < kLayers ? ground : fog).newGroup();
        const std::string file = sheetOf(layer) + ".png";
        for (int cell = 0; cell < kColumns * kRows; ++cell) {
            tiles.newImage({.file = file, .frame = random.between(1, kFrames), .at = centerOf(cell), .size = kTile});
        }
    }
    const Group units = map.newGroup();
    for (int unit = 0; unit < kUnits; ++unit) {
        const Group figure = units.newGroup({.at = centerOf(random.between(0, kColumns * kRows - 1))});
        figure.newImage({.file = sheetOf(1) + ".png", .frame = random.between(1, kFrames), .size = Size{40, 40}});
        figure.newRect({.at = {0, 16}, .size = {24, 3}, .fill = {0.2, 0.8, 0.2}, .stroke = {0.5, kBlack}});
        figure.newText({.text = std::to_string(unit), .at = {0, -16}, .emboss = Emboss{}});
    }
    return map;
}

/// The camera circles the map's middle at 400 units a second, at the scale that `scaleAt` gives for each frame.
void fly(benchmark::State& state, double (*scaleAt)(int frame)) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto window = Window::open({.size = PixelSize{1920, 1080}, .renderer = Renderer::software}).value();
    Stage stage({.pixels = window->pixels(), .resourceFolder = pictures().folder()});

    const Millis buildStart = processorTime(CLOCK_PROCESS_CPUTIME_ID);
    const Group map = buildMap(stage);
    const auto show = [&](int frame) {
        const double turn = frame * 400.0 / 30 / 600;
        const Point focus = Point{1000, 1130} + Point{std::cos(turn), std::sin(turn)} * 600;
        map.setScale(scaleAt(frame));
        map.setPosition(stage.center() - focus * scaleAt(frame));
        window->present(stage);
    };
    show(0);
    state.counters["build_ms"] = processorTime(CLOCK_PROCESS_CPUTIME_ID) - buildStart;

    std::vector<Millis> times;
    for ([[maybe_unused]] auto each : state) {
        const Millis start = processorTime();
        show(static_cast<int>(times.size()) + 1);
        times.push_back(processorTime() - start);
    }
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
