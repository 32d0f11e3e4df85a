/*
 * Plays one scenario record to the end of its battle and measures the computer's phases. A Match
 * loads the battle and repeats rounds until the phase is over: each starts the turn, drains the
 * events, lets the bot act if it is chosen, and runs the computer's phase. What the battle
 * announces meanwhile comes back through its onCue callback. The profile, the bot and the report
 * belong to the Match and outlive a reload, which replaces only the battle.
 */
#include "sim/match.hpp"

#include <algorithm>
#include <ctime>
#include <memory>

#include "base/json.hpp"
#include "profile/new_player.hpp"
#include "rules/ai/turn.hpp"
#include "rules/battle/setup.hpp"
#include "rules/battle/turn_loop.hpp"
#include "rules/mission/objectives.hpp"
#include "rules/mission/popups.hpp"
#include "scenario/digest.hpp"
#include "scenario/record_check.hpp"
#include "scenario/scenario_library.hpp"
#include "sim/bot/bot.hpp"

namespace tarkon::sim {
namespace {

constexpr int kMostStepsOfARound = 1'000'000;
constexpr int kMostTurnsOverdue = 10;

double processorMillis() {
    return static_cast<double>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

/// The first passage in which two texts differ.
std::string firstDifference(const std::string& before, const std::string& after) {
    constexpr std::size_t kContext = 60;
    // If one text is the beginning of the other, the mismatch lies at the end of the shorter, so
    // both substr calls still start within their text. A difference at 100 gives from = 40 and
    // shows up to 120 characters; one at 10 gives from = 0.
    const auto at = static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
    const std::size_t from = at - std::min(at, kContext);
    return fmt::format("...{}... became ...{}...", before.substr(from, 2 * kContext), after.substr(from, 2 * kContext));
}

class Match {
public:
    Match(const Catalogue& catalogue, const TextTable& loca, const MatchOptions& options)
        : catalogue_(catalogue),
          loca_(loca),
          options_(options),
          profile_(newPlayer(catalogue, loca.language())),
          bot_(profile_.userGeneral) {}

    Result<MatchReport> play(ScenarioRecord record) {
        const NationId nation = options_.nation.value_or(playableNations(record).front());
        Result<> going = load(std::move(record), nation, Random(options_.seed));
        while (going && battle_->phase != Phase::over) going = playRound();
        if (!going) return failure(going);

        report_.result = judgeMission(*battle_);
        report_.digest = digestOf(recordOf(*battle_, SaveKind::midTurn));
        return report_;
    }

private:
    Result<> load(ScenarioRecord record, NationId nation, Random random) {
        const BattleSettings settings{.playerSpeed = kInstantSpeed,
                                      .globalSpeed = kInstantSpeed,
                                      .research = profile_.basic.research,
                                      .year = profile_.basic.year};
        auto loaded = loadBattle(catalogue_, loca_, std::move(record),
                                 {.settings = settings, .choosenNation = nation, .random = random});
        if (!loaded) return failure(loaded);
        battle_ = std::move(*loaded);
        // Every load makes a new Battle, so the callback has to be set here, and not just once. It
        // holds this, so the Match must not move while the battle lives.
        battle_->onCue = [this](const Cue& cue) { answer(cue); };
        return {};
    }

    void answer(const Cue& cue) {
        // Nobody is there to read a popup, so it is closed as soon as it opens.
        if (std::holds_alternative<cue::OpenPopup>(cue)) closePopup(*battle_);
        if (const auto* turn = std::get_if<cue::EnemyTurn>(&cue)) {
            report_.unitTurns += static_cast<int>(KIHelper::getBasicTurnUnitDataId(*battle_, turn->nation).size());
        }
    }

    // Sends the battle through the text of its save and goes on with the loaded one. The state is
    // taken before the load and again after it, and both must give the same JSON.
    Result<> reload() {
        const int turn = battle_->turn();
        ScenarioRecord saved = recordOf(*battle_, SaveKind::turnStart);
        auto record = json::parse<ScenarioRecord>(json::dump(saved));
        if (!record) return failure("the save of turn {} cannot be read: {}", turn, record.error());
        if (const Findings faults = checkRecord(*record, catalogue_); !faults.empty()) {
            return failure("the save of turn {} is refused: {}", turn, faults.front());
        }
        // The random generator is handed over as it stands, so its sequence goes on and does not
        // begin again from the seed.
        if (auto loaded = load(std::move(*record), battle_->player(), battle_->random); !loaded) return loaded;

        for (auto& [id, nation] : saved.nations) nation.holdings = {};  // A load clears them until the next round.
        const std::string before = json::dump(saved);
        const std::string after = json::dump(recordOf(*battle_, SaveKind::turnStart));
        if (after == before) return {};
        return failure("loading changed the save of turn {}: {}", turn, firstDifference(before, after));
    }

    Result<> playRound() {
        const int turn = battle_->turn();
        // With a last turn of 20, turn 30 is still played and turn 31 fails.
        if (turn > lastTurn(*battle_) + kMostTurnsOverdue) return failure("the battle goes on past its last turn");
        if (options_.reload) {
            if (auto reloaded = reload(); !reloaded) return reloaded;
        }
        battle_->phase == Phase::loading ? startBattle(*battle_) : startTurn(*battle_);
        if (!battle_->clock.drain(kMostStepsOfARound)) return failure("the events of turn {} never end", turn);
        // The events at the start of a turn can already end the battle; then neither the bot nor
        // the computer gets a move.
        if (battle_->phase == Phase::over) return {};

        if (options_.player == Player::bot) bot_.playTurn(*battle_);
        runComputerPhase();
        const bool ended = battle_->phase == Phase::briefing || battle_->phase == Phase::over;
        if (!ended) return failure("the round of turn {} never ends", turn);
        return {};
    }

    // The clock reading is taken before endTurn, so the first step measured is endTurn itself and
    // each later one is a single event. If endTurn takes 3 ms and two events take 5 and 2,
    // computerMillis grows by 10 and the slowest step is 5. The step limit ends a phase that would
    // go on forever, and playRound then judges by the phase reached.
    void runComputerPhase() {
        double before = processorMillis();
        endTurn(*battle_);
        int steps = 0;
        do {
            const double now = processorMillis();
            report_.computerMillis += now - before;
            report_.slowestStepMillis = std::max(report_.slowestStepMillis, now - before);
            before = now;
        } while (++steps < kMostStepsOfARound && battle_->clock.runNext());
    }

    const Catalogue& catalogue_;
    const TextTable& loca_;
    const MatchOptions& options_;
    // Must stay declared before bot_, which is built from its userGeneral; members are initialised
    // in the order of their declaration.
    const PlayerData profile_;
    bot::Bot bot_;
    std::unique_ptr<Battle> battle_;
    MatchReport report_;
};

}  // namespace

Result<MatchReport> playMatch(const Catalogue& catalogue, const TextTable& loca, ScenarioRecord record,
                              const MatchOptions& options) {
    return Match(catalogue, loca, options).play(std::move(record));
}

}  // namespace tarkon::sim
