#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/random.hpp"
#include "base/scheduler.hpp"
#include "base/text_table.hpp"
#include "rules/state/battle_settings.hpp"
#include "rules/state/cues.hpp"
#include "rules/state/grid.hpp"
#include "rules/state/mission_state.hpp"
#include "rules/state/scenario.hpp"
#include "rules/state/tables.hpp"
#include "rules/state/unit.hpp"

namespace tarkon {

enum class Phase {
    loading,
    player,    ///< The only phase in which commands are taken.
    computer,  ///< From the end of the player's turn to the end-of-turn check.
    briefing,  ///< The turn-start overlay is up.
    over,
};

/// Something has happened that a scenario's special events may be waiting for.
struct EventCheckInput {
    enum class Info { destroyUnit, tonnage, location, secondMove, addGeneral, buildUnit, buildUpgrade };

    Info info = Info::location;
    std::optional<UnitId> unitId;  ///< 0 for a building that was bombed down.
    std::optional<Cell> cell;
};

struct Battle;

/// How combat and movement reach the scenario's script, which stands above them.
struct ScriptHooks {
    void (*checkEvent)(Battle&, const EventCheckInput&) = [](Battle&, const EventCheckInput&) {};
    void (*generalRetreats)(Battle&, GeneralId) = [](Battle&, GeneralId) {};
};

/// The player's units that can still act, as of the last recount.
struct MovableUnits {
    std::vector<UnitId> all;
    std::vector<UnitId> unvisited;  ///< By the next-unit button.
};

/// A running battle. What waits on its clock refers to it, so it is neither copied nor moved.
///
/// Unit records are never erased in play, so references to them last; but any call that can fire an event may take a
/// unit off the map, so test its `cell` again afterwards.
struct Battle {
    Battle(const Catalogue& tables, const TextTable& texts, ScenarioRecord record, BattleSettings options,
           Random generator);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    const Catalogue& catalogue;
    const TextTable& loca;
    BattleSettings settings;
    Random random;
    Scheduler clock;

    ScenarioRecord data;  ///< Its map arrays are those of the load; `MapData` is the truth.
    UnitData& unitData = data.unitData;
    GeneralSpecs& generalSpecs = data.generalSpecs;
    Grid MapData;

    Phase phase = Phase::loading;
    MovableUnits movable;
    MissionState mission;
    int unsettled = 0;  ///< Walks, events and popups still under way. Saves and the end of the turn wait for them.
    std::deque<Scheduler::Task> waiting;  ///< For `unsettled` to reach 0.

    ScriptHooks script;
    std::function<void(const Cue&)> onCue;

    [[nodiscard]] NationId player() const { return data.config.activePlayer; }
    [[nodiscard]] int turn() const { return data.config.turn; }

    /// It is the player's turn, and neither an event nor a popup is in his way.
    [[nodiscard]] bool takesCommands() const { return phase == Phase::player && !mission.blocksMap(); }

    /// Null when there is none.
    UnitRecord* findUnit(UnitId id);
    [[nodiscard]] const UnitRecord* findUnit(UnitId id) const;
    UnitRecord* unitAt(Cell cell);
    [[nodiscard]] const UnitRecord* unitAt(Cell cell) const;

    [[nodiscard]] const UnitSpec& spec(ArtId artId) const { return catalogue.unitSpecs.at(artId); }
    [[nodiscard]] const UnitSpec& ownType(const UnitRecord& unit) const { return spec(unit.artId); }
    /// The type that the unit moves, fights and sees as.
    [[nodiscard]] const UnitSpec& carrier(const UnitRecord& unit) const { return spec(unit.transport); }
    /// The first model of the unit's own type.
    [[nodiscard]] const UnitSpec& baseType(const UnitRecord& unit) const { return spec(ownType(unit).origin); }
    /// Null for a unit without one.
    [[nodiscard]] const GeneralRecord* generalOf(const UnitRecord& unit) const;
    [[nodiscard]] const BuildingType& buildingType(const FieldBuilding& building) const;

    /// The state of a nation that takes part, as every unit's owner does.
    NationState& nation(NationId id);
    [[nodiscard]] const NationState& nation(NationId id) const;
    /// Null for any other id.
    NationState* findNation(NationId id);
    [[nodiscard]] const NationState* findNation(NationId id) const;

    /// Whether `other` stands in the lists of `nation`. A nation is its own ally only if it lists itself.
    [[nodiscard]] bool isAlly(NationId nation, NationId other) const;
    [[nodiscard]] bool isEnemy(NationId nation, NationId other) const;
    /// The player's nation or one of its allies.
    [[nodiscard]] bool isFriendly(NationId other) const { return other == player() || isAlly(player(), other); }

    /// An animation time at the speed step of the side that `owner` is on.
    [[nodiscard]] Millis getGameSpeed(Millis gameTime, NationId owner) const;
    /// Units sound only at the slowest step.
    [[nodiscard]] bool getGameSound(NationId owner) const { return speedOf(owner) == 0; }
    [[nodiscard]] int speedOf(NationId owner) const {
        return owner == player() ? settings.playerSpeed : settings.globalSpeed;
    }

    void play(const Cue& cue) const;
    void checkEvent(const EventCheckInput& input) { script.checkEvent(*this, input); }

    /// Runs a task after a delay, and counts as `unsettled` until then.
    void settleAfter(Millis delay, Scheduler::Task task);
};

void setPhase(Battle& battle, Phase phase);

/// Runs `task` now if nothing is unsettled, else as soon as that is so. Tasks that wait keep their order.
void whenSettled(Battle& battle, Scheduler::Task task);

/// How an action of a unit ended.
struct CallBackResult {
    int errorCode = 0;  ///< 0: done, or nothing to do; 1: the unit cannot move.
    std::string errorString;
    Millis delay = 0;
    UnitId unitId = 0;
};

using CallBack = std::function<void(const CallBackResult&)>;

/// Hands the result to `receiver` after the result's delay, never inside the call. Nothing happens without a receiver.
void callBack(Battle& battle, CallBack receiver, CallBackResult result);

}  // namespace tarkon
