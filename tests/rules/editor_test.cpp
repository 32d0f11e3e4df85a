/*
 * Runs the map editor's actions on small boards and checks that the live battle and the scenario
 * tables in battle.data.config change together. The fixture's start() supplies the Battle, an
 * action edits it, and the tests compare the map cells, the units and the tables. mapScenarioOf
 * then turns the same battle into the file to be saved. Honor changes are the exception: they are
 * gathered in an EditorState and handed over separately.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.hpp"
#include "rules/editor/map_editor.hpp"
#include "rules/editor/map_scenario.hpp"
#include "rules/map/territory.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon {
namespace {

using namespace mapGeneratorHelper;
using test::kEnemy;
using test::kInfantry;
using test::kLightTank;
using test::kPlayer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr TerrainId kOpen = 4;
constexpr TerrainId kForest = 5;

TEST(MapEditorModes, CycleThroughAllSixAndBack) {
    EditorMode mode = EditorMode::setUnit;
    std::vector<EditorMode> seen;
    // The mode is carried from tap to tap, so the sixth has to arrive at setUnit, where the round
    // began.
    for (int tap = 0; tap < 6; ++tap) seen.push_back(mode = nextMode(mode));
    EXPECT_THAT(seen, ElementsAre(EditorMode::setBuilding, EditorMode::setNation, EditorMode::setMap,
                                  EditorMode::setBasic, EditorMode::setTile, EditorMode::setUnit));
}

TEST(MapEditorPainting, TheBrushIsASquareCutAtTheMapsEdge) {
    // A 6 by 6 board has a frame one cell wide, so its coordinates run from 0 to 7 both ways.
    test::Skirmish skirmish(6, 6);
    Battle& battle = skirmish.start();
    // A reach of 2 would cover 5 by 5 cells, but from the corner only 0 to 2 remain on each axis:
    // 9. At (4, 4) a reach of 1 gives the same 9 uncut.
    EXPECT_EQ(brushOf(battle, {0, 0}, 2).size(), 9u);
    EXPECT_EQ(brushOf(battle, {4, 4}, 1).size(), 9u);
    EXPECT_EQ(brushOf(battle, {4, 4}, 0).size(), 1u);

    paintOwner(battle, {0, 0}, 2, kEnemy);
    paintTerrain(battle, {0, 0}, 1, kForest);
    // Starts from the opposite corner, so the cells 5 to 7 are painted and no other brush overlaps
    // them.
    paintBasic(battle, {7, 7}, 2, 2);
    const ScenarioConfig& config = battle.data.config;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const HexField& field = battle.MapData[{x, y}];
            const std::size_t index = config.indexOf({x, y});
            // Each cell exists twice, in the table and on the map. An edit that reached only one
            // of them would show here.
            EXPECT_EQ(config.nationData[index], field.owner);
            EXPECT_EQ(field.owner == kEnemy, x <= 2 && y <= 2) << x << "," << y;
            EXPECT_EQ(field.geography == kForest, x <= 1 && y <= 1);
            EXPECT_EQ(config.terrainData[index], field.geography);
            EXPECT_EQ(config.terrainBasic[index], x >= 5 && y >= 5 ? 2 : field.basic);
        }
    }
    // The frame was out of play, and takes the painted terrain's kind.
    EXPECT_EQ(battle.MapData[(Cell{0, 0})].typ, battle.catalogue.geography.at(kForest).typ);
    // The parentheses around Cell{1, 1} keep its comma from splitting the macro's arguments.
    EXPECT_EQ(battle.MapData[(Cell{1, 1})].tint, kEnemy);
}

TEST(MapEditorUnits, AreRefusedForNeutralOwnersAndTakenCells) {
    test::Skirmish skirmish(6, 4);
    skirmish.add(kInfantry, kPlayer, {2, 2});
    Battle& battle = skirmish.start();
    // Both 0 and 1 count as neutral owners, so neither may have units.
    for (const NationId neutral : {0, 1}) {
        EXPECT_FALSE(placeUnit(battle, {3, 3}, kInfantry, neutral));
    }
    EXPECT_FALSE(placeUnit(battle, {2, 2}, kInfantry, kPlayer));
    // The board with its frame ends at (7, 5), so this cell does not exist.
    EXPECT_FALSE(placeUnit(battle, {9, 9}, kInfantry, kPlayer));
    // None of the refused calls may leave a unit behind.
    EXPECT_EQ(battle.unitData.size(), 1u);

    const auto placed = placeUnit(battle, {3, 3}, kLightTank, kEnemy);
    ASSERT_TRUE(placed);
    const UnitRecord& unit = battle.unitData.at(*placed);
    EXPECT_EQ(*unit.cell, (Cell{3, 3}));
    EXPECT_EQ(unit.owner, kEnemy);
    EXPECT_EQ(unit.honor, 1);
    EXPECT_EQ(battle.MapData[(Cell{3, 3})].unit, *placed);
}

TEST(MapEditorUnits, DeletedIdsAreNotGivenOutAgainAndDeadUnitsAreNotWritten) {
    test::Skirmish skirmish(8, 4);
    for (int x = 1; x <= 5; ++x) skirmish.add(kInfantry, kPlayer, {x, 1});
    Battle& battle = skirmish.start();
    deleteUnit(battle, 3);
    EXPECT_EQ(battle.MapData[(Cell{3, 1})].unit, 0);
    // Five units were added and 3 is free again, yet the new unit gets 6: ids go on from the
    // highest.
    EXPECT_EQ(*placeUnit(battle, {3, 2}, kInfantry, kPlayer), 6);

    const MapScenarioFile file = mapScenarioOf(battle);
    std::vector<UnitId> written;
    for (const auto& [id, line] : file.unitDataSave) written.push_back(id);
    EXPECT_THAT(written, ElementsAre(1, 2, 4, 5, 6));
}

TEST(MapEditorUnits, HonorGoesUpToElevenAndDownToOneAndTheFileKnowsByHowMuch) {
    test::Skirmish skirmish(4, 4);
    skirmish.add(kInfantry, kPlayer, {2, 2});
    skirmish.add(kInfantry, kPlayer, {3, 3});
    Battle& battle = skirmish.start();
    EditorState editor;
    // Starting from 1, ten taps reach 11 and the last has no effect. The file must therefore
    // record 10, the change that took place, not the number of taps.
    for (int tap = 0; tap < 11; ++tap) levelUpUnit(editor, battle, 1);
    EXPECT_EQ(skirmish.unit(1).honor, 11);
    EXPECT_EQ(mapScenarioOf(battle, editor.honorChanges).honorChangeSave, (std::map<UnitId, int>{{1, 10}}));
    // Two more taps than needed: honor stops at 1, and the recorded change returns to 0 instead of
    // going below it.
    for (int tap = 0; tap < 12; ++tap) levelDownUnit(editor, battle, 1);
    EXPECT_EQ(skirmish.unit(1).honor, 1);
    levelUpUnit(editor, battle, 2);
    levelUpUnit(editor, battle, 2);
    levelDownUnit(editor, battle, 2);
    // Up and down again is no change; a deleted unit is not written.
    EXPECT_EQ(mapScenarioOf(battle, editor.honorChanges).honorChangeSave, (std::map<UnitId, int>{{2, 1}}));
    deleteUnit(battle, 2);
    EXPECT_TRUE(mapScenarioOf(battle, editor.honorChanges).honorChangeSave.empty());
    // Starting the editor anew forgets the changes gathered so far.
    initGenerator(editor, battle);
    EXPECT_TRUE(editor.honorChanges.empty());
}

TEST(MapEditorUnits, ModelsStepAlongTheTypesLineKeepingTheRest) {
    test::Skirmish skirmish(4, 4);
    // This is the stored record from which start() makes the live unit, so honor, general and
    // order have to be set before that call.
    UnitRecord& stored = skirmish.add(kInfantry, kPlayer, {2, 2});
    stored.honor = 3;
    skirmish.lead(stored).skills.add(Skill::leader);
    stored.order = {.art = OrderArt::guard, .target = Cell{3, 3}, .prio = 1};
    Battle& battle = skirmish.start();
    const ArtId successor = *battle.spec(kInfantry).replace;
    // The general's promotion is given once, when the unit enters the battle.
    ASSERT_EQ(skirmish.unit(1).honor, 4);

    // Infantry is the first of its line, so there is nothing to step down to and the error says
    // so.
    EXPECT_THAT(downgradeUnit(battle, 1).error(), HasSubstr(battle.loca("editor_basic_unit")));
    ASSERT_TRUE(upgradeUnit(battle, 1));
    EXPECT_EQ(skirmish.unit(1).artId, successor);
    // The unit keeps its id and its cell; only the model is exchanged.
    EXPECT_EQ(battle.MapData[(Cell{2, 2})].unit, 1);
    ASSERT_TRUE(downgradeUnit(battle, 1));
    const UnitRecord& unit = skirmish.unit(1);
    EXPECT_EQ(unit.artId, kInfantry);
    // Still 4 after two exchanges: swapping the model must not give the general's promotion a
    // second time.
    EXPECT_EQ(unit.honor, 4);
    EXPECT_EQ(unit.general, 1);
    EXPECT_EQ(unit.order.art, OrderArt::guard);
    EXPECT_EQ(unit.hp, unit.hpOld);

    // The successor is not available in so early a year, and the refusal leaves the unit as it
    // was.
    battle.data.config.scenarioYear = 1900;
    EXPECT_FALSE(upgradeUnit(battle, 1));
    EXPECT_EQ(skirmish.unit(1).artId, kInfantry);
    ArtId last = kInfantry;
    while (battle.spec(last).replace) last = *battle.spec(last).replace;
    // A unit on foot has its own type as transport, so both fields are set to the last model, the
    // one without a successor.
    skirmish.unit(1).artId = skirmish.unit(1).transport = last;
    EXPECT_FALSE(upgradeUnit(battle, 1));
}

TEST(MapEditorUnits, CarriersToggleAndShipsNeedWater) {
    // The third cell is water; the first two are land.
    test::Skirmish skirmish({". . p"});
    skirmish.add(kInfantry, kPlayer, {1, 1});
    skirmish.add(kLightTank, kPlayer, {2, 1});
    skirmish.add(kLightTank, kPlayer, {3, 1});
    Battle& battle = skirmish.start();
    ASSERT_TRUE(toggleCarrier(battle, 1, unit_type::kPlane));
    EXPECT_EQ(skirmish.unit(1).transport, unit_type::kPlane);
    // A different carrier replaces the current one directly. Tapping the same one again, as below,
    // puts the unit back on foot, with its own type as transport.
    ASSERT_TRUE(toggleCarrier(battle, 1, unit_type::kLorry));
    EXPECT_EQ(skirmish.unit(1).transport, unit_type::kLorry);
    ASSERT_TRUE(toggleCarrier(battle, 1, unit_type::kLorry));
    EXPECT_EQ(skirmish.unit(1).transport, kInfantry);

    EXPECT_FALSE(toggleCarrier(battle, 2, unit_type::kLorry));
    // The same type is refused a ship on land here and gets one on the water cell below.
    EXPECT_FALSE(toggleCarrier(battle, 2, unit_type::kShip));
    ASSERT_TRUE(toggleCarrier(battle, 3, unit_type::kShip));
    EXPECT_EQ(skirmish.unit(3).transport, unit_type::kShip);
}

TEST(MapEditorOrders, TypedFieldsAreCheckedAndTheOrderLastsThroughASave) {
    test::Skirmish skirmish(8, 5);
    skirmish.add(kInfantry, kPlayer, {7, 3});
    Battle& battle = skirmish.start();
    ASSERT_TRUE(setOrder(battle, 1, OrderArt::secure));
    // Without typed coordinates the order aims at the unit's own cell.
    EXPECT_EQ(skirmish.unit(1).order, (UnitOrder{.art = OrderArt::secure, .target = Cell{7, 3}, .prio = 1}));

    const UnitOrder before = skirmish.unit(1).order;
    struct Typed {
        const char* x;
        const char* y;
        bool fails;
    };
    // Two outcomes must be told apart: an empty field is no error but returns false, as nothing
    // was set, while text, fractions, negative numbers and cells off the map are errors. The order
    // stays untouched either way.
    for (const auto& [x, y, fails] : {Typed{"4", "", false}, Typed{"", "", false}, Typed{"four", "2", true},
                                      Typed{"4", "2.5", true}, Typed{"4", "77", true}, Typed{"-1", "2", true}}) {
        const auto set = setOrder(battle, 1, OrderArt::guard, x, y);
        EXPECT_EQ(!set, fails) << x << "|" << y;
        if (set) {
            EXPECT_FALSE(*set);
        }
        EXPECT_EQ(skirmish.unit(1).order, before);
    }
    // Blanks around the numbers are accepted.
    ASSERT_TRUE(setOrder(battle, 1, OrderArt::move, " 4", "2 "));
    EXPECT_EQ(skirmish.unit(1).order, (UnitOrder{.art = OrderArt::move, .target = Cell{4, 2}, .prio = 1}));
    EXPECT_EQ(skirmish.reload().unitData.at(1).order.target, (Cell{4, 2}));

    // After reload() the battle is reached through the fixture, not through the reference taken
    // from start().
    ASSERT_TRUE(hideFrom(*skirmish.battle, 1, "24"));
    EXPECT_FALSE(hideFrom(*skirmish.battle, 1, "x"));
    EXPECT_THAT(skirmish.unit(1).showPlayerNation, ElementsAre(24));
    // Choosing none clears the whole order, including its target.
    ASSERT_TRUE(setOrder(*skirmish.battle, 1, OrderArt::none));
    EXPECT_TRUE(skirmish.unit(1).order.empty());
}

TEST(MapEditorBuildings, ArePlacedEditedAndDeleted) {
    test::Skirmish skirmish(5, 3);
    Battle& battle = skirmish.start();
    const Cell cell{2, 2};
    const std::size_t index = battle.data.config.indexOf(cell);
    // Id 0 stands for no building: on an empty cell it does nothing, on an occupied one it
    // deletes, as at the end of this test.
    EXPECT_EQ(tapBuilding(battle, cell, 0), BuildingTap::none);
    EXPECT_EQ(tapBuilding(battle, cell, 4), BuildingTap::placed);
    EXPECT_EQ(battle.data.config.buildingData[index].id, 4);
    // Tapping an occupied cell opens it for editing; the chosen id 9 does not replace the building
    // 4.
    EXPECT_EQ(tapBuilding(battle, cell, 9), BuildingTap::edit);
    EXPECT_EQ(battle.MapData[cell].building.id, 4);

    toggleBuildingFlag(battle, cell, BuildingFlag::target);
    // Recruiting is on for a new building, so one toggle turns it off, while convoy starts off and
    // is turned on.
    toggleBuildingFlag(battle, cell, BuildingFlag::recruit);
    toggleBuildingFlag(battle, cell, BuildingFlag::convoy);
    renameBuilding(battle, cell, "Saint 'Marc'");
    const FieldBuilding& building = battle.data.config.buildingData[index];
    EXPECT_EQ(building.target, BuildingTarget::marked);
    EXPECT_FALSE(building.recruit);
    EXPECT_TRUE(building.convoy);
    EXPECT_EQ(building.text, "Saint 'Marc'");
    // The text sits between single quotes in the script, so quotes within it need a backslash.
    EXPECT_THAT(buildingTextOf(battle.data.config),
                HasSubstr("{id=4,text='Saint \\'Marc\\'',target=true,recruit=false,convoy=true,},"));

    EXPECT_EQ(tapBuilding(battle, cell, 0), BuildingTap::deleted);
    EXPECT_FALSE(battle.MapData[cell].building);
    EXPECT_FALSE(battle.data.config.buildingData[index]);
}

TEST(MapEditorSize, WideningPadsEveryRow) {
    test::Skirmish skirmish(1, 1);
    Battle& battle = skirmish.start();
    ScenarioConfig& config = battle.data.config;
    // mapSizeX is the last column's index, not a count: one playable column plus the frame gives 0
    // to 2, thus 9 cells in all.
    ASSERT_EQ(config.mapSizeX, 2);
    // Keys count from 1. Giving each cell its key as terrain makes it possible to follow where it
    // moves.
    for (int key = 1; key <= 9; ++key) setTerrain(battle, battle.MapData.at(key), key);

    // Typed sizes count the frame, so 4 by 3 becomes the last indexes 3 and 2. The star reads the
    // result's value, which is true when the size changed.
    ASSERT_TRUE(*setMapWidth(battle, "4", "3"));
    EXPECT_EQ(config.mapSizeX, 3);
    EXPECT_EQ(config.mapSizeY, 2);
    // Each row of three gets one new cell at its end, with terrain 10 and owner 1. The player's
    // cell (1, 1) moves from index 4 to 1 * 4 + 1 = 5; padding only the end of the table would
    // shift the rows.
    EXPECT_THAT(config.terrainData, ElementsAre(1, 2, 3, 10, 4, 5, 6, 10, 7, 8, 9, 10));
    EXPECT_THAT(config.nationData, ElementsAre(0, 0, 0, 1, 0, kPlayer, 0, 1, 0, 0, 0, 1));
    EXPECT_EQ(config.terrainBasic.size(), 12u);
    EXPECT_EQ(battle.MapData.size(), 12);
    EXPECT_EQ(battle.MapData[(Cell{1, 1})].geography, 5);

    // Cells painted now are written at their new keys.
    paintTerrain(battle, {3, 1}, 0, kOpen);
    // Cell (3, 1) lies at 1 * 4 + 3 = 7 in the wider table.
    EXPECT_EQ(config.terrainData[7], kOpen);
    EXPECT_EQ(mapScenarioOf(battle).terrainDataSave, config.terrainData);
}

TEST(MapEditorSize, NarrowingCutsColumnsButNoUnit) {
    test::Skirmish skirmish(6, 3);
    skirmish.add(kInfantry, kPlayer, {5, 2});
    Battle& battle = skirmish.start();
    const ScenarioConfig& config = battle.data.config;
    // Width 5 keeps the columns 0 to 4, and the unit stands in column 5, so the cut is refused and
    // the size stays.
    EXPECT_FALSE(setMapWidth(battle, "5", "5"));
    EXPECT_EQ(config.mapSizeX, 7);

    deleteUnit(battle, 1);
    const auto placed = placeUnit(battle, {2, 2}, kInfantry, kPlayer);
    ASSERT_TRUE(placed);
    tapBuilding(battle, {1, 1}, 4);
    ASSERT_TRUE(*setMapWidth(battle, "5", "5"));
    EXPECT_EQ(config.mapSizeX, 4);
    EXPECT_EQ(config.terrainData.size(), 25u);
    EXPECT_EQ(config.terrainBasic.size(), 25u);
    EXPECT_EQ(config.nationData.size(), 25u);
    EXPECT_EQ(config.buildingData.size(), 25u);
    EXPECT_EQ(battle.MapData.size(), 25);
    // Units and buildings keep their cells although the index changes: (1, 1) moves from 1 * 8 + 1
    // = 9 to 1 * 5 + 1 = 6.
    EXPECT_EQ(battle.MapData[(Cell{2, 2})].unit, *placed);
    EXPECT_EQ(battle.MapData[(Cell{1, 1})].building.id, 4);
    EXPECT_EQ(config.buildingData[config.indexOf({1, 1})].id, 4);
}

TEST(MapEditorSize, RefusesWhatIsNoWidthAndIgnoresEmptyFields) {
    test::Skirmish skirmish(4, 3);
    Battle& battle = skirmish.start();
    const ScenarioConfig before = battle.data.config;
    // 2 is too narrow and 62 too wide, while 61 is still accepted below; a number followed by a
    // letter is no number.
    for (const auto& [width, height] :
         std::vector<std::pair<const char*, const char*>>{{"2", "5"}, {"62", "5"}, {"six", "5"}, {"6", "5x"}}) {
        EXPECT_FALSE(setMapWidth(battle, width, height)) << width;
    }
    EXPECT_FALSE(*setMapWidth(battle, "", "5"));
    EXPECT_FALSE(*setMapWidth(battle, "6", ""));
    // 6 by 5 is the present size with its frame, so nothing is changed and the result is false,
    // not an error.
    EXPECT_FALSE(*setMapWidth(battle, "6", "5"));
    EXPECT_TRUE(battle.data.config == before);
    EXPECT_TRUE(*setMapWidth(battle, "61", "5"));
}

TEST(MapScenario, UnitLinesFollowTheScriptsForm) {
    test::Skirmish skirmish(8, 5);
    UnitRecord& led = skirmish.add(kInfantry, kPlayer, {7, 3});
    skirmish.lead(led);
    led.honor = 2;
    led.order = {.art = OrderArt::move, .target = Cell{5, 1}, .prio = 1};
    // Holds both characters that the script's quoted text has to escape, a quote and a backslash.
    led.text = "O'Brien\\";
    led.target = true;
    skirmish.add(kLightTank, kEnemy, {2, 2});
    Battle& battle = skirmish.start();
    toggleCarrier(battle, 1, unit_type::kLorry);

    const MapScenarioFile file = mapScenarioOf(battle);
    EXPECT_EQ(
        file.unitDataSave.at(1),
        "{localX=7,localY=3,artId=1,owner=2,general=1,attack=true,move=true,honor=2,transport=8,startHp=1,"
        "status={},upgrade=0,target=true,text='O\\'Brien\\\\',order = {prio=1,art='move',targetX=5,targetY=1,} }");
    // A unit without text or target mark leaves these two fields out, while an empty order is
    // still written.
    EXPECT_THAT(file.unitDataSave.at(2), ::testing::EndsWith("upgrade=0,order = {} }"));
    // An 8 by 5 board has 10 by 7 cells with its frame.
    EXPECT_EQ(file.terrainDataSave.size(), 70u);
    EXPECT_THAT(file.buildingDataSave, ::testing::StartsWith("{0,0,0,"));

    // The file has to survive being written as JSON and read back without any difference.
    const MapScenarioFile read = json::parse<MapScenarioFile>(json::dump(file)).value();
    EXPECT_TRUE(read == file);
}

}  // namespace
}  // namespace tarkon
