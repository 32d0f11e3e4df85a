#include <ctime>

#include <benchmark/benchmark.h>

#include "base/log.hpp"
#include "rules/ai/turn.hpp"
#include "support/generated_battle.hpp"

namespace tarkon::test {
namespace {

constexpr int kRounds = 15;
constexpr Millis kUnitTurnBudget = 0.5;
constexpr Millis kStepBudget = 16;

Millis processorTime() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Everything that the rules do during the computer's phases counts: moves, combat, fog, production and rest.
struct PhaseCost {
    Millis total = 0;
    Millis slowestStep = 0;
    std::size_t unitTurns = 0;

    void playRound(Battle& battle) {
        battle.onCue = [&](const Cue& cue) {
            const auto* turn = std::get_if<cue::EnemyTurn>(&cue);
            if (turn != nullptr) unitTurns += KIHelper::getBasicTurnUnitDataId(battle, turn->nation).size();
        };
        battle.clock.after(0, [&battle] { nextTurn(battle); });
        const Millis start = processorTime();
        for (Millis before = start; battle.clock.runNext();) {
            const Millis after = processorTime();
            slowestStep = std::max(slowestStep, after - std::exchange(before, after));
        }
        total += processorTime() - start;
        startTurn(battle);
    }
};

/// 50 × 69 cells, 20 nations and 300 units at the start, against a player who only ends his turns.
void computerPhases(benchmark::State& state) {
    const log::Sink console = log::redirect([](log::Level, std::string_view) {});
    PhaseCost cost;
    for ([[maybe_unused]] auto run : state) {
        Skirmish war = generatedBattle({.seed = static_cast<std::uint64_t>(state.range())});
        Battle& battle = war.start();
        for (int round = 0; round < kRounds; ++round) cost.playRound(battle);
    }
    log::redirect(console);

    const Millis perUnitTurn = cost.total / static_cast<double>(cost.unitTurns);
    state.counters["unitTurns"] = static_cast<double>(cost.unitTurns);
    state.counters["millisPerUnitTurn"] = perUnitTurn;
    state.counters["slowestStepMillis"] = cost.slowestStep;
    if (perUnitTurn > kUnitTurnBudget || cost.slowestStep > kStepBudget) state.SetLabel("OVER BUDGET");
}

BENCHMARK(computerPhases)->ArgName("seed")->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarkon::test
