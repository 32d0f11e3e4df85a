/*
 * Draws battles on an in-memory stage and checks the pictures and texts that an inspection of the
 * stage finds there. A test sets up a skirmish, starts it as a battle and builds a map on it;
 * after changing the battle it must refresh the map before looking again. The camera tests add a
 * camera and an input handler on top of the map, feed them wheel, key, mouse and touch events
 * through a driver, and read back the offset and scale.
 */
#include "game/battle/map/battle_map.hpp"

#include <set>

#include <gmock/gmock.h>

#include "game/battle/map/label_clashes.hpp"
#include "game/battle/map/tile_codes.hpp"
#include "game/battle/map_input.hpp"
#include "platform/window.hpp"
#include "rules/map/territory.hpp"
#include "support/driver.hpp"
#include "support/generated_battle.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TileCodes, GiveEveryNeighbourhoodItsOwnFrame) {
    std::set<int> lines;
    std::set<int> edges;
    for (int mask = 0; mask < 64; ++mask) {
        int code = 0;
        // Set slots are appended as decimal digits in rising order: mask 9 has bits 0 and 3 set,
        // so slot 1 gives 1 and slot 4 turns it into 14.
        for (int slot = 1; slot <= 6; ++slot) code = (mask >> (slot - 1) & 1) != 0 ? code * 10 + slot : code;
        lines.insert(mapperHexTile(code, LineKind::road));
        edges.insert(mapperHexSpecialTile(code));
    }
    // Two neighbourhoods that shared a frame would leave the set with fewer than 64 entries.
    EXPECT_EQ(lines.size(), 64);
    EXPECT_EQ(*lines.rbegin(), 64);
    EXPECT_EQ(edges.size(), 64);
    EXPECT_EQ(*edges.rbegin(), 70);

    EXPECT_EQ(mapperHexTile(0, LineKind::railroad), 201);
    EXPECT_EQ(mapperHexTile(14, LineKind::river, 3), 178);
    EXPECT_EQ(mapperHexTile(14, LineKind::road, 3), 8);
    EXPECT_EQ(mapperHexTile(23, LineKind::river, 3), 137);
    EXPECT_EQ(mapperHexSpecialTile(0, 2), 25);
    EXPECT_EQ(mapperHexSpecialTile(12345, 2), 29);
    EXPECT_EQ(mapperHexSpecialTile(123456), 28);
}

TEST(TileCodes, LetARiverHaveOneMouth) {
    Skirmish skirmish({". . .", "r r ~", ". ~ ."});
    // The river cell touches sea both to its right and in the row below, yet the code has only two
    // digits: one for the river cell on its left and one for a single mouth.
    EXPECT_EQ(riverCode(skirmish.start().MapData, {2, 2}), 14);
}

TEST(MapGeometry, FindsTheCellUnderEveryPartOfItsHexagon) {
    const MapGeometry geometry(ScenarioConfig{.mapSizeX = 17, .mapSizeY = 13});
    // Columns are 40 wide and rows 33 apart: 17 * 40 = 680 and 13 * 33 = 429.
    EXPECT_EQ(geometry.extent, Size(680, 429));
    EXPECT_EQ(geometry.centerOf({3, 1}), Point(140, 33));
    // Cells at and below zero lie outside the grid, which counts from 1; they catch rounding
    // towards zero instead of downwards.
    for (const Cell cell : {Cell{3, 1}, Cell{3, 2}, Cell{0, 0}, Cell{-1, -1}}) {
        // The offsets reach close to the tips and sides of the hexagon. Rows are 33 apart, so a
        // point 21 above the centre is past the halfway line of 16.5, and a plain split into rows
        // would give the wrong cell.
        for (const Point offset : {Point{0, -21}, Point{0, 21}, Point{19, 9}, Point{-19, -9}, Point{-19, 9}}) {
            EXPECT_EQ(geometry.cellAt(geometry.centerOf(cell) + offset), cell);
        }
    }
}

class Maps : public testing::Test {
protected:
    /// One line for each picture and text whose file or words contain `part`, sorted.
    static std::vector<std::string> shownOn(const platform::Stage& on, std::string_view part = "") {
        std::vector<std::string> lines;
        for (const platform::Sighting& seen : platform::inspect(on)) {
            if ((seen.file + seen.text).empty() || (seen.file + seen.text).find(part) == std::string::npos) continue;
            // Only pictures are asked for their tint; a text is listed as white, so a change of
            // text colour does not show in these lines.
            const Color tint = seen.file.empty() ? kWhite : Image(seen.object.node()).tint();
            const Point at = seen.bounds.center();
            // The 0.01 moves positions off exact halves, so that 12.4999999 and 12.5, reached by
            // different sums, both print as 13.
            lines.push_back(fmt::format("{}{} #{} at {:.0f},{:.0f} alpha {:.1f} tint {} {} {}", seen.file, seen.text,
                                        seen.frame, at.x + 0.01, at.y + 0.01, seen.alpha, tint.r, tint.g, tint.b));
        }
        // Sorting makes the order of drawing irrelevant and is required by the set difference that
        // compares two stages.
        std::ranges::sort(lines);
        return lines;
    }
    [[nodiscard]] std::size_t count(std::string_view part) const { return shownOn(stage, part).size(); }

    platform::Stage stage{{.pixels = {1136, 640}}};
    Driver driver{stage};
};

// One map lives through three rounds by playing cues and refreshing; a second is built at the end
// from the same battle. Whatever the first failed to update appears as a difference between them.
TEST_F(Maps, LookAfterRoundsOfWarAsIfDrawnAfresh) {
    Skirmish war = generatedBattle({.mapSizeX = 14, .mapSizeY = 14, .nations = 4, .units = 36});
    Battle& battle = war.start();
    BattleMap map(stage.top(), battle);
    battle.onCue = [&](const Cue& cue) { war.cues.push_back(cue); };
    for (int round = 0; round < 3; ++round) {
        nextTurn(battle);
        while (battle.clock.runNext()) {
            // The exchange empties the list before playing starts, so a cue that arrives meanwhile
            // goes into the new list and does not disturb the loop.
            for (const Cue& cue : std::exchange(war.cues, {})) map.play(cue);
            map.refresh();
            // Brings the stage up to the time of the battle, so that animations have run as far as
            // the events that follow them.
            stage.advance(battle.clock.now() - stage.now());
        }
        startTurn(battle);
    }
    setTerrain(battle, battle.MapData[{5, 5}], terrain_id::kPontoonBridge);
    setTerrain(battle, battle.MapData[{9, 9}], 2);
    map.refresh();
    // Leaves time for running animations to end, since the fresh map has none of them behind it.
    stage.advance(10'000);
    // Without a fallen unit the comparison would not show whether the map takes the dead away.
    ASSERT_TRUE(std::ranges::any_of(battle.unitData, [](const auto& unit) { return !unit.second.alive(); }));

    for (const bool strategic : {false, true}) {
        platform::Stage other({.pixels = stage.pixels()});
        BattleMap fresh(other.top(), battle);
        map.setStrategic(strategic);
        fresh.setStrategic(strategic);
        std::vector<std::string> differences;
        // Keeps the lines found on one stage only, so a failure prints exactly what differs.
        std::ranges::set_symmetric_difference(shownOn(stage), shownOn(other), std::back_inserter(differences));
        EXPECT_THAT(differences, IsEmpty());
    }
}

TEST_F(Maps, DrawEachCornerOfACoastOnceAndBordersBetweenStrangersOnly) {
    Skirmish island({"~ ~ ~ ~ ~", "~ ~ ~ ~ ~", "~ ~ . ~ ~", "~ ~ ~ ~ ~", "~ ~ ~ ~ ~"});
    std::ranges::fill(island.record.config.terrainData, 2);
    island.record.config.terrainData[island.record.config.indexOf({3, 3})] = terrain_id::kLand;
    {
        const BattleMap map(stage.top(), island.start());
        // The land cell has six corners, and each is shared by two of the sea cells around it;
        // drawing them per sea cell would give 12.
        EXPECT_EQ(count("coast2_"), 6);
    }

    Skirmish land(5, 5);
    land.own(kAlly, {3, 3});
    Battle& battle = land.start();
    BattleMap map(stage.top(), battle);
    EXPECT_EQ(count("border_"), 0);
    battle.MapData[{3, 3}].owner = kEnemy;
    map.refresh();
    // The enemy cell has six neighbours, and 12 pictures are two for each shared edge.
    EXPECT_EQ(count("border_"), 12);
    battle.MapData[{3, 3}].owner = kAlly;
    // Allies get the same border as strangers once this is set; without it the count above was 0.
    battle.data.config.showFriendlyBorder = true;
    map.refresh();
    EXPECT_EQ(count("border_"), 12);
}

TEST_F(Maps, GiveAwayNoUnitThatThePlayerCannotSee) {
    Skirmish skirmish(12, 3);
    skirmish.setup.settings.FOW = true;
    skirmish.add(kInfantry, kPlayer, {1, 2});
    skirmish.build(3, kEnemy, {11, 2}).text = "Town";
    Battle& empty = skirmish.start();
    // Records everything shown in the normal and in the strategic view, so that two battles can be
    // compared as a whole.
    const auto looks = [&](const Battle& battle) {
        BattleMap map(stage.top(), battle);
        auto both = std::pair(shownOn(stage), std::vector<std::string>{});
        map.setStrategic(true);
        both.second = shownOn(stage);
        return both;
    };
    const auto without = looks(empty);

    UnitRecord& garrison = skirmish.add(kInfantry, kEnemy, {11, 2});
    // The target mark, the name and the general each give the map one more thing to draw, and so
    // one more way to betray the hidden unit.
    garrison.target = true;
    garrison.text = "Guard";
    skirmish.lead(garrison);
    EXPECT_EQ(looks(skirmish.start()), without);
}

TEST_F(Maps, MarkTargetsAndDecorationsForTheirNationOnly) {
    Skirmish skirmish(6, 3);
    skirmish.build(3, kEnemy, {2, 2}).target = BuildingTarget::marked;
    // Differs from the first building in belonging to the enemy's targets and in not recruiting,
    // which is why one target mark and one bar are expected.
    FieldBuilding& theirs = skirmish.build(3, kEnemy, {4, 2});
    theirs.target = BuildingTarget::marked;
    theirs.targetOwner = kEnemy;
    theirs.recruit = false;
    // The two signs without an owner differ only in text and in their place in the list: the one
    // after the symbol layer entry is missing from the normal view and joins in the strategic one.
    skirmish.record.config.specialImageData = {{.owner = kEnemy, .cell = Cell{1, 1}, .text = "Sign theirs"},
                                               {.cell = Cell{1, 1}, .text = "Sign near"},
                                               {.layer = DecorationLayer::SymbolLayer},
                                               {.cell = Cell{1, 1}, .text = "Sign far"}};
    BattleMap map(stage.top(), skirmish.start());
    EXPECT_EQ(count("hex_select_target"), 1);
    EXPECT_EQ(count("building_bar"), 1);
    EXPECT_THAT(shownOn(stage, "Sign"), ElementsAre(testing::StartsWith("Sign near")));
    map.setStrategic(true);
    EXPECT_EQ(count("Sign"), 2);
}

TEST_F(Maps, FollowAGridThatHasBeenResized) {
    Skirmish skirmish(4, 4);
    Battle& battle = skirmish.start();
    BattleMap map(stage.top(), battle, {.coordinates = Coordinates::brief});
    battle.data.config.mapSizeX = 8;
    // The grid has to be rebuilt from the new size before the map is refreshed from it.
    buildGrid(battle);
    map.refresh();
    EXPECT_EQ(count("8 , 5"), 1);
    // The grid is now 8 by 4, but 9 by 6 cells carry a label, so cells just outside it are
    // labelled too.
    EXPECT_EQ(count(" , "), 9 * 6);
}

TEST_F(Maps, LabelEachCellWithWhatAMapMakerChecks) {
    Skirmish skirmish({"~ ~ f . r"});
    Battle& battle = skirmish.start();
    battle.MapData[{1, 1}].typ = TerrainTyp::blocked;
    battle.MapData[{3, 1}].typ = TerrainTyp::road;
    const auto labelOf = [&](Cell cell) {
        for (const platform::Sighting& seen : platform::inspect(stage)) {
            // Comparing the end suits both brief and full labels. It is unambiguous only on a
            // narrow grid, as "1 , 1" is also the end of "11 , 1".
            if (seen.text.ends_with(fmt::format("{} , {}", cell.x, cell.y))) {
                const Color color = platform::Text(seen.object.node()).color();
                return fmt::format("{}|{:.1f} {:.1f} {:.1f}", seen.text, color.r, color.g, color.b);
            }
        }
        return std::string("(none)");
    };
    {
        const BattleMap map(stage.top(), battle, {.coordinates = Coordinates::brief});
        EXPECT_EQ(labelOf({4, 1}), "4 , 1|1.0 1.0 1.0");
    }
    const BattleMap map(stage.top(), battle, {.coordinates = Coordinates::full});
    EXPECT_EQ(labelOf({1, 1}), "blocked \n, Water , 2\n1 , 1|1.0 0.2 0.2");
    EXPECT_EQ(labelOf({2, 1}), "water \n, Water , 2\n2 , 1|0.5 0.8 1.0");
    // The first word and the colour follow the type set by hand above, while the name after it
    // still comes from the terrain.
    EXPECT_EQ(labelOf({3, 1}), "road \n, Forest , 2\n3 , 1|0.2 1.0 0.2");
    EXPECT_EQ(labelOf({5, 1}), "river \n, River , 2\n5 , 1|0.2 0.3 0.9");
}

TEST_F(Maps, DrawNoFrameWhileNothingPulsesInView) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL reads the driver's name when video starts, so the variable is set before this call. The
    // dummy driver needs no display.
    const auto window = platform::Window::open({.size = stage.pixels(), .renderer = platform::Renderer::software});
    ASSERT_TRUE(window) << window.error();
    Skirmish skirmish(30, 5);
    skirmish.add(kInfantry, kPlayer, {2, 2});
    // Column 28 lies some 28 * 40 = 1120 to the right, far outside the 568 that the stage shows,
    // so the pulsing mark is out of view.
    skirmish.build(3, kEnemy, {28, 2}).target = BuildingTarget::marked;
    BattleMap map(stage.top(), skirmish.start());
    // Once all that it shows is painted, as a frame after the first few finds it.
    std::ignore = stage.capture();
    (*window)->present(stage);
    for (int frame = 0; frame < 30; ++frame) {
        map.refresh();
        stage.advance(33);
        (*window)->present(stage);
    }
    // Only the first presentation draws; the 30 that follow find nothing changed.
    EXPECT_EQ((*window)->framesDrawn(), 1);
}

class Cameras : public Maps {
protected:
    // Builds the parts in the order in which they depend on each other. The scale limits are
    // written to the record first, because both the battle and the zoom limits are made from it.
    void open(int columns, int rows, Device device) {
        skirmish.emplace(columns, rows);
        skirmish->record.config.mapScaleMin = 0.6;
        skirmish->record.config.mapScaleMax = 1.4;
        const Object pad = stage.top().newRect({.at = stage.center(), .size = stage.size()});
        map.emplace(stage.top(), skirmish->start());
        camera.emplace(*map, stage, zoomLimitsOf(skirmish->record.config, device));
        // The function reads the flag whenever it is asked, so a test can switch input off
        // halfway.
        input.emplace(*camera, MapInput::Options{pad, pad, stage.size(), true, [this] { return accepted; }});
    }

    // Each member uses the ones before it. Members are destroyed in reverse order, so the input
    // goes before the camera, and the camera before the map.
    std::optional<Skirmish> skirmish;
    std::optional<BattleMap> map;
    std::optional<Camera> camera;
    std::optional<MapInput> input;
    bool accepted = true;
};

TEST_F(Cameras, ZoomByTheWheelWithinTheLimitsAndTurnStrategic) {
    open(30, 30, Device::pc);
    camera->drag({-100, -60});
    driver.wheel(stage.center(), 1);
    // One notch takes the scale to 1.1: -100 * 1.1 - 20 = -130, and below -60 * 1.1 - 20 = -86.
    EXPECT_NEAR(camera->offset().x, -130, 1e-9);
    EXPECT_NEAR(camera->offset().y, -86, 1e-9);
    for (int notch = 0; notch < 5; ++notch) driver.wheel(stage.center(), 1);
    // Six notches up leave only 1.1 * 1.1 = 1.21; the step to 1.331 is not taken although
    // mapScaleMax is 1.4.
    EXPECT_NEAR(camera->scale(), 1.21, 1e-9);

    std::vector<bool> strategic;
    for (int notch = 0; notch < 9; ++notch) {
        driver.wheel(stage.center(), -1);
        strategic.push_back(map->strategic());
    }
    EXPECT_THAT(strategic, ElementsAre(false, false, false, false, false, true, true, true, true));
    // Of nine notches down only seven change the scale, to about 0.579.
    EXPECT_NEAR(camera->scale(), 1.21 * std::pow(0.9, 7), 1e-9);
}

TEST_F(Cameras, ScrollByKeysAndEdgesUntilLetGo) {
    open(30, 30, Device::pc);
    driver.keyDown("d");
    driver.keyDown("down");
    driver.advance(500);
    driver.keyUp("d");
    driver.advance(500);
    // Scrolling runs at 400 a second: 200 in the 500 ms that the key is held, and later 100 in 250
    // ms at the left edge.
    EXPECT_NEAR(camera->offset().x, -200, 0.5);
    EXPECT_NEAR(camera->offset().y, -200, 0.5);

    driver.moveMouse({1, 100});
    driver.advance(250);
    driver.moveMouse({100, 100});
    driver.advance(250);
    EXPECT_NEAR(camera->offset().x, -100, 0.5);

    driver.moveMouse({1, 100});
    // The last known position is still at the edge, so without this event the pointer would go on
    // scrolling from outside the window.
    stage.mouse({.at = {1, 100}, .leaves = true});
    accepted = false;
    driver.keyDown("left");
    driver.wheel({1, 1}, 1);
    driver.advance(500);
    EXPECT_NEAR(camera->offset().x, -100, 0.5);
    EXPECT_EQ(camera->scale(), 1);

    accepted = true;
    driver.moveMouse({567, 319});
    driver.advance(5000);
    // The far limit for 30 columns and rows is 568 - 1240 = -672 and 320 - 1023 = -703. Five
    // seconds are more than enough to reach it, so the result is exact.
    EXPECT_EQ(camera->offset(), Point(568 - 31 * 40, 320 - 31 * 33));
}

TEST_F(Cameras, FollowOneFingerAndZoomAboutTwo) {
    open(30, 30, Device::tablet);
    driver.drag({400, 250}, {100, 50});
    EXPECT_NEAR(camera->offset().x, -300, 1e-6);
    // The pinch is centred on this cell, which has to stay under the fingers while the scale grows
    // from 1 to 1.2.
    const Point held = map->stagePointOf({14, 10});
    driver.pinch(held, 100, 120);
    // Each step of the zoom is taken in thousandths.
    EXPECT_NEAR(camera->scale(), 1.2, 0.005);
    EXPECT_NEAR(map->stagePointOf({14, 10}).x, held.x, 0.5);
    EXPECT_NEAR(map->stagePointOf({14, 10}).y, held.y, 0.5);

    // Fingers that barely stir on the glass leave the map as it is.
    const double scale = camera->scale();
    const Point offset = camera->offset();
    // The ratio is 1.0004, which is less than half a thousandth away from 1 and so rounds to no
    // zoom at all.
    driver.pinch(held, 200, 200.08);
    EXPECT_EQ(camera->scale(), scale);
    EXPECT_EQ(camera->offset(), offset);

    // What is left of a gesture moves nothing.
    const Point before = camera->offset();
    // After finger 1 lifts, finger 2 goes from {200, 100} to {300, 200}; taken for a new drag,
    // that would shift the map by 100 each way.
    for (const int finger : {1, 2}) stage.touch(platform::TouchPhase::began, {100 * finger, 100}, finger);
    stage.touch(platform::TouchPhase::ended, {100, 100}, 1);
    stage.touch(platform::TouchPhase::moved, {300, 200}, 2);
    EXPECT_EQ(camera->offset(), before);
}

TEST_F(Cameras, PanToACellAsFarAsTheEdgesAllow) {
    open(20, 20, Device::tablet);
    const auto panTo = [&](const cue::Pan& pan) {
        camera->pan(pan);
        // Waits for the delay and the movement, so the offset returned is the final one.
        driver.advance(pan.delay + pan.duration);
        return camera->offset();
    };
    panTo({.cell = {10, 10}, .delay = 300});
    EXPECT_EQ(map->stagePointOf({10, 10}), stage.center());
    // Centring this cell would need an offset of (224, 127), so the limit decides: 30 past the
    // edge for an ordinary pan, none for a scripted one.
    EXPECT_EQ(panTo({.cell = {1, 1}}), Point(30, 30));
    EXPECT_EQ(panTo({.cell = {1, 1}, .scripted = true}), Point(0, 0));
    EXPECT_EQ(panTo({.cell = {20, 20}}), Point(568 - 840 - 54 + 30, 320 - 693 - 10 + 30));
    EXPECT_EQ(panTo({.cell = {20, 20}, .scripted = true}), Point(568 - 840 - 44, 320 - 693 - 10));
}

TEST_F(Maps, FindTheNamesThatAUnitHidesOrAnotherNameOverlaps) {
    Skirmish skirmish(6, 5);
    // A garrison stands above its town's name; a unit on a cell below stands on it.
    skirmish.build(3, kPlayer, {2, 1}).text = "Held";
    skirmish.add(kInfantry, kPlayer, {2, 1});
    skirmish.build(3, kPlayer, {4, 1}).text = "Hidden";
    const UnitId onTop = skirmish.add(kInfantry, kEnemy, {5, 2}).unitId;
    // Neighbours in a row: short names fit, long ones run into each other.
    skirmish.build(3, kPlayer, {1, 3}).text = "Ab";
    skirmish.build(3, kPlayer, {2, 3}).text = "Cd";
    skirmish.build(3, kPlayer, {2, 5}).text = "Aleksandrów Kujawski";
    skirmish.build(3, kPlayer, {3, 5}).text = "Ciechocinek";
    BattleMap map(stage.top(), skirmish.start());

    std::vector<std::string> found;
    for (const LabelClash& clash : labelClashes(map)) {
        const auto* unit = std::get_if<UnitId>(&clash.with);
        found.push_back(clash.label.text + " " +
                        (unit != nullptr ? fmt::format("unit {}", *unit) : std::get<PlaceLabel>(clash.with).text));
    }
    // Two names that overlap are reported once, not a second time with their places swapped.
    EXPECT_THAT(found, ElementsAre(fmt::format("Hidden unit {}", onTop), "Aleksandrów Kujawski Ciechocinek"));
    EXPECT_EQ(map.placeLabels().size(), 6);
}

}  // namespace
}  // namespace tarkon::test
