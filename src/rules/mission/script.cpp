/*
 * Chooses which scenario event runs next, applies its effects and opens its popup.
 * `startTurnEvents` opens the turn, `showEvent` finds the first pending event, and `take` marks it
 * and has `handleEvent` run it a second later; special events come in through `checkEvent` without
 * that wait. Events are passed about as an `EventPlace`, a turn and an index, which `eventAt`
 * looks up afresh, so a place stays good when a list grows during a delay. The events' `taken`
 * flags and the counter `dimmingEvents` are the state that these steps share.
 */
#include "rules/mission/script.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "rules/mission/event_effects.hpp"
#include "rules/mission/popups.hpp"
#include "rules/mission/tutorial.hpp"

namespace tarkon::eventHandler {
namespace {

using Info = EventCheckInput::Info;

constexpr Millis kRunDelay = 1000;
constexpr std::string_view kLessonMap = "spain_2";

// Without a turn this is the special list; null means that the turn has no list at all. `eventAt`
// does not test for null, so it needs a place whose turn has events.
std::vector<ScenarioEvent>* listOf(Battle& battle, std::optional<int> turn) {
    EventTable& table = battle.data.eventTable;
    if (!turn) return &table.special;
    const auto found = table.turns.find(*turn);
    return found == table.turns.end() ? nullptr : &found->second;
}

ScenarioEvent& eventAt(Battle& battle, EventPlace place) {
    return listOf(battle, place.turn)->at(place.index);
}

template <class Test>
std::optional<EventPlace> firstOfTurn(Battle& battle, Test test) {
    std::vector<ScenarioEvent>* events = listOf(battle, battle.turn());
    if (events == nullptr) return std::nullopt;
    const auto found = std::ranges::find_if(*events, test);
    if (found == events->end()) return std::nullopt;
    return EventPlace{battle.turn(), static_cast<std::size_t>(found - events->begin())};
}

// Sets `taken` at once, so that a second `showEvent` within the delay cannot pick the same event;
// `handleEvent` later settles the flag. The dimming raised here is lowered just before the event
// runs, since `announce` raises its own.
void take(Battle& battle, EventPlace place, bool keepMapDimmed) {
    eventAt(battle, place).taken = true;
    battle.play(cue::ClearMarkers{});
    const int dimming = keepMapDimmed ? 1 : 0;
    battle.mission.dimmingEvents += dimming;
    battle.settleAfter(kRunDelay, [&battle, place, dimming] {
        battle.mission.dimmingEvents -= dimming;
        handleEvent(battle, place);
    });
}

/// Crashed aircraft lie dead on their cells until their event removes them, and that is how it is found again.
void takeCrashReport(Battle& battle) {
    const auto isWreck = [&battle](UnitId id) {
        const UnitRecord* unit = battle.findUnit(id);
        return unit != nullptr && unit->cell && !unit->alive();
    };
    const auto report = firstOfTurn(
        battle, [&isWreck](const ScenarioEvent& event) { return std::ranges::any_of(event.unitsDestroy, isWreck); });
    if (report) take(battle, *report, false);
}

/// Dims the map, and after `delay` shows the text of the event at `place`, if there is such a text.
void announce(Battle& battle, EventPlace place, const InfoExtras& option, Millis delay) {
    // The index may lie one past the end, because a passed tutorial step asks for the event after
    // its own.
    const std::vector<ScenarioEvent>& events = *listOf(battle, place.turn);
    if (place.index >= events.size() || events[place.index].panel.text.empty()) return;
    ++battle.mission.dimmingEvents;
    battle.settleAfter(delay, [&battle, place, option] {
        battle.mission.LASTPOPUPVALUE = place;
        showPopup(battle, {.value = eventAt(battle, place).panel, .option = option, .dimsMap = true});
    });
}

// A failed step is left pending. A passed one shows the text of the next event: once the event at
// index 3 has passed, the text at index 4 sets the next task, and as `LASTPOPUPVALUE` it is also
// the one that the end-turn button checks. A special event has no turn, and so no successor to
// announce.
void handleTutorialEvent(Battle& battle, EventPlace place) {
    ScenarioEvent& event = eventAt(battle, place);
    const tutorial::Outcome outcome = tutorial::runStep(battle, event.tutorialStep);
    event.taken = outcome != tutorial::Outcome::failed;
    if (outcome == tutorial::Outcome::ended) return;
    if (outcome != tutorial::Outcome::passed) return announce(battle, place, tutorial::tutorOption(), event.delay);
    if (!place.turn) return;
    announce(battle, {place.turn, place.index + 1}, tutorial::optionAfter(event.tutorialStep), event.delay);
}

// Either the owner or the hit points are enough: with a limit of 5, a building at 4 passes whoever
// holds the cell, while one without hit points fails unless the owner matches.
bool passesCheck(const HexField& field, const std::optional<EventCheck>& check) {
    if (!check || check->owner == field.owner) return true;
    return check->hp && field.building.hp && *field.building.hp <= *check->hp;
}

// No owner is compared here. Without a limit the check passes even for a unit that does not exist;
// with one, a missing unit fails.
bool passesCheck(const UnitRecord* unit, const std::optional<EventCheck>& check) {
    return !check || !check->hp || (unit != nullptr && unit->hp <= *check->hp);
}

/// Only ships count here, not troops that went down with their transport.
int tonnageLost(const Battle& battle, const std::vector<NationId>& nations) {
    int sum = 0;
    for (const auto& [id, unit] : battle.unitData) {
        // Counted afresh from all dead units, so earlier losses add up: against an amount of 100,
        // two ships of 60 give 60 after the first and 120, enough, after the second.
        if (unit.status.state != UnitState::dead || !contains(nations, unit.owner)) continue;
        sum += battle.baseType(unit).tonnage.value_or(0);
    }
    return sum;
}

/// The first form of the condition that the report concerns decides.
bool answers(const Battle& battle, const ScenarioEvent& event, const EventCheckInput& input) {
    const EventCondition& when = event.condition;
    if (when.cell && when.cell == input.cell) return passesCheck(battle.MapData[*when.cell], when.check);
    if (when.unitId && when.unitId == input.unitId) return passesCheck(battle.findUnit(*when.unitId), when.check);
    if (input.info == Info::addGeneral && when.addGeneral && when.addGeneral == input.unitId) return true;
    if (input.info == Info::buildUpgrade && when.building && when.building == input.cell) return true;
    if (input.info == Info::buildUnit && when.buildUnit && when.buildUnit == input.cell) return true;
    // Tonnage is tied to no particular cell or unit, so any report that gets this far can fire it.
    return when.tonnage && event.owner == battle.player() &&
           tonnageLost(battle, when.tonnage->nation) >= when.tonnage->amount;
}

void generalRetreats(Battle& battle, GeneralId id) {
    const GeneralRecord& general = battle.generalSpecs.at(id);
    const PanelPicture portrait{
        .frame = general.pic, .pictureSheet = true, .width = 50, .height = 50, .pictureBoarder = 10};
    showPopup(battle, {.value = {.text = battle.loca("mission_general_retreat"),
                                 .headline = general.name,
                                 .fontSize = battle.settings.FONTSIZE - 1},
                       .option = {.backgroundShadow = true, .picture = portrait}});
}

}  // namespace

ScriptHooks hooks() {
    return {.checkEvent = checkEvent, .generalRetreats = generalRetreats};
}

void startTurnEvents(Battle& battle) {
    // Must come first, as `showEvent` refuses to run while `eventTurn` differs from the current
    // turn.
    battle.mission.eventTurn = battle.turn();
    showEvent(battle);
    whenSettled(battle, [&battle] { takeCrashReport(battle); });
}

bool showEvent(Battle& battle, bool keepMapDimmed) {
    if (battle.mission.eventTurn != battle.turn() || battle.phase == Phase::over) return false;
    if (std::optional<bool>& eventsHaveRun = battle.data.config.saveGame; eventsHaveRun == true) {
        eventsHaveRun = false;
        return false;
    }
    const auto next = firstOfTurn(battle, [&battle](const ScenarioEvent& event) {
        if (event.taken) return false;
        // Called for events of other nations too, since it stands before the test of the nation.
        tutorial::meetStep(battle, event.tutorialStep);
        return event.appliesTo(battle.player());
    });
    if (next) take(battle, *next, keepMapDimmed);
    return next.has_value();
}

void checkEvent(Battle& battle, const EventCheckInput& input) {
    std::vector<ScenarioEvent>& special = battle.data.eventTable.special;
    for (std::size_t index = 0; index < special.size(); ++index) {
        ScenarioEvent& event = special[index];
        if (event.taken || !answers(battle, event, input)) continue;
        // This value lasts only for a `bonusTarget`, whose flag `handleEvent` leaves alone; the
        // other types have it set again there.
        event.taken = event.condition.cell && event.condition.cell == input.cell;
        handleEvent(battle, {.index = index});
    }
}

void handleEvent(Battle& battle, EventPlace place) {
    ScenarioEvent& event = eventAt(battle, place);
    if (event.eventTyp == EventTyp::tutorial) return handleTutorialEvent(battle, place);

    const bool mapEvent = event.eventTyp == EventTyp::ingameMapEvent;
    // A map event that names another turn still has its effects, but stays pending and shows no
    // popup.
    const bool outOfTurn = mapEvent && event.turn && event.turn != battle.turn();
    if (event.eventTyp != EventTyp::bonusTarget) event.taken = !outOfTurn;
    applyEffects(battle, event);
    if (mapEvent && tutorial::runMapStep(battle, event.tutorialStep) == tutorial::Outcome::ended) return;
    if (outOfTurn) return;

    const InfoExtras byDefault = event.eventTyp == EventTyp::intro ? tutorial::tutorOption() : InfoExtras{};
    announce(battle, place, event.option.value_or(byDefault), event.delay);
}

void reportCrashes(Battle& battle, const std::set<UnitId>& aircraft) {
    std::vector<ScenarioEvent>& events = battle.data.eventTable.turns[battle.turn()];
    // Set before the new event is added, while `back()` is still the event that precedes the
    // report.
    if (!events.empty()) events.back().panel.trigger = true;
    const PanelPicture airMarshal{
        .frame = 108, .pictureSheet = true, .width = 100, .height = 120, .pictureBoarder = 10};
    events.push_back({
        .eventTyp = EventTyp::ingameMapEvent,
        .delay = 200,
        .panel = {.text = "Commander,\n\nsome of your aircrafts had not enough fuel and were destroyed!\n"
                          "We have to be carefull and support them with enough fuel.",
                  .headline = "Planes crashed cause of insufficent fuel",
                  .fontSize = 7},
        .option = InfoExtras{.backgroundShadow = true, .picture = airMarshal},
        .unitsDestroy = aircraft,
    });
}

// On the lesson map the button runs the last announced event again, taken or not; elsewhere it
// takes the next pending one.
bool nextTurnTutorial(Battle& battle) {
    if (!battle.takesCommands() || battle.mission.tutorial.endTurnDetached) return false;
    if (battle.data.config.mapName != kLessonMap) return showEvent(battle);
    const std::optional<EventPlace> last = battle.mission.LASTPOPUPVALUE;
    if (last) handleEvent(battle, *last);
    return last.has_value();
}

}  // namespace tarkon::eventHandler
