#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/result.hpp"
#include "rules/mission/result.hpp"
#include "rules/state/battle.hpp"

namespace tarkon::sim {

enum class Player {
    bot,
    idle,  ///< Only ends turns.
};
constexpr auto wordsOf(Player) {
    return words("bot", "idle");
}

struct MatchOptions {
    std::optional<NationId> nation;  ///< By default the first that can be played.
    std::uint64_t seed = 1;
    Player player = Player::bot;
    bool reload = false;  ///< Every turn is played from its autosave, which must save again as it was.
};

struct MatchReport {
    MissionResult result;
    int unitTurns = 0;  ///< Taken by the computer's units.
    // Processor time of the computer phases.
    double computerMillis = 0;
    double slowestStepMillis = 0;
    std::string digest;  ///< Of the final record.
};

/// Plays a start state to its end, with a new player's research and general. Fails when the nation cannot be played,
/// when a save does not load as it was written, and when a round or the battle never ends.
Result<MatchReport> playMatch(const Catalogue& catalogue, const TextTable& loca, ScenarioRecord record,
                              const MatchOptions& options);

}  // namespace tarkon::sim
