/*
 * Keeps the bot's picture of the enemy: contacts, the cells each could strike, and when each cell
 * was last seen. beginTurn must run first in a turn, as it sizes the tables and clears the
 * threats; observe may then run again after every move. Threats are stored as ids and looked up
 * among the contacts, so a dropped contact stops threatening without any clean-up.
 */
#include "sim/bot/intelligence.hpp"

#include "rules/map/dijkstra.hpp"
#include "rules/map/fog.hpp"
#include "rules/map/rings.hpp"
#include "rules/units/hiding.hpp"

namespace tarkon::sim::bot {
namespace {

constexpr int kTurnsOfMemory = 3;

bool isSeen(const Battle& battle, const HexField& field) {
    return !fogIsOn(battle) || field.visible.any();
}

bool isEnemyInSight(const Battle& battle, const UnitRecord& unit) {
    return unit.alive() && battle.isEnemy(battle.player(), unit.owner) && !unit.isInvisible &&
           presenceOf(battle, unit) == Presence::shown;
}

}  // namespace

void Intelligence::beginTurn(const Battle& battle) {
    const auto cells = static_cast<std::size_t>(battle.MapData.size()) + 1;
    lastSeen_.resize(cells);
    threats_.resize(cells);
    for (auto& threats : threats_) threats.clear();
    charted_.clear();
    // An enemy that can move, last seen in turn 4, is kept through turn 7 and dropped in turn 8.
    // One that cannot move stays until its cell is seen without it.
    std::erase_if(contacts_, [&battle](const auto& entry) {
        const Contact& contact = entry.second;
        return contact.stats.type->movePoints > 0 && battle.turn() - contact.seenInTurn > kTurnsOfMemory;
    });
    observe(battle);
    // Charts the enemies that are only remembered; those just observed are already in charted_.
    // Every contact has a record, because observe stores one when it is fresh.
    for (const auto& [id, contact] : contacts_) chartThreat(battle, lastRecords_.at(id));
}

bool Intelligence::observe(const Battle& battle) {
    for (const HexField& field : battle.MapData) {
        if (isSeen(battle, field)) lastSeen_[keyAsIndex(field.key)] = battle.turn();
    }
    for (auto& [id, contact] : contacts_) contact.inSight = false;

    bool news = false;
    for (const auto& [id, unit] : battle.unitData) {
        if (!isEnemyInSight(battle, unit)) continue;
        const auto known = contacts_.find(id);
        // Must be read before the contact is overwritten with this turn's number. It makes an
        // enemy news once a turn at most.
        const bool fresh = known == contacts_.end() || known->second.seenInTurn < battle.turn();
        const Combatant stats(battle, unit);
        contacts_.insert_or_assign(
            id, Contact{id, unit.owner, *unit.cell, stats, unit.defenceFire && !unit.carried(), true, battle.turn()});
        if (!fresh) continue;
        news = true;
        // Keeps the first sample, whatever happens to the unit later.
        encountered_.try_emplace(id, stats);
        lastRecords_.insert_or_assign(id, unit);
        chartThreat(battle, unit);
    }
    std::erase_if(contacts_, [&battle](const auto& entry) {
        return !entry.second.inSight && isSeen(battle, battle.MapData[entry.second.cell]);
    });
    return news;
}

const Contact* Intelligence::contactAt(const Battle& battle, Cell cell) const {
    const auto found = contacts_.find(battle.MapData[cell].unit);
    return found != contacts_.end() && found->second.inSight ? &found->second : nullptr;
}

void Intelligence::chartThreat(const Battle& battle, const UnitRecord& enemy) {
    const UnitSpec& type = battle.carrier(enemy);
    if (type.isBarrier() || !charted_.insert(enemy.unitId).second) return;
    const dijkstra::FloodOptions freely{.maxMovement = enemy.immobile ? 0 : type.movePoints, .ignoreUnits = true};
    for (const dijkstra::PathStep& step : dijkstra::flood(battle, enemy, *enemy.cell, freely)) {
        for (const RingEntry& entry : getNeighborHex(battle.MapData, step.cell, 1, highestRing(enemy.attackRadius))) {
            std::vector<UnitId>& threats = threats_[keyAsIndex(battle.MapData.keyOf(entry.cell))];
            // One enemy is charted at a time, so its id can only be the last in a list. This check
            // is enough to prevent duplicates.
            if (threats.empty() || threats.back() != enemy.unitId) threats.push_back(enemy.unitId);
        }
    }
}

}  // namespace tarkon::sim::bot
