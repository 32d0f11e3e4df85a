/*
 * Answers lookups in the battle's tables and keeps count of actions in progress. `settleAfter`
 * raises `unsettled` until its task has run, and `whenSettled` holds tasks back in `waiting` until
 * that count is zero.
 */
#include "rules/state/battle.hpp"

#include <utility>

namespace tarkon {
namespace {

template <class Table>
auto* entryOf(Table& table, typename Table::key_type id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

Battle::Battle(const Catalogue& tables, const TextTable& texts, ScenarioRecord record, BattleSettings options,
               Random generator)
    : catalogue(tables), loca(texts), settings(std::move(options)), random(generator), data(std::move(record)) {}

UnitRecord* Battle::findUnit(UnitId id) {
    return entryOf(unitData, id);
}

const UnitRecord* Battle::findUnit(UnitId id) const {
    return entryOf(unitData, id);
}

UnitRecord* Battle::unitAt(Cell cell) {
    const HexField* field = MapData.find(cell);
    return field != nullptr && field->unit != 0 ? findUnit(field->unit) : nullptr;
}

const UnitRecord* Battle::unitAt(Cell cell) const {
    // The other overload only reads, so casting away const changes nothing.
    return const_cast<Battle*>(this)->unitAt(cell);
}

const GeneralRecord* Battle::generalOf(const UnitRecord& unit) const {
    return unit.general > 0 ? entryOf(generalSpecs, unit.general) : nullptr;
}

const BuildingType& Battle::buildingType(const FieldBuilding& building) const {
    return catalogue.ressources.at(building.id);
}

NationState& Battle::nation(NationId id) {
    return data.nations.at(id);
}

const NationState& Battle::nation(NationId id) const {
    return data.nations.at(id);
}

NationState* Battle::findNation(NationId id) {
    return entryOf(data.nations, id);
}

const NationState* Battle::findNation(NationId id) const {
    return entryOf(data.nations, id);
}

bool Battle::isAlly(NationId nation, NationId other) const {
    // Looks only at the first nation's own list, so swapping the two can change the answer; an
    // unknown nation has no allies.
    const NationState* state = findNation(nation);
    return state != nullptr && contains(state->allies, other);
}

bool Battle::isEnemy(NationId nation, NationId other) const {
    const NationState* state = findNation(nation);
    return state != nullptr && contains(state->enemies, other);
}

Millis Battle::getGameSpeed(Millis gameTime, NationId owner) const {
    const int step = speedOf(owner);
    if (step == kInstantSpeed) return 0;
    // Each step halves the time: at step 2, 1000 becomes 250.
    return step > 0 && step < kInstantSpeed ? gameTime / (1 << step) : gameTime;  // other steps keep the time
}

void Battle::play(const Cue& cue) const {
    if (onCue) onCue(cue);
}

void Battle::settleAfter(Millis delay, Scheduler::Task task) {
    ++unsettled;
    clock.after(delay, [this, task = std::move(task)] {
        task();
        // Lowered after the task, so that a task which calls `settleAfter` itself keeps the count
        // above zero and the waiting ones back.
        --unsettled;
        // Tested again after each waiting task, as one of them may unsettle the battle; the rest
        // then stay in the queue.
        while (unsettled == 0 && !waiting.empty()) {
            const Scheduler::Task next = std::move(waiting.front());
            waiting.pop_front();
            next();
        }
    });
}

void setPhase(Battle& battle, Phase phase) {
    battle.phase = phase;
    battle.play(cue::PhaseChange{});
}

void whenSettled(Battle& battle, Scheduler::Task task) {
    // Runs at once, within the caller, when nothing is in progress.
    if (battle.unsettled == 0) return task();
    battle.waiting.push_back(std::move(task));
}

void callBack(Battle& battle, CallBack receiver, CallBackResult result) {
    if (!receiver) return;
    // A negative delay counts as none, and the receiver is told the corrected delay.
    result.delay = std::max(0.0, result.delay);
    result.errorString += "-helper";
    battle.clock.after(result.delay, [receiver = std::move(receiver), result] { receiver(result); });
}

}  // namespace tarkon
