/*
 * Builds the `crossing` map from its JSON file and compares the resulting record with what the
 * file's grids, lines and texts should give. The `ContentCheck` tests then damage the map, the
 * tables, the texts or the pictures and sounds one way at a time and expect findings that name the
 * file, the place and the reason. They depend on the intact content giving no findings, and on the
 * library reading the map's file again at each build, so that an edit takes effect without
 * reloading.
 */
#include "fixture.hpp"
#include "scenario/content_check.hpp"
#include "sim/resource_check.hpp"

namespace tarkon::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ScenarioFile = ScenarioTest;

TEST_F(ScenarioFile, GridsAndBuildingsLandOnTheirCells) {
    const ScenarioConfig config = crossing().config;
    EXPECT_EQ(config.mapName, "crossing");
    // The grid holds ids; whether a cell is a bridge or a mountain is known only to the
    // catalogue's geography.
    EXPECT_TRUE(content.catalogue.geography.at(config.terrainData[config.indexOf({6, 4})]).bridge);
    EXPECT_TRUE(content.catalogue.geography.at(config.terrainData[config.indexOf({9, 3})]).mountain);
    // Indices 12 to 23 are row 1 of the map, since a row has 12 cells. The zeros at both ends are
    // the border, which belongs to no nation.
    EXPECT_THAT(std::vector(config.nationData.begin() + 12, config.nationData.begin() + 24),
                ElementsAre(0, 2, 2, 2, 2, 24, 24, 24, 24, 24, 1, 0));
    // Fields not named here must have their defaults, so the comparison also fails when the build
    // sets one too many.
    EXPECT_EQ(config.buildingData[config.indexOf({2, 4})], (FieldBuilding{.id = 2, .text = "St. John's Ford"}));
    EXPECT_EQ(config.buildingData[config.indexOf({8, 4})],
              (FieldBuilding{.id = 3, .text = "Capital", .target = BuildingTarget::marked}));
    EXPECT_EQ(config.buildingData[config.indexOf({10, 4})],
              (FieldBuilding{.id = 25, .recruit = false, .convoy = true}));
}

TEST_F(ScenarioFile, NationsObjectivesAndGeneralsGetTheirDefaults) {
    const ScenarioRecord record = crossing();
    // Compares the whole state, so it covers the values that the build fills in as well as those
    // from the file. A nation counts among its own allies.
    EXPECT_EQ(record.nations.at(24), (NationState{.stock = {0, 0, 1000},
                                                  .KI = Personality::passive,
                                                  .status = NationStatus::player,
                                                  .allies = {24},
                                                  .enemies = {2},
                                                  .alliance = Alliance::allied,
                                                  .conquer = 24,
                                                  .soldier = {2, 1},
                                                  .tank = {1, 0},
                                                  .air = {1, 3}}));
    // The player's own defeat is put in front of the objectives that the map lists.
    EXPECT_EQ(record.targetObjective.front(), lostStatus(24));

    // General 2 is the catalogue's general 9 with the map's changes on top, while general 1 is
    // number 108 as it stands. The keys 1 and 2 are the map's own numbering, which is also what
    // `general=1` in a unit's line refers to.
    GeneralRecord changed = content.catalogue.npcGeneral.at(9);
    changed.level = 7;
    changed.skills.add(Skill::tankCommander);
    changed.upgrade = {.value = 0.3, .owner = 24};
    EXPECT_EQ(record.generalSpecs, (GeneralSpecs{{1, content.catalogue.npcGeneral.at(108)}, {2, changed}}));
}

TEST_F(ScenarioFile, LinesBecomeUnitsOrdersAndChanges) {
    const ScenarioRecord record = crossing();
    const UnitRecord& reserve = record.unitData.at(11);
    EXPECT_TRUE(reserve.move && reserve.attack);
    EXPECT_EQ(std::tie(reserve.owner, reserve.transport, reserve.startHp, reserve.text),
              std::tuple(24, 1, 0.5, "Reserve"));
    // An offset range around the unit's cell, from one column to the left to one to the right.
    EXPECT_EQ(reserve.randomX, (std::array{-1, 1}));
    EXPECT_EQ(record.unitData.at(10).order, (UnitOrder{.art = OrderArt::secure, .target = Cell{8, 4}, .prio = 1}));
    EXPECT_EQ(record.unitData.at(12).load, (Load{Currency::gold, 150}));

    const std::vector<ScenarioEvent>& events = record.eventTable.turns.at(3);
    const UnitOrder conquest{.art = OrderArt::conquer, .target = Cell{8, 4}, .prio = 1, .prioPoints = 40};
    // The unit first has to land at 4,3; its real order, to conquer 8,4, waits in `oldTarget`
    // until then.
    const UnitOrder landing{
        .art = OrderArt::move, .target = Cell{4, 3}, .prio = 1, .prioPoints = 40, .oldTarget = conquest};
    EXPECT_THAT(events[0].units, ElementsAre(EventUnitSpawn{.cell = {2, 0},
                                                            .artId = 1,
                                                            .transport = 43,
                                                            .owner = 2,
                                                            .honor = 2,
                                                            .order = landing,
                                                            .moveTo = DelayedCell{{3, 2}, 800}}));
    const UnitOrder patrol{.art = OrderArt::patrol, .target = Cell{4, 5}, .prio = 1, .origin = Cell{2, 4}};
    // The order of the changes matters beyond this test, because findings name them by position:
    // the change of unit 13 is `eventTable.3.2.units.3`, the third of the second event on turn 3.
    EXPECT_THAT(
        events[1].changes,
        ElementsAre(EventUnitChange{.id = 10, .resetOrder = true}, EventUnitChange{.id = 11, .resetOrder = true},
                    EventUnitChange{.id = 13, .changeValue = ChangeValue{.hidden = true, .owner = 24}},
                    EventUnitChange{.id = 1, .changeOrder = patrol}));
}

TEST_F(ScenarioFile, PopupsFollowTheLanguageAndTheScreen) {
    // Replaces the fixture's texts with the German ones read from the same folder, so the popup
    // must follow the table that is passed in.
    const TextTable german = textTableOf(valueOf(readTextFiles(content.folder)), Language::german);
    // The 480 is the width of the screen's content, from which the panel's place and size are
    // worked out; the numbers below hold for this width only.
    const auto turns = valueOf(content.scenarios.build("crossing", content.catalogue, german, 480)).eventTable.turns;
    const ScenarioEvent& intro = turns.at(1).front();
    EXPECT_EQ(intro.panel, (InfoPanel{.text = "Nehmt die Brücke.",
                                      .headline = "Lage: 1939",
                                      .x = 280,
                                      .width = 440,
                                      .height = 80,
                                      .fontSize = 7,
                                      .textPositionOffsetX = 0,
                                      .trigger = true,
                                      .showTutor = true}));
    EXPECT_EQ(intro.delay, 2000);
    // An event without extras has no value here at all, which is not the same as extras that are
    // all at their defaults.
    EXPECT_EQ(intro.option, std::nullopt);

    const InfoPanel& speech = turns.at(3).front().panel;
    // The headline is taken from the catalogue's general and not from the text table, so it is the
    // same in German.
    EXPECT_EQ(speech.headline, content.catalogue.npcGeneral.at(152).name);
    EXPECT_EQ(speech.showTutorPic, 73) << "a later edition shows the portrait of the person";

    const ScenarioEvent& blast = turns.at(5).front();
    EXPECT_EQ(blast.panel.headline, "Engineers");
    EXPECT_EQ(blast.option, InfoExtras{.backgroundShadow = true});
    EXPECT_EQ(blast.bridges, (BridgeBlast{{{6, 4}}, 24}));
    EXPECT_EQ(turns.at(1000).size(), 1);
}

class ContentCheck : public ScenarioTest {
protected:
    [[nodiscard]] Findings findings() const {
        return checkScenarios(content.scenarios, content.catalogue, content.loca);
    }
};

TEST_F(ContentCheck, NamesFilePlaceAndReasonOfEveryFaultOfAMap) {
    // Each passage must occur in the map's text, and its first occurrence is the one replaced. A
    // unit's line begins with id, cell and type: "2   2,1  40" is unit 2 of type 40 on 2,1.
    // Findings that start with `units` point to a line of the file, those with `unitData` to a
    // unit of the built record. The map has columns 0 to 11 and rows 0 to 7, so 12,4 and 8,8 are
    // off it, while 7,7 lies on the last row, on the map but out of play.
    const struct {
        const char* passage;
        const char* replacement;
        const char* finding;
    } cases[] = {
        // The file's form.
        {"\"autoSave\"", "\"autosave\"", "config: unknown key \"autosave\""},
        {"honor=3", "honour=3", "units.2.1: unknown key \"honour\" in \"1   4,4  10"},
        {"2   2,1  40", "2   2,1", "units.2.2: the unit type is missing"},
        {"2   2,1", "1   2,1", "units.2.2: the id 1 is taken"},
        {"= = C = = = B", "= = C = = B", "terrain: row 4 has 11 cells, not 12"},
        {"p p p - .", "p p p ? .", "owners: unknown mark \"?\" at 10,1"},
        {"crossing_newUnit_1", "crossing_9", "events.3.1: no text has the key \"briefing.crossing_9\""},
        {"\"1\": 108", "\"1\": 999", "generals.1: the catalogue has no general 999"},
        {"10,4  25", "12,4  25", "buildings.3: the cell is off the map"},
        // Ids and cells.
        {"2,1  40", "2,1  9999", "unitData.2: there is no unit type 9999"},
        {"general=1", "general=3", "unitData.1: there is no general 3"},
        {"randomX=-1,1", "randomX=-1,4", "unitData.11.randomX: reaches off the map"},
        {"\"KI\": \"passive\"", "\"conquer\": 17", "24.conquer: nation 17 has no state"},
        {"\"24\": [15", "\"15\": [15", "victoryCondition: nation 15 has no state"},
        {"[[8, 4], [6, 4]]", "[[8, 8]]", "targetObjective.2.coords: the cell 8,8 is off the map"},
        // The mission.
        {"[[8, 4], [6, 4]]", "[[7, 5]]", "targetObjective.2: there is no building on 7,5"},
        {"\"id\": [12]", "\"id\": [9]", "targetObjective.3: there is no unit 9"},
        {"\"id\": [12]", "\"id\": [11]", "targetObjective.3: unit 11 is no convoy"},
        {"13 owner", "14 owner", "eventTable.3.2.units.3: there is no unit 14"},
        {"\"owner\": 24, \"id\"", "\"owner\": 2, \"id\"", "victoryCondition.24: the nation has no objective"},
        {"[20, 17", "[16, 17", "victoryCondition.2: the turn limits rise"},
        {"2,1  40", "3,3  40", "unitData.2: type 40 cannot stand on Land at 3,3"},
        {"4,4  10", "6,2  10", "unitData.1: type 10 cannot stand on River at 6,2"},
        {"4,4  10", "8,4  10", "unitData.10: unit 1 stands on 8,4 already"},
        {"randomY=0,1", "randomY=0,2", "unitData.11: the cell 7,7 is out of play"},
        {"25 convoy", "25", "unitData.12: the convoy has no destination"},
        {"[[6, 4]]}", "[[6, 5]]}", "eventTable.5.1: there is no bridge on 6,5"},
        {"\"at\": [8, 4],", "", "eventTable.special.1: waits for nothing"},
    };
    // The untouched map has to be without findings first; otherwise a finding below might not come
    // from its edit.
    EXPECT_THAT(findings(), IsEmpty());
    for (const auto& [passage, replacement, finding] : cases) {
        editMap(passage, replacement);
        // One edit may cause further findings, and the text may go on after the expected part, so
        // this asks only for one that begins this way.
        EXPECT_THAT(findings(), Contains(testing::StartsWith(std::string("scenario/crossing.json: ") + finding)));
    }
}

TEST_F(ContentCheck, CatalogueEntriesMustFitTheirMaps) {
    // Chapter 1 names a nation without turn limits in this map. Chapter 7 is one whose maps get no
    // start states, and the map it names does not exist.
    overwrite(
        contentFolder / "tables/scenarioData.json",
        R"({"1": [{"campaign": "crossing", "choosenNation": [15]}], "7": [{"campaign": "atlantis", "choosenNation": [2]}]})");
    EXPECT_THAT(
        checkScenarios(valueOf(ScenarioLibrary::open(content.folder)), content.catalogue, content.loca),
        ElementsAre(HasSubstr("1.1: nation 15 has no turn limits"), HasSubstr("7: the maps of this chapter get no"),
                    HasSubstr("7.1: there is no map atlantis"), HasSubstr("the map's title")));
}

TEST_F(ContentCheck, TextsNeedEveryLanguageAndTheSamePlaceholders) {
    // The longer delimiter is needed because the texts contain a closing bracket followed by a
    // quote, which would end a plain raw string too early.
    overwrite(contentFolder / "loca/more.json", R"json({
        "crossing": {"en": "a", "de": "a", "es": "a", "fr": "a", "pt": "a"},
        "gap": {"en": "a", "de": "a", "es": "a", "fr": "a"},
        "left": {"en": "(#placeholder1#) left", "de": "übrig", "es": "(#placeholder1#).", "fr": "(#placeholder1#)", "pt": "(#placeholder1#)"},
        "menu_key": {"en": "Menu", "de": "Menü", "es": " ", "fr": "menu_key", "pt": "Menu"}
    })json");
    EXPECT_THAT(
        checkTexts(valueOf(readTextFiles(content.folder))),
        ElementsAre("loca/more.json: crossing: stands in loca/fixture.json too",
                    "loca/more.json: gap: is missing in pt", "loca/more.json: left: has other placeholders in de",
                    HasSubstr("left: has a placeholder in es"), "loca/more.json: menu_key: is empty in es",
                    "loca/more.json: menu_key: is its own key in fr"));
}

TEST_F(ContentCheck, FindsABrokenModelChain) {
    Catalogue broken = content.catalogue;
    // Needs unit type 1 to have a successor in the tables; the test follows the chain from there.
    const ArtId second = *broken.unitSpecs.at(1).replace;
    broken.unitSpecs.at(1).replace = 9999;
    // One wrong link gives two findings: the successor it names does not exist, and the real one
    // is no longer reached from any model.
    EXPECT_THAT(checkCatalogue(broken), ElementsAre("tables/units.json: 1: its next model 9999 is missing",
                                                    HasSubstr(fmt::format("{}: replaces no model", second))));

    // Past the first step the models lie on consecutive ids.
    broken = content.catalogue;
    // Refers into the new copy, so changing `stray` changes the catalogue that is checked.
    UnitSpec& stray = broken.unitSpecs.at(second);
    const ArtId third = *stray.replace;
    // Moves the third model to the id 9999. The link then leads to a model that exists, so the
    // finding is about the gap in the ids and not about a missing model.
    broken.unitSpecs[9999] = broken.unitSpecs.at(third);
    broken.unitSpecs.erase(third);
    stray.replace = 9999;
    EXPECT_THAT(checkCatalogue(broken),
                Contains(fmt::format("tables/units.json: {}: its next model 9999 does not follow on its id", second)));
}

TEST_F(ContentCheck, FindsPicturesFramesAndSoundsThatAreMissingOrEmpty) {
    // The same content is checked against different resource folders in this test; with the game's
    // own there must be nothing to report.
    EXPECT_THAT(sim::checkResources(content, files::resourceFolder()), IsEmpty());
    sim::Content broken = content;
    // Frame 120 lies inside the picture but is blank, while frame 151 below lies beyond the end of
    // its sheet. The two are told apart in the findings.
    broken.catalogue.unitSpecs.at(1).pic["usa"] = 120;
    broken.catalogue.unitSpecs.at(2).sound.attack = "catapult";
    broken.catalogue.npcGeneral.at(3).pic = 151;
    EXPECT_THAT(sim::checkResources(broken, files::resourceFolder()),
                ElementsAre("tables/units.json: 1: frame 120 of assets/units/usa/unit_sprite.png is empty",
                            "tables/units.json: 2: there is no sound \"catapult\"",
                            "tables/generals.json: 3: assets/sprite/general_detail_head.png has no frame 151"));
    // The content folder has tables but no pictures or sounds, so as a resource folder it lacks
    // everything the tables refer to.
    EXPECT_THAT(sim::checkResources(content, content.folder),
                testing::AllOf(Contains(HasSubstr("there is no picture")),
                               Contains(HasSubstr("gun_shot.mp3 is missing or empty"))));

    const TempFolder sounds;
    std::filesystem::create_directories(sounds / "sound");
    // Leaves a file of zero bytes, which must be reported just like a missing one.
    std::ofstream(sounds / "sound/gun_shot.mp3").flush();
    // Three bytes are enough to pass, since the check looks for content and does not decode the
    // sound.
    std::ofstream(sounds / "sound/mp_shot.mp3") << "ID3";
    const Findings findings = sim::checkResources(content, sounds.path());
    EXPECT_THAT(findings, Contains("the sound table: sound/gun_shot.mp3 is missing or empty"));
    EXPECT_THAT(findings, testing::Not(Contains(HasSubstr("mp_shot.mp3 is"))));
}

TEST_F(ContentCheck, TheToolListsMapsAndFailsOnAFault) {
    std::vector<std::string> lines;
    // The tool's output goes line by line into `lines`, which keeps growing over both calls.
    const sim::Invocation call{content, {}, [&lines](std::string_view line) { lines.emplace_back(line); }};
    EXPECT_TRUE(sim::list(call));
    // The sizes are given as in the map's file, where 11 and 7 mean the last column and row, so a
    // row has 12 cells. The last turn, 15, is the first of the player's turn limits.
    EXPECT_THAT(
        lines,
        ElementsAre(
            R"({"map":"crossing","mapSizeX":11,"mapSizeY":7,"lastTurn":15,"nations":[24,2],"units":5,"objectives":1})"));
    editMap("general=1", "general=3");
    // A finding must both be printed and turn the result to false. The listing's line is still in
    // `lines`, so the check below searches and does not compare the whole.
    EXPECT_FALSE(sim::check(call));
    EXPECT_THAT(lines, Contains(HasSubstr("there is no general 3")));
}

}  // namespace
}  // namespace tarkon::test
