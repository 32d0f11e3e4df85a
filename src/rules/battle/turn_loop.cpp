/*
 * Runs a round from the end of the player's turn to the briefing of the next. `nextTurn` switches
 * the phase and, once the battle has settled, `playRound` counts the turn up, collects income and
 * starts a `ComputerPhase`. That object works through nations, units and steps, and the callback
 * of each step holds the pointer that keeps it alive. Its `finish` heals the units, books the
 * income and schedules `newRound`, which ends the mission or leaves the briefing phase for
 * `startTurn` to close.
 */
#include "rules/battle/turn_loop.hpp"

#include <memory>
#include <utility>

#include "rules/ai/turn.hpp"
#include "rules/battle/economy.hpp"
#include "rules/battle/rest.hpp"
#include "rules/battle/unit_cycle.hpp"
#include "rules/map/fog.hpp"
#include "rules/mission/objectives.hpp"
#include "rules/mission/result.hpp"
#include "rules/mission/script.hpp"

namespace tarkon {
namespace {

constexpr Millis kCheckDelay = 500;
constexpr NationId kLastComputerNation = 35;

/// The end-of-turn check: the mission ends, or the briefing of the next round is due.
void newRound(Battle& battle) {
    battle.play(cue::Sound{"click", battle.player()});
    if (missionHasEnded(checkMissionConditionAdvanced(battle))) return endMission(battle);
    setPhase(battle, Phase::briefing);
    battle.play(cue::NewRound{});
}

void newRoundLater(Battle& battle) {
    battle.clock.after(kCheckDelay, [&battle] { whenSettled(battle, [&battle] { newRound(battle); }); });
}

/// Plays the computer's nations in order of id, each unit step by step. It lives in the report that it waits for.
class ComputerPhase : public std::enable_shared_from_this<ComputerPhase> {
public:
    ComputerPhase(Battle& battle, Income income)
        : battle_(battle), income_(std::move(income)), showTransition_(battle.settings.globalSpeed != kInstantSpeed) {}

    void doKITurn(NationId first) {
        // Asked for anew with each call, as `act` comes back here with the next id after a nation
        // is done. Static nations and those without units to move are passed over; with none left
        // the phase finishes.
        for (const NationId id : KIHelper::getActiveKIID(battle_)) {
            const Personality personality = battle_.nation(id).KI;
            if (id > kLastComputerNation) break;
            if (id < first || personality == Personality::static_) continue;
            nation_ = id;
            units_ = KIHelper::getBasicTurnUnitDataId(battle_, nation_);
            if (units_.empty()) continue;

            KIHelper::KIshowEnemyTurn(battle_, nation_);
            battle_.data.config.KI = personality;
            position_ = 0;
            beginUnit();
            return act();
        }
        finish();
    }

private:
    [[nodiscard]] bool canAct(UnitId id) const {
        const UnitRecord& unit = battle_.unitData.at(id);
        return unit.cell && unit.alive() && unit.owner == nation_;
    }

    /// A unit without a standing order tries its first move twice.
    void beginUnit() {
        step_ = 0;
        // `act` also calls this after the last unit, when there is no record to look at.
        repeatFirstMove_ = position_ < units_.size() && battle_.unitData.at(units_[position_]).order.empty();
    }

    void act() {
        while (position_ < units_.size() && (step_ == KIHelper::kStepsPerUnit || !canAct(units_[position_]))) {
            ++position_;
            beginUnit();
        }
        if (position_ == units_.size()) {
            KIHelper::KIbuild(battle_, nation_, showTransition_);
            return doKITurn(nation_ + 1);
        }
        const int step = step_;
        // The counter moves on before the step is played, since the callback goes straight back
        // into `act`. A unit without an order plays step 1 twice before it reaches 2: the first
        // time the flag is used up and the counter stays.
        if (step != 1 || !std::exchange(repeatFirstMove_, false)) ++step_;
        KIHelper::KIBasicUnitMove(battle_, {units_[position_], step, showTransition_},
                                  [self = shared_from_this()](const CallBackResult&) { self->act(); });
    }

    void finish() {
        const RoundCost cost = healUnits(battle_);
        if (!cost.crashed.empty()) eventHandler::reportCrashes(battle_, cost.crashed);
        showNewRessources(battle_, income_);
        // The stock has already paid in `healUnits`; this takes the same amount off `prod.supply`.
        battle_.nation(battle_.player()).prod.supply -= cost.supplyDrawn;
        newRoundLater(battle_);
        goThroughMoveableUnit(battle_);
    }

    Battle& battle_;
    const Income income_;
    const bool showTransition_;
    NationId nation_ = 0;
    std::vector<UnitId> units_;
    std::size_t position_ = 0;
    int step_ = 0;  ///< The next step of the acting unit.
    bool repeatFirstMove_ = false;
};

void endSharedSight(Battle& battle) {
    for (auto& [id, unit] : battle.unitData) {
        // The turn has been counted up before, so a `showFOW` of 6 ends the shared sight as turn 6
        // begins.
        if (unit.cell && unit.showFOW && *unit.showFOW <= battle.turn()) resetFogOfWarUnit(battle, unit, *unit.cell);
    }
}

void playRound(Battle& battle) {
    battle.movable.unvisited.clear();
    ++battle.data.config.turn;
    for (auto& [id, nation] : battle.data.nations) nation.holdings = {};
    endSharedSight(battle);
    Income income = collectFromUnits(battle);

    // With a last turn of 10, ending turn 10 makes it 11: the computer does not move, `healUnits`
    // is not called, and the mission check follows directly.
    if (battle.turn() > lastTurn(battle)) return newRoundLater(battle);
    collectFromMap(battle, income);
    std::make_shared<ComputerPhase>(battle, std::move(income))->doKITurn(kFirstNation);
}

}  // namespace

bool endTurn(Battle& battle) {
    return battle.data.config.tutorial ? eventHandler::nextTurnTutorial(battle) : nextTurn(battle);
}

bool nextTurn(Battle& battle) {
    if (!battle.takesCommands()) return false;
    battle.play(cue::ClearMarkers{.selection = true});
    battle.play(cue::CloseFieldMenu{});
    setPhase(battle, Phase::computer);
    whenSettled(battle, [&battle] { playRound(battle); });
    return true;
}

void startTurn(Battle& battle) {
    // A second call finds the phase changed and does not run the events again.
    if (battle.phase != Phase::briefing) return;
    setPhase(battle, Phase::player);
    eventHandler::startTurnEvents(battle);
}

}  // namespace tarkon
