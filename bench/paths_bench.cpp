#include <benchmark/benchmark.h>

#include "rules/units/options.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {
namespace {

/// 50 × 69 cells of mixed country with an armoured car in the corner and another in the middle.
Skirmish largeMap() {
    Random random(1);
    std::vector<std::string> rows(67);
    constexpr std::string_view kMix = ".........fffhh==Mr";
    for (std::string& row : rows) {
        while (row.size() < 48) row += kMix[random.between(0, kMix.size() - 1)];
    }
    rows.front().front() = rows.back().back() = '.';
    Skirmish skirmish(rows);
    skirmish.add(kArmouredCar, kPlayer, {1, 1});
    skirmish.add(kArmouredCar, kPlayer, {24, 34});
    skirmish.add(kFighter, kPlayer, {25, 34});
    return skirmish;
}

void pathFromCornerToCorner(benchmark::State& state) {
    Skirmish skirmish = largeMap();
    const Battle& battle = skirmish.start();
    for ([[maybe_unused]] auto run : state) {
        if (previewPath(battle, skirmish.unit(1), {48, 67}).empty()) state.SkipWithError("no way across");
    }
}

void reachableCells(benchmark::State& state, UnitId unit) {
    Skirmish skirmish = largeMap();
    const Battle& battle = skirmish.start();
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(moveOptions(battle, skirmish.unit(unit)));
    state.counters["cells"] = static_cast<double>(moveOptions(battle, skirmish.unit(unit)).size());
}

BENCHMARK(pathFromCornerToCorner)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(reachableCells, car, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(reachableCells, fighter, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarkon::test
