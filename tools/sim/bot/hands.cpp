/*
 * Passes each of the bot's commands straight to the matching rule function and hands back its
 * verdict.
 */
#include "sim/bot/hands.hpp"

#include "rules/battle/generals.hpp"
#include "rules/battle/recruiting.hpp"

namespace tarkon::sim::bot {

Hands& Hands::rules() {
    // One shared object is enough, as it has no state; it is built on the first call.
    static Hands hands;
    return hands;
}

bool Hands::move(Battle& battle, UnitId unit, Cell target) {
    return checkedMoveUnit(battle, unit, target);
}

bool Hands::attack(Battle& battle, UnitId unit, Cell target) {
    return doAttackUnit(battle, unit, target);
}

bool Hands::bomb(Battle& battle, UnitId unit, Cell target) {
    return doBombBuilding(battle, unit, target);
}

bool Hands::bark(Battle& battle, UnitId unit, BarkLocation location) {
    return barkUnit(battle, unit, location);
}

bool Hands::refuel(Battle& battle, UnitId unit, int amount) {
    return doRefuelUnit(battle, unit, amount);
}

bool Hands::upgrade(Battle& battle, Cell cell) {
    return doUpgradeBuilding(battle, cell);
}

bool Hands::buy(Battle& battle, Cell cell, BuildList list, ArtId artId) {
    return buyUnit(battle, cell, list, artId);
}

bool Hands::addGeneral(Battle& battle, UnitId unit, const GeneralRecord& general, int place) {
    // The qualifier is needed: a bare addGeneral would find this method and call itself without
    // end.
    return tarkon::addGeneral(battle, unit, general, place);
}

void Hands::await(Battle& battle) {
    // Runs the battle's clock until nothing is pending, so that callers can then read the outcome.
    battle.clock.drain();
}

}  // namespace tarkon::sim::bot
