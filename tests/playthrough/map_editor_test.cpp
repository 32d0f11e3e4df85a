/*
 * Walks through the map editor on test_1, painting owners, terrain, units and buildings and
 * widening the map, and then follows the saved result outside the game. Each edit is made by taps
 * and typing and checked in the battle's data right away. The saved map is merged by merge_map.py
 * into a copy of the content, checked by tarkon-sim, and its text searched for the edits. The
 * steps build on each other: the tank, the town and the raised unit made early on are looked for
 * at the end. A smaller test covers the labels on painted cells.
 */
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.hpp"
#include "rules/editor/map_scenario.hpp"
#include "support/battle_play.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Takes off the file's name and two folders: /r/a/b/file.json gives /r. The fixture must therefore
// stay two folders below the repository's root.
const fs::path kRepository = fs::path(TARKON_SCENARIO_FIXTURE).parent_path().parent_path().parent_path();

constexpr Cell kOwners{11, 13};
constexpr Cell kForest{6, 3};
constexpr Cell kTank{3, 11};
constexpr Cell kTown{4, 13};
constexpr NationId kPlayer = 2;
constexpr ArtId kLightTank = 12;

/// The editor's walk, in each language and screen shape; its texts are checked, while the map's own names may be cut
/// at the screen's edge as they are in play.
class MapEditor : public ::testing::TestWithParam<PlayOptions> {
protected:
    // The generator has to be switched on before the map is entered, so that the battle opens as
    // the editor.
    MapEditor() : game("", GetParam()) {
        game.app().settings.MAPGENERATOR = true;
        game.enter("test_1");
        game.readPopups();
    }

    void show(std::string_view name) {
        // Lets popups and animations come to rest before the picture is taken.
        game.advance(400);
        game.picture(fmt::format("editor_{}", name), {game.view().map().group()});
    }

    void switchTo(mapGeneratorHelper::EditorMode mode) {
        // Each tap goes one mode further. The limit of six turns a mode that never comes into a
        // failure instead of an endless loop.
        for (int tap = 0; tap < 6 && game.app().mapGenerator.state != mode; ++tap) game.tap("editorMode");
        ASSERT_EQ(game.app().mapGenerator.state, mode);
    }

    void typeInto(std::string_view field, std::string_view text) {
        game.tap(field);
        game.type(text);
    }

    BattlePlay game;
};

/// Runs a program of the build or the repository, and gives its exit code.
int run(const std::string& command) {
    // On POSIX, system gives a wait status, in which exit code 1 reads as 256, so callers should
    // compare with 0 only.
    return std::system(command.c_str());
}

/// A copy of the built resources in which the content is a copy too, with tarkon-sim beside it.
fs::path contentCopy(const fs::path& root) {
    const fs::path bin = files::programFolder();
    const fs::path resources = bin.parent_path() / "resources";
    fs::create_directories(root / "bin");
    fs::create_directories(root / "resources");
    // Copied next to the new resources, so that the program runs beside this content and not
    // beside the build's.
    fs::copy_file(bin / "tarkon-sim", root / "bin" / "tarkon-sim");
    for (const fs::directory_entry& entry : fs::directory_iterator(resources)) {
        if (entry.path().filename() != "content") {
            // The target is made absolute because a relative one would be resolved from the link's
            // own folder.
            fs::create_symlink(fs::absolute(entry.path()), root / "resources" / entry.path().filename());
        }
    }
    // A real copy, since the merge writes into it and must leave the repository's files alone.
    fs::copy(kRepository / "content", root / "resources" / "content", fs::copy_options::recursive);
    return root / "resources" / "content";
}

TEST_P(MapEditor, PaintsAMapAndWritesItForItsScenario) {
    // The button that ends a turn has no place in the editor.
    EXPECT_FALSE(game.sees("sandglas"));
    show("column");

    game.tap("editorNation");
    show("nation_picker");
    // This range paints one cell further in each direction, so the tap on 11,13 must also reach
    // the corners 10,12 and 12,14.
    game.tap("editorRange1");
    game.tap("editorNation");
    game.tap(fmt::format("{} ( {})", game.app().catalogue.nation.at(kPlayer).name, kPlayer));
    switchTo(mapGeneratorHelper::EditorMode::setNation);
    game.tapCell(kOwners);
    for (const Cell cell : {Cell{10, 12}, Cell{12, 14}}) EXPECT_EQ(game.battle().MapData[cell].owner, kPlayer);
    show("owners");

    switchTo(mapGeneratorHelper::EditorMode::setTile);
    game.tap("editorNation");
    // Back to a single cell, so that the forest does not spread to its neighbours.
    game.tap("editorRange0");
    game.tap("editorTile");
    show("terrain_picker");
    game.tap("Forest ( forest)");
    game.tapCell(kForest);
    EXPECT_EQ(game.battle().MapData[kForest].geography, 5);

    game.tap("editorBasic");
    show("basic_picker");
    game.tap("close");

    // Only what the editor changes of a unit's honor reaches its scenario.
    switchTo(mapGeneratorHelper::EditorMode::setUnit);
    game.tapUnit(7);
    game.tap("editorLevelUp");
    // This unit is looked for in the merged text, where its line must carry honor=2.
    EXPECT_EQ(game.unit(7).honor, 2);
    game.tap("close");

    // The tank of general 2 gives way to a new one, which takes its general.
    game.tapUnit(6);
    show("unit_menu");
    game.tap("editorDeleteUnit");
    EXPECT_EQ(game.battle().unitAt(kTank), nullptr);
    game.tap("editorUnit");
    show("unit_picker");
    game.tap("close");
    // Set directly instead of through the picker, which was only opened for its picture.
    game.app().mapGenerator.choosenUnit = kLightTank;
    game.tapCell(kTank);
    const UnitRecord* tank = game.battle().unitAt(kTank);
    ASSERT_NE(tank, nullptr);
    const UnitId tankId = tank->unitId;
    // The new unit gets a number of its own and not the 6 that was freed. The merged text must
    // have a line for 21 and none for 6 at this cell.
    EXPECT_EQ(tankId, 21);

    game.tapCell(kTank);
    typeInto("editorGuardX", "5");
    typeInto("editorGuardY", "11");
    game.tap("editorGuard");
    EXPECT_EQ(game.unit(tankId).order.art, OrderArt::guard);
    EXPECT_EQ(game.unit(tankId).order.target, (Cell{5, 11}));
    // A coordinate that is not a number refuses the whole order, so the guard order given before
    // must still stand.
    typeInto("editorMoveX", "x");
    typeInto("editorMoveY", "1");
    game.tap("editorMove");
    EXPECT_EQ(game.unit(tankId).order.art, OrderArt::guard);
    game.tap("editorAddGeneral");
    ASSERT_TRUE(game.reach(popupAddGeneral));
    game.tapText("addGeneral_button_key");
    // General 2 can be given again because the deleted tank no longer has him.
    EXPECT_EQ(game.unit(tankId).general, 2);
    game.advance(500);
    game.tap("close");

    // Neutral owners take no units.
    game.tap("editorNation");
    game.tapText("editor_neutral_end");
    game.tapCell({4, 12});
    EXPECT_EQ(game.battle().unitAt({4, 12}), nullptr);
    show("neutral_refused");
    // Gives the refusal's message time to go away before the next taps.
    game.advance(6000);
    // The player's nation is chosen again for the building that follows.
    game.tap("editorNation");
    game.tap(fmt::format("{} ( {})", game.app().catalogue.nation.at(kPlayer).name, kPlayer));

    switchTo(mapGeneratorHelper::EditorMode::setBuilding);
    game.tap("editorBuilding");
    show("building_picker");
    game.tap(fmt::format("{} ( 4)", game.loca("editor_building")));
    game.tapCell(kTown);
    EXPECT_EQ(game.battle().MapData[kTown].building.id, 4);
    game.tapCell(kTown);
    show("building_menu");
    game.tap("editorFlag0");
    // The flag closes the menu, so the town is tapped again before its name can be typed.
    game.tapCell(kTown);
    typeInto("editorBuildingName", "Nakel");
    // The name is taken over with the enter key.
    game.press("enter");
    EXPECT_EQ(game.battle().MapData[kTown].building.text, "Nakel");
    EXPECT_EQ(game.battle().MapData[kTown].building.target, BuildingTarget::marked);
    game.tapCell(kTown);
    show("building_named");
    game.tap("close");

    game.tap("editorMap");
    show("map_menu");
    typeInto("editorWidth", "22");
    typeInto("editorHeight", "16");
    game.tap("editorDimension");
    // The config holds the last column's index, so a width of 22 reads as 21, while MapData counts
    // all 22 * 16 = 352 cells.
    EXPECT_EQ(game.battle().data.config.mapSizeX, 21);
    EXPECT_EQ(game.battle().MapData.size(), 22 * 16);
    // Widening must leave what is on a cell at the same coordinates.
    EXPECT_EQ(game.battle().MapData[kTank].unit, tankId);
    show("widened");

    game.tap("editorSave");
    EXPECT_TRUE(game.sees(game.loca("editor_saved")));
    show("saved");
    game.tap(game.loca("editor_saved"));
    game.tap("editorShow");

    // Merged into its scenario, the painted map passes the content check and holds what was painted.
    TempFolder folder;
    const fs::path content = contentCopy(folder.path() / "build");
    const fs::path scenario = content / "scenario" / "test_1.json";
    // The scenario file is changed in place, within the copied content.
    ASSERT_EQ(run(fmt::format("python3 '{}' '{}' '{}'", (kRepository / "tools/editor/merge_map.py").string(),
                              (game.documents() / "mapScenario.json").string(), scenario.string())),
              0);
    // The check's output goes to a file, which is printed only if the check fails.
    ASSERT_EQ(
        run(fmt::format("'{}' check > '{}' 2>&1", (content.parent_path().parent_path() / "bin/tarkon-sim").string(),
                        (folder.path() / "check.txt").string())),
        0)
        << std::ifstream(folder.path() / "check.txt").rdbuf();

    std::ifstream merged(scenario);
    const std::string text{std::istreambuf_iterator<char>(merged), {}};
    EXPECT_THAT(text, HasSubstr("\"mapSizeX\": 21"));
    // Read from the left: the unit's number, its cell, its type, its general and its guard order
    // with the target cell.
    EXPECT_THAT(text, HasSubstr("\"21  3,11  12  general=2  guard@5,11\""));
    EXPECT_THAT(text, HasSubstr("\"4,13  4  'Nakel'  target\""));
    EXPECT_THAT(text, ::testing::Not(HasSubstr("\"6   3,11")));
    // Units whose general promoted them in the battle keep the honor of their lines; the one raised is one higher.
    EXPECT_THAT(text, HasSubstr("\"1  3,6  2  honor=2  general=1  upgrade=1\""));
    EXPECT_THAT(text, HasSubstr("\"20  11,8  1  honor=3  general=3  upgrade=2  target  secure@11,8\""));
    EXPECT_THAT(text, HasSubstr("\"7  3,10  1  honor=2  upgrade=1\""));
}

TEST(MapEditorLabels, MarkPaintedCellsWhileTheCoordinatesShow) {
    // Not run on the fixture, because the debug mode and the coordinates have to be set before the
    // map is entered.
    BattlePlay game("");
    game.app().settings.MAPGENERATOR = true;
    game.app().settings.DEBUG = DebugLevel::on;
    game.app().playerData.basic.coordinates = true;
    game.enter("test_1");
    game.readPopups();
    for (int tap = 0; tap < 6 && game.app().mapGenerator.state != mapGeneratorHelper::EditorMode::setTile; ++tap) {
        game.tap("editorMode");
    }
    // 5 is the forest's geography, the same number that the walk above finds after painting.
    game.app().mapGenerator.choosenTile = 5;
    game.tapCell(kForest);
    EXPECT_TRUE(game.seesText(
        fmt::format("{} \n, Forest , {} , {}", game.battle().MapData[kForest].basic, kForest.x, kForest.y)));
    game.advance(400);
    game.picture("editor_painting_labels", {game.view().map().group()});
}

// One name for each entry of the suite's values, in the same order, as the index picks it. The
// names hold letters only, since GoogleTest accepts no spaces or dashes in them.
constexpr std::array<const char*, 3> kScreenNames = {"English", "German", "EnglishNarrow"};

INSTANTIATE_TEST_SUITE_P(Screens, MapEditor,
                         ::testing::Values(PlayOptions{}, PlayOptions{.language = Language::german},
                                           PlayOptions{.pixels = kNarrowScreen}),
                         [](const auto& each) { return std::string(kScreenNames[each.index]); });

}  // namespace
}  // namespace tarkon::test
