/*
 * Plays scripted events through short battles and checks which popups open, in what order, and
 * what becomes of units, land and stocks. Events put into turns or special are loaded by start();
 * run() appends one to the running battle, and report() feeds checkEvent() for those with
 * conditions. Results are read from the recorded cues and the live battle. Effects wait on the
 * clock, so a test drains it to see the outcome or advances it by exact amounts to look in
 * between.
 */
#include <gmock/gmock.h>

#include "rules/battle/commands.hpp"
#include "rules/battle/generals.hpp"
#include "rules/mission/result.hpp"
#include "rules/mission/script.hpp"
#include "rules/units/placement.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Info = EventCheckInput::Info;
using enum EventTyp;

ScenarioEvent speech(std::string text, bool trigger = false, std::optional<NationId> owner = std::nullopt) {
    return {.eventTyp = generalSpeech, .owner = owner, .panel = {.text = std::move(text), .trigger = trigger}};
}

ScenarioEvent when(EventCondition condition, std::string text) {
    ScenarioEvent event = speech(std::move(text), false, kPlayer);
    event.condition = std::move(condition);
    return event;
}

/// Unit 1 is the player's and unit 2 the enemy's, which stays where it is.
class Events : public testing::Test, protected Skirmish {
protected:
    // Cells count from 1: the second row has bridges at {2, 2} to {4, 2} and water at {8, 2}. Ids
    // follow the order of add(), so the first unit that a test adds is 3.
    Events() : Skirmish({". . . . . . . .", ". B B B . . . ~", ". . . . . . . ."}) {
        add(kInfantry, kPlayer, {1, 1});
        add(kInfantry, kEnemy, {8, 1});
        ownFrom(kEnemy, 6);
        freezeComputer();
    }

    [[nodiscard]] std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const cue::OpenPopup& cue : played<cue::OpenPopup>()) shown.push_back(cue.popup.value.text);
        return shown;
    }

    // The next popup of a chain waits on the clock after a close, so without the drain the chain
    // would seem to stop.
    void close() {
        closePopup(*battle);
        battle->clock.drain();
    }

    void report(const EventCheckInput& input) {
        battle->checkEvent(input);
        battle->clock.drain();
    }

    /// Runs an event's effects in the started battle, and lets no time pass.
    void run(ScenarioEvent event) {
        battle->data.eventTable.special.push_back(std::move(event));
        eventHandler::handleEvent(*battle, {.index = battle->data.eventTable.special.size() - 1});
    }

    // Both refer into record, so they are filled before start() reads it. Once the battle runs,
    // its own table is reached through battle->data.
    std::map<int, std::vector<ScenarioEvent>>& turns = record.eventTable.turns;
    std::vector<ScenarioEvent>& special = record.eventTable.special;
};

TEST_F(Events, OfATurnFollowEachOtherWhileTheirPopupsSaySo) {
    // The enemy's event is passed over, "a" lets "b" follow, and "b", without a trigger, ends the
    // chain. In turn 2 the empty text opens no popup and its trigger carries nothing on, so that
    // turn adds no text.
    turns[1] = {speech("theirs", true, kEnemy), speech("a", true), speech("b"), speech("cut off")};
    turns[2] = {speech("", true), speech("behind a silent one")};
    turns[3] = {speech("c", true)};
    start();
    playRound();
    playRound();
    EXPECT_THAT(texts(), ElementsAre("a", "b", "c"));
    EXPECT_FALSE(battle->data.eventTable.turns[1][0].taken);
    EXPECT_TRUE(battle->takesCommands());
}

TEST_F(Events, KeepTheMapDimmedAndRefuseCommandsUntilTheChainEnds) {
    closesPopups = false;
    turns[2] = {speech("a", true), speech("b")};
    turns[2][0].delay = 2000;
    nextTurn(start());
    battle->clock.drain();
    startTurn(*battle);

    // Orders still pass at 999. At 999 + 2000 = 2999 they are refused but no popup is open; it
    // comes at 3000, which is 1000 plus the event's own delay of 2000.
    battle->clock.advance(999);
    EXPECT_TRUE(battle->takesCommands());
    battle->clock.advance(2000);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_FALSE(checkedMoveUnit(*battle, 1, {2, 1}) || endTurn(*battle));
    battle->clock.advance(1);
    closePopup(*battle);
    // The second popup follows 1200 after the first is closed, and the map stays dimmed across the
    // gap.
    battle->clock.advance(1199);
    EXPECT_TRUE(battle->mission.dimsMap());
    battle->clock.advance(1);
    EXPECT_THAT(texts(), ElementsAre("a", "b"));
    closePopup(*battle);
    battle->clock.advance(300);
    EXPECT_TRUE(checkedMoveUnit(*battle, 1, {2, 1}));
}

TEST_F(Events, ThatWereTakenRunInTheirOwnTurnThoughItIsEndedAtOnce) {
    turns[2] = {speech("a", true), speech("b")};
    nextTurn(start());
    battle->clock.drain();
    startTurn(*battle);
    // The clock stands still between startTurn() and the round, so both events are still pending
    // when the turn ends, and neither may be lost.
    playRound();
    EXPECT_THAT(texts(), ElementsAre("a", "b"));
    EXPECT_EQ(battle->turn(), 3);
}

TEST_F(Events, InTheComputerPhaseQueueTheirPopupsBeforeTheTurnStart) {
    closesPopups = false;
    special = {when({.unitId = 2}, "first"), when({.unitId = 2}, "second")};
    special[1].panel.trigger = true;
    turns[2] = {speech("new turn")};
    nextTurn(start());
    // One report meets both conditions. "second" waits until "first" is closed, although "first"
    // has no trigger: here events queue instead of forming a chain.
    report({.info = Info::secondMove, .unitId = 2});
    EXPECT_THAT(texts(), ElementsAre("first"));
    close();
    EXPECT_THAT(played<cue::NewRound>(), IsEmpty());
    EXPECT_FALSE(checkedMoveUnit(*battle, 1, {2, 1}));
    close();
    EXPECT_THAT(texts(), ElementsAre("first", "second"));
    ASSERT_EQ(played<cue::NewRound>().size(), 1U);
    startTurn(*battle);
    battle->clock.drain();
    EXPECT_EQ(texts().back(), "new turn");
}

TEST_F(Events, RunAfterLoadingTheAutosaveButNotAfterAnyOtherSave) {
    turns[2] = {speech("a")};
    nextTurn(start());
    battle->clock.drain();
    // Taken before startTurn(), the autosave still has the turn's event ahead of it, so loading it
    // below shows "a".
    const ScenarioRecord autosave = recordOf(*battle, SaveKind::turnStart);
    reload();
    EXPECT_THAT(texts(), IsEmpty());
    record = autosave;
    start();
    EXPECT_THAT(texts(), ElementsAre("a"));
}

TEST_F(Events, ACrashIsReportedOnceHoweverTheChainEndsAndAfterAnyLoad) {
    add(kFighter, kPlayer, {3, 3}).startFuel = 0;
    turns[2] = {speech("a"), speech("cut off")};
    nextTurn(start());
    battle->clock.drain();
    // Both saves precede startTurn(), so they still hold the fighter without fuel, and each load
    // has to report its loss anew.
    const std::vector saves = {recordOf(*battle, SaveKind::turnStart), recordOf(*battle, SaveKind::midTurn)};
    const auto expectOneReport = [this] {
        EXPECT_EQ(std::ranges::count_if(texts(), [](const auto& text) { return text.starts_with("Commander,"); }), 1);
        EXPECT_EQ(battle->unitAt({3, 3}), nullptr);
        cues.clear();
    };
    ASSERT_NE(battle->unitAt({3, 3}), nullptr);
    startTurn(*battle);
    battle->clock.drain();
    expectOneReport();
    for (const ScenarioRecord& save : saves) {
        record = save;
        start();
        expectOneReport();
    }
}

TEST_F(Events, AnswerTheReportsThatTheirConditionsName) {
    build(2, kEnemy, {6, 1});
    add(kDestroyer, kEnemy, {8, 2});
    // Each condition has its own text, so the texts tell which report answered which condition.
    // The loss of the destroyer alone is enough for the 2200 of the tonnage entry.
    special = {when({.cell = Cell{6, 1}, .check = EventCheck{.owner = kPlayer}}, "taken"),
               when({.cell = Cell{6, 1}, .check = EventCheck{.hp = 0}}, "bombed"),
               when({.unitId = 3, .check = EventCheck{.hp = 0}}, "sunk"),
               when({.tonnage = TonnageCondition{{kEnemy}, 2200}}, "tonnage"),
               when({.addGeneral = 1}, "general"),
               when({.building = Cell{2, 1}}, "upgraded"),
               when({.buildUnit = Cell{2, 1}}, "recruited")};
    start();
    // These name listed cells and units but meet no condition: {6, 1} is still the enemy's and
    // standing, unit 3 is afloat, and a move to {2, 1} neither upgrades nor recruits there.
    report({.info = Info::secondMove, .unitId = 3, .cell = Cell{6, 1}});
    report({.info = Info::secondMove, .unitId = 1, .cell = Cell{2, 1}});
    EXPECT_THAT(texts(), IsEmpty());

    report({.info = Info::buildUnit, .cell = Cell{2, 1}});
    report({.info = Info::buildUpgrade, .cell = Cell{2, 1}});
    report({.info = Info::addGeneral, .unitId = 1});
    // The state is changed before it is reported, as the check looks at the battle as it stands.
    // One loss answers both "sunk" and "tonnage".
    markDead(*battle, unit(3));
    report({.info = Info::destroyUnit, .unitId = 3});
    battle->MapData[{6, 1}].owner = kPlayer;
    battle->MapData[{6, 1}].building.hp = 0;
    report({.info = Info::location, .cell = Cell{6, 1}});
    report({.info = Info::location, .cell = Cell{6, 1}});
    EXPECT_THAT(texts(), ElementsAre("recruited", "upgraded", "general", "sunk", "tonnage", "taken", "bombed"));
}

TEST_F(Events, AGeneralWhoseUnitFallsSaysSo) {
    lead(add(kInfantry, kEnemy, {2, 1}));
    start();
    unit(3).hp = 1;
    doAttackUnit(*battle, 1, {2, 1});
    ASSERT_EQ(played<cue::OpenPopup>().size(), 1U);
    EXPECT_EQ(played<cue::OpenPopup>()[0].popup.value.headline, "General");
}

TEST_F(Events, AMapEventOutOfItsTurnActsInSilenceAndStaysPending) {
    start();
    // An event of turn 5 is run in turn 1. Gold goes 100 + 20 - 30 = 90, and supply stops at 0
    // though 500 is demanded. The event stays untaken, so it remains for its own turn.
    run({.panel = {.text = "later"},
         .turn = 5,
         .ressources = RessourceGrant{kPlayer, {.gold = 20}},
         .removeRessources = {{kPlayer, {.gold = 30, .supply = 500}}, {33, {.gold = 1}}}});
    EXPECT_EQ(battle->nation(kPlayer).stock, (Stock{90, 100, 0}));
    EXPECT_FALSE(battle->data.eventTable.special[0].taken);
    EXPECT_TRUE(battle->takesCommands());
}

TEST_F(Events, MarchingSpawnsAndBridgeBlastsLandBeforeASaveOrTheRound) {
    add(kInfantry, kEnemy, {4, 2});
    // {3, 2} is not given to the enemy, and the blast, bound to kEnemy, has to spare it.
    for (const Cell bridge : {Cell{2, 2}, Cell{4, 2}}) own(kEnemy, bridge);
    start();
    const EventUnitSpawn standing{.cell = {3, 3}, .artId = kInfantry, .owner = kPlayer};
    const EventUnitSpawn marching{.cell = {0, 3},
                                  .artId = kInfantry,
                                  .owner = kPlayer,
                                  .moveTo = DelayedCell{{2, 3}, 500},
                                  .movementPointsReset = true};
    run({.eventTyp = newUnit, .units = {standing, standing, marching}});
    run({.eventTyp = destroyBridge, .bridges = BridgeBlast{{{2, 2}, {3, 2}, {4, 2}}, kEnemy}});
    // The second standing spawn finds {3, 3} occupied and makes no unit, and the marcher, which
    // comes from column 0 at the edge, is not there yet: 3 + 1 = 4.
    EXPECT_EQ(battle->unitData.size(), 4U);
    std::optional<ScenarioRecord> save;
    // Asked for while march and blasts are under way, the save and the next round must both wait
    // until these are over.
    whenSettled(*battle, [&] { save = recordOf(*battle, SaveKind::midTurn); });
    nextTurn(*battle);

    battle->clock.advance(3799);
    EXPECT_EQ(battle->MapData[(Cell{2, 2})].geography, terrain_id::kDamagedBridge);
    EXPECT_TRUE(unit(3).alive());
    EXPECT_EQ(battle->turn(), 1);
    battle->clock.drain();
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->unitData.at(3).alive());
    EXPECT_NE(battle->MapData[(Cell{3, 2})].geography, terrain_id::kDamagedBridge);
    const UnitRecord& marched = save->unitData.at(5);
    EXPECT_EQ(marched.cell, (Cell{2, 3}));
    EXPECT_TRUE(marched.move);
    EXPECT_EQ(marched.availableMovementPoints, type(kInfantry).movePoints);
}

TEST_F(Events, ImposeMorale) {
    add(kLightTank, kPlayer, {3, 3});
    type(kLightTank).steadfast = true;
    start();
    // This form passes over steadfast types. The changeMoral event below does not, and it adds up:
    // unit 1 goes from flanked to surrounded, unit 3 from normal to flanked.
    run({.moral = NationMoral{kPlayer, Moral::flanked, 3}});
    EXPECT_EQ(unit(1).status.moral, Moral::flanked);
    EXPECT_EQ(unit(3).status.moral, Moral::normal);
    run({.eventTyp = changeMoral, .nation = kPlayer, .moralStatus = Moral::flanked});
    EXPECT_EQ(unit(1).status.moral, Moral::surrounded);
    EXPECT_EQ(unit(3).status.moral, Moral::flanked);
    EXPECT_EQ(unit(2).status.moral, Moral::normal);
}

TEST_F(Events, ChangeUnitsAndTheirSightChangesSidesWithThem) {
    setup.settings.FOW = true;
    add(kLightTank, kPlayer, {1, 3});
    special = {when({.unitId = 3}, "never")};
    start();
    run({.eventTyp = changeUnit,
         .nation = kPlayer,
         .changeMovementPoints = ChangeMovementPoints{-100, UnitKind::tank}});
    EXPECT_EQ(unit(3).availableMovementPoints, 0);
    EXPECT_GT(unit(1).availableMovementPoints, 0);

    const EventUnitSpawn standIn{.cell = {5, 3}, .artId = kInfantry, .owner = kEnemy};
    // Two changes carry the spawn for the same cell, but one unit comes of them: 3 + 1 = 4. Unit 2
    // brings its sight to the player, and unit 1 vanishes from the player's view.
    run({.eventTyp = changeUnit,
         .changes = {{.id = 2, .changeValue = ChangeValue{.owner = kPlayer}, .create = standIn},
                     {.id = 1, .changeValue = ChangeValue{.owner = kEnemy}},
                     {.id = 3, .changeValue = ChangeValue{.hp = 0}},
                     {.id = 3, .create = standIn}}});
    battle->clock.drain();
    EXPECT_EQ(battle->MapData[(Cell{8, 1})].fog, Fog::clear);
    EXPECT_TRUE(unit(1).isInvisible);
    EXPECT_FALSE(unit(3).alive());
    EXPECT_EQ(battle->unitData.size(), 4U);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Events, EndANationsWarOrChangeItsSide) {
    start();
    run({.surrender = Surrender{kEnemy, Personality::passive}});
    EXPECT_FALSE(unit(2).cell);
    EXPECT_EQ(battle->nation(kEnemy).KI, Personality::passive);
    run({.eventTyp = changeNationAllies, .allies = AlliesChange{AlliesMode::addAlly, kEnemy, kAlly}});
    // A nation stands in its own list of allies; the new ally must not be found among the enemies.
    EXPECT_THAT(battle->nation(kEnemy).allies, ElementsAre(kEnemy, kAlly));
    EXPECT_THAT(battle->nation(kEnemy).enemies, ElementsAre(kPlayer));
}

// The two guided maps.

ScenarioEvent step(int number, bool trigger = false) {
    return {
        .eventTyp = tutorial, .panel = {.text = std::to_string(number), .trigger = trigger}, .tutorialStep = number};
}

TEST_F(Events, TheTourEndsInAWinWithoutUnitsAndIgnoresTheEndTurnButton) {
    closesPopups = false;
    record.unitData.clear();
    record.config.tutorial = true;
    record.config.missionMode = MissionMode::holdTheLineMode;
    record.victoryCondition[kPlayer] = {1, 1, 1, 1, 1, 1};
    record.targetObjective = {{.typ = ObjectiveTyp::hold_spot_time, .coords = {{1, 1}}, .saveAmount = 1, .maxTurn = 0}};
    // Steps 12 to 16 lead on. Step 17 ends the tour without a popup, hence five rounds of the loop
    // below.
    for (int number = 12; number <= 17; ++number) turns[1].push_back(step(number, number < 17));
    start();
    for (int popup = 0; popup < 5; ++popup) {
        EXPECT_FALSE(endTurn(*battle));
        close();
    }
    EXPECT_THAT(texts(), ElementsAre("12", "13", "14", "15", "16"));
    std::vector<HudTour> stops;
    for (const cue::TourStop& cue : played<cue::TourStop>()) stops.push_back(cue.stop);
    EXPECT_THAT(stops, ElementsAre(HudTour::ressource, HudTour::end, HudTour::unit, HudTour::zoom, HudTour::none));
    EXPECT_EQ(played<cue::EndRound>().size(), 1U);
    EXPECT_EQ(judgeMission(*battle).stars, 6);
}

TEST(Lesson, TheEndTurnButtonChecksTheCurrentStep) {
    Skirmish lesson(14, 8);
    lesson.record.config.tutorial = true;
    lesson.record.config.mapMaxAmountGeneral = 1;
    lesson.record.config.mapName = "spain_2";
    lesson.add(kInfantry, kPlayer, {8, 2});
    lesson.add(kInfantry, kEnemy, {6, 3}).startHp = 0.01;
    lesson.record.eventTable.turns[1] = {step(1, true), step(2), step(3), step(11)};
    Battle& battle = lesson.start();
    // The first drain lets whatever is under way finish, the second brings up what the press
    // caused. The auto return type copies the text, so it outlives the list it is taken from.
    const auto press = [&] {
        battle.clock.drain();
        EXPECT_TRUE(endTurn(battle));
        battle.clock.drain();
        return lesson.played<cue::OpenPopup>().back().popup.value.text;
    };
    EXPECT_FALSE(addGeneral(battle, 1, {.originId = 9}, 1));

    // Going to {8, 3} does not complete the step, so the press ends on "2"; going to {7, 3} does.
    checkedMoveUnit(battle, 1, {8, 3});
    EXPECT_EQ(press(), "2");
    ASSERT_TRUE(checkedMoveUnit(battle, 1, {7, 3}));
    EXPECT_EQ(press(), "3");
    EXPECT_TRUE((battle.MapData[{8, 2}].blocked()));
    EXPECT_EQ(press(), "3");
    ASSERT_TRUE(doAttackUnit(battle, 1, {6, 3}));
    EXPECT_EQ(press(), "11");
    EXPECT_EQ(battle.phase, Phase::player);

    // Unit 5 is not one of the two added above. Its death completes the last step, and the mission
    // ends still in turn 1.
    battle.unitData[5].status.state = UnitState::dead;
    press();
    EXPECT_EQ(lesson.played<cue::EndRound>().size(), 1U);
    EXPECT_EQ(battle.turn(), 1);
}

}  // namespace
}  // namespace tarkon::test
