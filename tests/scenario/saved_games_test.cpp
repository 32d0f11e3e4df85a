/*
 * Checks that a battle's record survives being written to the documents folder and read back, and
 * that bad names, failed writes and damaged files are refused or set aside. The tests save and
 * load through `SavedGames`, which deals in slots and maps, and use `Documents` or the folder
 * itself to plant files and look at the stored bytes. The last one kills a writing process over
 * and over and expects a whole save in the slot after each kill.
 */
#include <csignal>
#include <map>

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/cipher.hpp"
#include "base/random.hpp"
#include "fixture.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

class SavedGamesTest : public ScenarioTest {
protected:
    [[nodiscard]] std::string stored(const char* name) const { return valueOf(files::read(documentsFolder / name)); }

    /// The map some turns on, with everything that only a running battle writes.
    [[nodiscard]] ScenarioRecord underWay() const {
        // Starts from the built map and fills in the fields that a fresh one leaves at their
        // defaults, because a field lost in writing would go unnoticed if it held its default.
        ScenarioRecord record = crossing();
        record.config.turn = 7;
        // Does not fit into 32 bits, so a narrower number on the way to the file or back would
        // show.
        record.config.match_id = 5'000'000'000;
        record.config.blockBuild = {51};
        record.config.revealed = {30, 31};
        // The map's rows are 12 cells long, so index 50 is the cell 2,4: 4 * 12 + 2.
        record.config.buildingData[50].hp = 0;
        record.eventTable.turns.at(1).front().taken = true;
        record.eventTable.special.front().taken = true;
        record.eventTable.turns[7].push_back(
            {.option = InfoExtras{.picture = PanelPicture{.frame = 108, .pictureSheet = true}},
             .turn = 7,
             .unitsDestroy = {2}});
        record.targetObjective[0] = {.owner = 24, .status = MissionStatus::ok};
        record.targetObjective[2].allUnits = 1;
        record.targetObjective[3].unitsByNation = {{24, 3}};
        record.targetObjective.push_back(
            {.typ = ObjectiveTyp::conquer_nation, .nation = {{2}}, .allBuildings = {{2, 1}}});
        record.targetObjective.push_back({.typ = ObjectiveTyp::collect_ressource, .amounts = {{Currency::gold, 0}}});
        record.nations.at(2).colour = {0.2, 0.2, 0.2, 1.1, 1};
        record.nations.at(2).holdings.land = 20;
        record.nations.at(2).lastBuild = {{.turn = 6, .artId = 1, .stock = {1, 2, 3}}};
        record.generalSpecs.begin()->second.oldHp = 14;
        // A dead unit keeps its entry but stands nowhere, so an absent cell has to survive the
        // round trip as well.
        record.unitData.at(1).cell.reset();
        record.unitData.at(1).status.state = UnitState::dead;
        return record;
    }
};

TEST_F(SavedGamesTest, AStartStateComesBackAsItWasBuilt) {
    ASSERT_TRUE(games.writeStartState("crossing", content.loca, kUsualContentWidth));
    EXPECT_EQ(games.load("crossing", "data"), crossing());
    // Undoes the two layers by hand, Base64 outside and the cipher inside, to look at the JSON
    // that was really stored.
    EXPECT_THAT(valueOf(cipher::decrypt(valueOf(cipher::fromBase64(stored("crossing_data.json"))), kPassphrase)),
                HasSubstr(R"("naval":[30])"));
    // The same file under another passphrase must give a failure, not a garbled record.
    EXPECT_FALSE(Documents(documentsFolder.path(), "another").loadSavedData<ScenarioRecord>("crossing_data"));
}

TEST_F(SavedGamesTest, TheMapsOfThePreparedChaptersGetTheirStartStatesThoughOneFails) {
    struct Case {
        std::vector<std::pair<int, const char*>> entries;  // chapter and map, in the file's order
        bool written;
        std::size_t failures;
    };
    // `atlantis` has no map file, so it is the entry that fails. In the first case it stands
    // before `crossing`, which must be written all the same. In the second `crossing` belongs to
    // chapter 7, whose maps get no start state, so nothing is written. In the third one map stands
    // in two chapters, which is no failure.
    const Case cases[] = {
        {{{1, "atlantis"}, {1, "crossing"}}, true, 1},
        {{{7, "crossing"}, {100, "atlantis"}}, false, 1},
        {{{550, "crossing"}, {0, "crossing"}}, true, 0},
    };
    for (const Case& each : cases) {
        // Grouped by chapter because a JSON object should hold each key once; inside a chapter the
        // vector keeps the order of the entries, which the first case depends on.
        std::map<std::string, std::vector<std::string>> chapters;
        for (const auto& [chapter, map] : each.entries) {
            chapters[std::to_string(chapter)].push_back(
                fmt::format(R"({{"campaign": "{}", "choosenNation": [2]}})", map));
        }
        std::vector<std::string> members;
        for (const auto& [chapter, entries] : chapters) {
            members.push_back(fmt::format(R"("{}": [{}])", chapter, fmt::join(entries, ", ")));
        }
        // Doubled braces are literal ones in a format string, so `{{{}}}` gives the joined members
        // inside one pair of braces.
        overwrite(contentFolder / ScenarioLibrary::kCatalogueFile, fmt::format("{{{}}}", fmt::join(members, ", ")));
        // Removes what an earlier case wrote; otherwise the file's existence would say nothing
        // about this one.
        std::filesystem::remove(documentsFolder / "crossing_data.json");
        // The fixture's own library was opened before the catalogue file was replaced, so the new
        // entries need a library opened now.
        const ScenarioLibrary scenarios = valueOf(ScenarioLibrary::open(contentFolder.path()));
        const SavedGames prepared{documents, scenarios, content.catalogue};
        console.clear();

        EXPECT_EQ(prepared.writeStartStates(content.loca, kUsualContentWidth).size(), each.failures);
        EXPECT_EQ(console.size(), each.failures);
        EXPECT_EQ(std::filesystem::exists(documentsFolder / "crossing_data.json"), each.written);
    }
}

TEST_F(SavedGamesTest, ASaveKeepsTheWholeBattleAndChangesOnlyItsOwnEntry) {
    // There is no list yet, so this call also creates the file that the next line reads.
    const SlotList fresh = valueOf(games.getSaveGames());
    EXPECT_THAT(stored("savedGames.json"),
                StartsWith(R"([{"date":"","empty":true,"nation":1,"round":"","slot":1,"title":"empty"},)"));

    ScenarioRecord battle = underWay();
    for (const int slot : {3, kAutosaveSlot, kVersusSlot}) {
        ASSERT_EQ(errorOf(games.saveGameSlot(slot, battle, 1'000'000'000)), "no error");
        // The expected flag is set after saving, so each round hands in the flag of the round
        // before. That the loaded record still has the right one shows that it comes from the
        // slot, not from the caller.
        battle.config.saveGame = slot != kAutosaveSlot;
        EXPECT_EQ(games.load(std::to_string(slot), "save"), battle);
    }

    const SlotList list = valueOf(games.getSaveGames());
    // The time 1'000'000'000 is 01:46:40 on 9 September 2001 in UTC. The date is written in local
    // time, which is still the 8th further west, so both days are accepted and the clock time is
    // left open.
    EXPECT_THAT(list[3].date, MatchesRegex("0[89]/09/2001 - [0-9]{2}:[0-9]{2}"));
    // The entry names no timestamp, so the comparison also expects slot 3 to have the default one,
    // unlike the versus slot below.
    EXPECT_EQ(list[3], (SaveSlotEntry{"crossing", 3, list[3].date, 7, 24, false}));
    EXPECT_EQ(list[kVersusSlot].timestamp, 1'000'000'000);
    EXPECT_EQ(list[4], fresh[4]);
}

TEST_F(SavedGamesTest, SavesInTheBackgroundAreWholeBeforeTheSlotsAreReadOrWrittenAgain) {
    const ScenarioRecord battle = underWay();
    std::future<Result<>> first = games.saveGameSlotInBackground(4, battle, 1'000'000'000);
    std::future<Result<>> second = games.saveGameSlotInBackground(5, battle, 1'000'000'000);
    // Neither future has been waited for here, so the reading itself must wait until both saves
    // are done. The futures are checked for errors only afterwards.
    const SlotList list = valueOf(games.getSaveGames());
    EXPECT_FALSE(list[4].empty);
    EXPECT_FALSE(list[5].empty);
    EXPECT_EQ(valueOf(games.loadGameSlot(5)).config.turn, 7);
    EXPECT_EQ(errorOf(first.get()), "no error");
    EXPECT_EQ(errorOf(second.get()), "no error");

    // A directory in the place of the file makes the write fail, and the error has to come back
    // through the future.
    std::filesystem::create_directory(documentsFolder / "2_save.json");
    EXPECT_THAT(errorOf(games.saveGameSlotInBackground(2, battle).get()), StartsWith("File error: "));
    EXPECT_TRUE(valueOf(games.getSaveGames())[2].empty);
}

TEST_F(SavedGamesTest, CollectionsMayBeArraysOrObjectsAndNumbersTexts) {
    // Mixes the accepted forms: lists as arrays or as objects with number keys, numbers as texts,
    // null for a gap. The positions differ in base. An array of cells starts at index 0, while
    // nations, turns, units and the keys of an object count from 1.
    const auto record = valueOf(json::parse<ScenarioRecord>(R"({
        "config": {"scenarioYear": "1939.09", "mapSizeX": 1, "mapSizeY": "1", "terrainData": [1, null, "5", 6, 7, 8],
                   "nationData": {"4": 2}, "buildingData": [0, {"id": "3"}, 9]},
        "2": {"alliance": "axis"}, "victoryCondition": [null, [6, 5, 4, 3, 2, 1]], "bonusObjective": {},
        "targetObjective": {"1": {"typ": "status"}, "3": {"typ": "destroy_unit", "nation": true}},
        "eventTable": [[{"eventTyp": "intro", "showTutorPic": true}]], "generalSpecs": [],
        "unitData": [null, {"artId": "1", "owner": 2, "status": []}]})"));
    // A size of 1 by 1 means two cells each way, so four are kept: the null becomes 4, the text
    // "5" a number, and the surplus 7 and 8 are dropped.
    EXPECT_THAT(record.config.terrainData, ElementsAre(1, 4, 5, 6));
    // Key "4" is the fourth cell, index 3, and the cells without a key become 0.
    EXPECT_THAT(record.config.nationData, ElementsAre(0, 0, 0, 2));
    // A bare number in place of an object is taken as the building's id.
    EXPECT_EQ(record.config.buildingData[2].id, 9);
    EXPECT_EQ(record.victoryCondition.at(2).front(), 6);
    EXPECT_EQ(record.targetObjective.size(), 2);
    EXPECT_EQ(record.eventTable.turns.at(1).size(), 1);
    // The entry gives no id of its own; it gets 2 from its place after the null.
    EXPECT_EQ(record.unitData.at(2).unitId, 2);
}

TEST_F(SavedGamesTest, NamesFromOutsideReachOnlyKnownMapsAndSlots) {
    ScenarioRecord record = crossing();
    // These files exist and hold a good record, so the refusals below come from the names and not
    // from missing files. "11" lies past the last slot, "03" is not the spelling of slot 3, and
    // "crossing_save" joins a map to the ending that belongs to slots.
    for (const char* name : {"atlantis_data", "crossing_backup", "11_save", "03_save", "crossing_save"}) {
        ASSERT_TRUE(documents.saveGame(record, name));
    }
    const std::pair<const char*, const char*> cases[] = {{"atlantis", "data"}, {"crossing", "backup"},
                                                         {"11", "save"},       {"03", "save"},
                                                         {"crossing", "save"}, {"../crossing", "data"}};
    for (const auto& [activeMap, loadState] : cases) EXPECT_FALSE(games.load(activeMap, loadState)) << activeMap;
    EXPECT_FALSE(games.saveGameSlot(0, record));
    EXPECT_FALSE(documents.saveGame(record, "../outside"));

    // `Documents` checks the file's name but not the record, so this one can be written; the map
    // name inside it is refused on loading.
    record.config.mapName = "../../etc";
    ASSERT_TRUE(documents.saveGame(record, "1_save"));
    EXPECT_EQ(errorOf(games.loadGameSlot(1)), "File error: 1_save.json: config.mapName: no such map");
}

TEST_F(SavedGamesTest, AFailedSaveIsReportedAndNotListed) {
    std::filesystem::create_directory(documentsFolder / "2_save.json");
    EXPECT_THAT(errorOf(games.saveGameSlot(2, crossing())), StartsWith("File error: "));
    EXPECT_THAT(console, ElementsAre(StartsWith("File error: ")));
    EXPECT_TRUE(valueOf(games.getSaveGames())[2].empty);

    ScenarioRecord unloadable = underWay();
    // Row and column 40 are far outside the map, so the record is refused before the slot's file
    // is touched.
    unloadable.unitData.at(2).cell = {40, 40};
    ASSERT_TRUE(games.saveGameSlot(1, crossing()));
    EXPECT_THAT(errorOf(games.saveGameSlot(1, unloadable)), HasSubstr("unitData.2: the cell 40,40 is off the map"));
    // Turn 1 is that of the earlier save; the refused record was on turn 7.
    EXPECT_EQ(valueOf(games.loadGameSlot(1)).config.turn, 1);
}

TEST_F(SavedGamesTest, ADamagedSlotListIsSetAside) {
    // Cut off in the middle of an entry, so it cannot be parsed. The save must still succeed with
    // a fresh list, and the damaged bytes must be kept unchanged beside it.
    overwrite(documentsFolder / "savedGames.json", "[{\"slot\":");
    ASSERT_TRUE(games.saveGameSlot(5, crossing()));
    EXPECT_EQ(stored("savedGames.json.damaged"), "[{\"slot\":");
    EXPECT_EQ(valueOf(games.getSaveGames())[5].title, "crossing");
}

TEST_F(SavedGamesTest, PlainFilesStayReadable) {
    EXPECT_TRUE(documents.getInfoData().empty());
    ASSERT_TRUE(documents.setInfoData({"spain_0"}));
    // The set is stored as an object whose members are the names, each with the value 1.
    EXPECT_EQ(stored("infoData.json"), R"({"spain_0":1})");
    EXPECT_THAT(documents.getInfoData(), ElementsAre("spain_0"));

    ASSERT_TRUE(documents.saveGame(std::vector{1}, "mapScenario", {.indent = true, .crypto = false}));
    EXPECT_EQ(stored("mapScenario.json"), "[\n  1\n]");
    EXPECT_EQ(documents.loadSavedData<std::vector<int>>("mapScenario", {.crypto = false}), std::vector{1});

    documents.writeLog("first");
    documents.writeLog("last");
    // Each call replaces the log, so the first text is gone.
    EXPECT_EQ(stored("errorLog.txt"), "last");
}

/// Saves turn after turn in a child process, kills that at a random moment, and returns how many saves it had begun.
int saveUntilKilled(const SavedGames& games, ScenarioRecord battle, Random& random) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe");
    // The child works on its own copy of `battle`, so the turns it counts up are unknown to the
    // parent except through the marks in the pipe.
    const pid_t writer = ::fork();
    if (writer < 0) throw std::runtime_error("no process");
    if (writer == 0) {
        // The mark goes out before the save starts, so no save can begin uncounted. A kill between
        // the two counts a save that never began, which looks to the caller like one that kept the
        // old file. When a save fails the loop ends and the child exits with 1.
        do {
            ++battle.config.turn;
        } while (::write(pipe[1], "+", 1) == 1 && games.saveGameSlot(1, battle));
        ::_exit(1);
    }
    ::close(pipe[1]);
    char mark = 0;
    // Blocks until the first mark, so the kill never comes before the child has got to its first
    // save.
    int begun = static_cast<int>(::read(pipe[0], &mark, 1));
    ::usleep(static_cast<useconds_t>(random.between(0, 8000)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    // A child that ended by itself was not ended by a signal, and it does so only when a mark or a
    // save failed. The marks it sent stay readable after its death. The parent has closed its own
    // writing end, so the loop below meets the end of the pipe instead of waiting forever.
    EXPECT_TRUE(WIFSIGNALED(status)) << "a save failed";
    while (::read(pipe[0], &mark, 1) == 1) ++begun;
    ::close(pipe[0]);
    return begun;
}

TEST_F(SavedGamesTest, AKilledWriterLeavesTheOldOrTheNewSave) {
    ASSERT_TRUE(games.saveGameSlot(1, underWay()));
    // Read back instead of reusing `underWay()`, so that fields which saving sets itself are
    // already in the record compared below.
    ScenarioRecord battle = valueOf(games.loadGameSlot(1));
    Random random(1);
    int keptOld = 0;
    for (int kill = 0; kill < 200; ++kill) {
        // With turn 7 and three marks the saves begun were those of turns 8, 9 and 10. Each had to
        // finish before the next began, so the file holds turn 9 or 10 and nothing older.
        const int newTurn = battle.config.turn + saveUntilKilled(games, battle, random);
        const ScenarioRecord loaded = valueOf(games.loadGameSlot(1));
        ASSERT_THAT(loaded.config.turn, testing::AnyOf(newTurn - 1, newTurn));
        keptOld += loaded.config.turn == newTurn - 1 ? 1 : 0;
        // Takes over the turn that survived, so the comparison covers the rest of the record and
        // the next round counts from what is on disk.
        battle.config.turn = loaded.config.turn;
        ASSERT_EQ(loaded, battle);
        ASSERT_FALSE(valueOf(games.getSaveGames())[1].empty);
    }
    RecordProperty("killsThatKeptTheOldSave", keptOld);

    // The next save sweeps away what the cut-off ones left.
    ASSERT_TRUE(games.saveGameSlot(1, battle));
    // A kill can leave a temporary file behind; the save above must have removed all of them.
    for (const auto& entry : std::filesystem::directory_iterator(documentsFolder.path())) {
        EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
    }
}

}  // namespace
}  // namespace tarkon::test
