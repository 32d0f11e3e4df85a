/*
 * Carries out battle commands by tapping the map and its menus, and compares the battle before and
 * after to learn whether they took effect. A command first checks that the map is in front and the
 * battle takes commands, then asks the rules what is on offer, and then taps. `given_` counts the
 * commands that changed something, while `untappable_` collects what the rules offered but the
 * taps did not achieve. `await` lets the battle come to rest between commands.
 */
#include "support/tapping_hands.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "rules/battle/generals.hpp"
#include "rules/battle/recruiting.hpp"
#include "rules/units/options.hpp"

namespace tarkon::test {
namespace {

/// Time for a menu or an overlay to come up.
constexpr Millis kGlance = 100;

const char* buttonOf(BuildList list) {
    switch (list) {
        case BuildList::city: return "recruitSoldier";
        case BuildList::factory: return "recruitTank";
        case BuildList::airfield: return "recruitAir";
        case BuildList::harbor: return "recruitNaval";
        case BuildList::building: return "construct";
        default: return nullptr;  // A deployment site opens its list unasked.
    }
}

std::string cellText(Cell cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

}  // namespace

bool TappingHands::ready(const Battle& battle) {
    // An open overlay would catch taps meant for the map, so commands are turned down until it is
    // gone.
    return game_.screenName() == mapView.name && game_.overlayName().empty() && battle.takesCommands();
}

void TappingHands::letGo() {
    const UnitId active = game_.view().selection().activeUnit();
    // A tap on the active unit ends its selection. One that can no longer be commanded is left
    // alone.
    if (active != 0 && commandedUnit(game_.battle(), active) != nullptr) game_.tapUnit(active);
}

void TappingHands::select(UnitId unit) {
    letGo();
    // If the unit was active already, `letGo` has just released it and this tap selects it afresh.
    // If it is still active, another tap could undo the selection.
    if (game_.view().selection().activeUnit() != unit) game_.tapUnit(unit);
}

void TappingHands::openMenuAt(Cell cell) {
    // With a unit still active, the tap could be taken as its target instead of opening the menu.
    letGo();
    game_.tapCell(cell);
    game_.advance(kGlance);
}

// Gives up after 40 steps of 100 ms, four seconds in all, and then fails the test. The close
// button is tried from the sixth step on, after half a second.
void TappingHands::closeOverlays() {
    // One that has done its work goes by itself.
    for (int step = 0; step < 40 && !game_.overlayName().empty(); ++step) {
        if (step >= 5 && game_.sees("close")) game_.tap("close");
        game_.advance(kGlance);
    }
    EXPECT_EQ(game_.overlayName(), "");
}

bool TappingHands::tapButton(const std::string& name, bool offered, const std::string& command) {
    if (game_.sees(name)) return game_.tap(name);
    // A missing button is recorded when the rules offer the command; otherwise its absence is as
    // it should be.
    if (offered) untappable_.push_back(fmt::format("{}: no button \"{}\"", command, name));
    return false;
}

bool TappingHands::move(Battle& battle, UnitId unit, Cell target) {
    const UnitRecord* mover = commandedUnit(battle, unit);
    if (mover == nullptr || !ready(battle)) return false;
    // The options are worked out before the taps, since the move itself changes what is possible.
    const auto options = moveOptions(battle, *mover);
    const bool offered = std::ranges::count(options, target, &dijkstra::PathStep::cell) > 0;
    // A copy, because the pointer leads to the record that the command changes.
    const UnitRecord before = *mover;
    select(unit);
    game_.tapCell(target);
    game_.tapCell(target);
    // Success is read from the battle and not from the taps: any difference in the unit's record
    // counts as a move.
    const bool taken = !(battle.unitData.at(unit) == before);
    if (offered && !taken) untappable_.push_back(fmt::format("move of {} to {}", unit, cellText(target)));
    given_ += taken ? 1 : 0;
    return taken;
}

bool TappingHands::strike(Battle& battle, UnitId unit, Cell target, const std::string& command) {
    const UnitRecord* striker = commandedUnit(battle, unit);
    if (striker == nullptr || !ready(battle)) return false;
    const auto options = attackOptions(battle, *striker);
    const bool offered = std::ranges::count(options, target, &AttackOption::cell) > 0;
    const UnitRecord before = *striker;
    // The driver's `strike` does the selecting and tapping; attack and bombing differ here in the
    // wording of the report alone.
    game_.strike(unit, target);
    const bool taken = !(battle.unitData.at(unit) == before);
    if (offered && !taken) untappable_.push_back(fmt::format("{} by {} at {}", command, unit, cellText(target)));
    given_ += taken ? 1 : 0;
    return taken;
}

bool TappingHands::attack(Battle& battle, UnitId unit, Cell target) {
    return strike(battle, unit, target, "attack");
}

bool TappingHands::bomb(Battle& battle, UnitId unit, Cell target) {
    return strike(battle, unit, target, "bombing");
}

bool TappingHands::bark(Battle& battle, UnitId unit, BarkLocation location) {
    const UnitRecord* passenger = commandedUnit(battle, unit);
    if (passenger == nullptr || !ready(battle)) return false;
    // Every location but the airport is served by the lorry.
    const FieldAction action = location == BarkLocation::airport ? FieldAction::airlift : FieldAction::lorry;
    const bool offered = fieldOffer(battle, *passenger->cell).has(action);
    const ArtId transport = passenger->transport;
    openMenuAt(*passenger->cell);
    tapButton(action == FieldAction::airlift ? "airlift" : "lorry", offered, fmt::format("boarding of {}", unit));
    // The result of the button is not used; boarding shows in a changed transport.
    const bool taken = battle.unitData.at(unit).transport != transport;
    given_ += taken ? 1 : 0;
    return taken;
}

bool TappingHands::refuel(Battle& battle, UnitId unit, int amount) {
    const UnitRecord* thirsty = commandedUnit(battle, unit);
    if (thirsty == nullptr || !ready(battle)) return false;
    const bool offered = contains(fieldOffer(battle, *thirsty->cell).refuelAmounts, amount);
    const int fuel = thirsty->fuel.current;
    openMenuAt(*thirsty->cell);
    // The amount is part of the button's name: 5 looks for "refuel_5".
    tapButton(fmt::format("refuel_{}", amount), offered, fmt::format("refuelling of {}", unit));
    const bool taken = battle.unitData.at(unit).fuel.current != fuel;
    given_ += taken ? 1 : 0;
    return taken;
}

bool TappingHands::upgrade(Battle& battle, Cell cell) {
    if (!ready(battle)) return false;
    const bool offered = fieldOffer(battle, cell).has(FieldAction::upgrade);
    const BuildingId building = battle.MapData[cell].building.id;
    openMenuAt(cell);
    // The upgrade takes two buttons, one in the field menu and one in the popup. If the first is
    // missing or the popup does not come, the second is not looked for.
    if (tapButton("upgrade", offered, "upgrade at " + cellText(cell)) && game_.reach(popupUpgrade)) {
        tapButton("buildUpgrade", offered, "upgrade at " + cellText(cell));
    }
    // Done on failure too, since an overlay left open would make `ready` refuse the next command.
    closeOverlays();
    const bool taken = battle.MapData[cell].building.id != building;
    given_ += taken ? 1 : 0;
    return taken;
}

bool TappingHands::buy(Battle& battle, Cell cell, BuildList list, ArtId artId) {
    if (!ready(battle)) return false;
    const auto options = buildOptions(battle, cell, list);
    const auto option = std::ranges::find(options, artId, &BuildOption::artId);
    const bool offered = fieldOffer(battle, cell).sells(list) && option != options.end();
    // `offered` has to be tested first: without it `option` may be the end iterator, which must
    // not be dereferenced.
    const bool sold = offered && option->purchase == Purchase::possible;
    const std::string command = fmt::format("purchase of type {} at {}", artId, cellText(cell));
    const Stock stock = battle.nation(battle.player()).stock;
    openMenuAt(cell);
    // Where the list opens unasked there is no button to tap, and the code goes straight to
    // waiting for the popup.
    if (const char* opener = buttonOf(list); opener == nullptr || tapButton(opener, offered, command)) {
        game_.reach(popupBuildUnits);
    }
    if (game_.overlayName() == popupBuildUnits.name) {
        tapButton(fmt::format("unit_{}", artId), offered, command);
        // The button stays locked for a type that is too dear; a player would see that and close the list.
        if (sold) tapButton("buyUnit", sold, command);
    } else if (offered) {
        // If the opening button was missing as well, the command is recorded twice, once for the
        // button and once for the list.
        untappable_.push_back(command + ": no list");
    }
    closeOverlays();
    // A purchase shows in the player's stock, which was copied before the first tap.
    const bool taken = !(battle.nation(battle.player()).stock == stock);
    given_ += taken ? 1 : 0;
    return taken;
}

bool TappingHands::addGeneral(Battle& battle, UnitId unit, const GeneralRecord& general, int place) {
    const UnitRecord* led = commandedUnit(battle, unit);
    // A player sees on the list which of his generals fit the unit; he does not open it to learn that one does not.
    if (led == nullptr || !ready(battle) || !takesGeneral(battle, *led) ||
        generalFit(battle, *led, general) != GeneralFit::fits || battle.mission.tutorial.TUTORIALBUTTONDISABLE) {
        return false;
    }
    const std::string command = fmt::format("general {} for {}", place, unit);
    openMenuAt(*led->cell);
    // Three steps lead to the general: the unit's info, the button that opens the list, and his
    // entry there. All pass `true`, because the checks above have made sure that he can be
    // assigned. The second button is found by its text in the current language, not by a name.
    if (tapButton("info", true, command) && game_.reach(popupUnitInfo)) {
        if (tapButton(game_.loca("selectGeneral_button_key"), true, command) && game_.reach(popupAddGeneral)) {
            tapButton("assign_" + general.name, true, command);
        }
    }
    game_.advance(kGlance);
    closeOverlays();
    const bool taken = battle.unitData.at(unit).general != 0;
    given_ += taken ? 1 : 0;
    return taken;
}

void TappingHands::await(Battle& battle) {
    // Away from the map there is no screen to settle, so the battle's clock is run empty directly.
    if (game_.screenName() != mapView.name) {
        battle.clock.drain();
        return;
    }
    game_.settle();
    // Comes after settling, when popups raised by the last command are up; they would otherwise
    // block the next one.
    game_.readPopups();
}

}  // namespace tarkon::test
