/*
 * Plays whole battles without a screen, with the bot or an idle player, on the small maps of the
 * fixture folder. It covers the match function, the play command with its printed line, and the
 * check of campaign graphs. Each test gets its own temporary folder, filled with the game's tables
 * and texts and the fixture's maps, from which the content is loaded. Battles are repeatable for a
 * given seed, which lets the tests count wins and compare digests.
 */
#include <gmock/gmock.h>

#include "base/log.hpp"
#include "sim/commands.hpp"
#include "sim/match.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::sim {
namespace {

using testing::HasSubstr;

/// The game's tables with the maps of the fixture folder.
class Play : public testing::Test {
protected:
    // The log's sink is shared by the whole program. Without this, tests that run afterwards would
    // stay silent.
    ~Play() override { log::redirect(console_); }

    // Builds a new record on each call, so a test may change one without touching another battle.
    [[nodiscard]] ScenarioRecord map(std::string_view name) const {
        return content_.scenarios.build(name, content_.catalogue, content_.loca).value();
    }

    [[nodiscard]] Result<MatchReport> match(ScenarioRecord record, const MatchOptions& options) const {
        return playMatch(content_.catalogue, content_.loca, std::move(record), options);
    }

    // Plays seeds 1 to 4 and counts the wins. A match that fails to run is recorded as a test
    // failure and counts as not won; the loop then goes on, since the fatal ASSERT macros cannot
    // be used in a function that returns a value.
    [[nodiscard]] int winsOfFour(std::string_view name, NationId nation, Player player) const {
        int wins = 0;
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            const auto report = match(map(name), {.nation = nation, .seed = seed, .player = player, .reload = true});
            EXPECT_TRUE(report) << name << ": " << report.error();
            wins += report && report->result.won ? 1 : 0;
        }
        return wins;
    }

    /// What the command prints, or why it fails.
    [[nodiscard]] std::string command(std::vector<std::string> arguments) const {
        // Collects the lines without a separator. On failure they are dropped, and the prefix
        // tells an error from regular output.
        std::string printed;
        const auto outcome = play({content_, std::move(arguments), [&printed](auto line) { printed += line; }});
        return outcome ? printed : "failed: " + outcome.error();
    }

    /// The lines that `check` prints, after a file was added to the folder's campaigns.
    [[nodiscard]] std::vector<std::string> checkWith(std::string_view file, std::string_view graph) const {
        // This is the folder the content came from, but the file arrives after loading, so the
        // check has to read it when it runs. Files stay until the test ends: a second call also
        // sees the first one's graph.
        std::filesystem::create_directories(folder_.path() / "campaign");
        EXPECT_TRUE(files::write(folder_.path() / "campaign" / file, graph));
        std::vector<std::string> printed;
        const auto outcome = check({content_, {}, [&printed](auto line) { printed.emplace_back(line); }});
        EXPECT_FALSE(outcome) << "a fault fails the check";
        return printed;
    }

private:
    static Content assemble(const files::Path& folder) {
        using std::filesystem::copy_options;
        // The real tables and texts, so that the battles follow the game's own values.
        for (const char* part : {"tables", "loca"}) {
            std::filesystem::copy(files::resourceFolder() / "content" / part, folder / part, copy_options::recursive);
        }
        // Lays the fixture over the folders just filled. No option allows overwriting, so a
        // fixture file with the name of a copied one throws here.
        std::filesystem::copy(TARKON_SIM_FIXTURE, folder, copy_options::recursive);
        return Content::load(folder).value();
    }

    // The order of these three members matters. The folder must exist before the content is
    // assembled in it, and the log is muted last, so that messages from loading still get through.
    test::TempFolder folder_;
    const Content content_ = assemble(folder_.path());
    // Silences the log during the battles and keeps the former sink for the destructor.
    log::Sink console_ = log::redirect([](log::Level, std::string_view) {});
};

TEST_F(Play, TheBotWinsOnLandAtSeaAndInTheAirWhereDoingNothingLoses) {
    const std::pair<const char*, NationId> missions[] = {
        {"river", 2},    // take two towns beyond a river, and keep a unit alive
        {"river", 24},   // hold one of them
        {"island", 2},   // embark, land and conquer
        {"convoy", 2},   // bring transports through
        {"convoy", 15},  // sink them
        {"raid", 2},     // bomb two works and find a radar station, short of fuel
    };
    for (const auto& [name, nation] : missions) {
        // Two wins out of four leave room for an unlucky seed.
        EXPECT_GE(winsOfFour(name, nation, Player::bot), 2) << name << " as " << nation;
        // Shows that the wins are the bot's doing: a mission that is won by waiting would pass the
        // line above as well.
        EXPECT_EQ(winsOfFour(name, nation, Player::idle), 0) << name << " as " << nation;
    }
}

/// A refactoring leaves these alone. A deliberate change of a rule, the catalogue, the saved form, the opponent or the
/// bot moves them: then take the new ones from the failure.
TEST_F(Play, BattlesGoAsTheyAlwaysHave) {
    const std::pair<const char*, const char*> digests[] = {
        {"river", "23fc665944df4f8b"}, {"island", "4afd0c659c7f1aaa"}, {"convoy", "bef8013dad12d46c"}};
    // With default options, so a change of the default seed or player would move the digests too.
    for (const auto& [name, digest] : digests) EXPECT_EQ(match(map(name), {}).value().digest, digest) << name;
    // Another seed must give another digest; otherwise the comparison above would prove little.
    EXPECT_NE(match(map("river"), {.seed = 2}).value().digest, digests[0].second);
}

TEST_F(Play, PrintsOneLineOrSaysWhatIsWrong) {
    // The expression has to match the entire output, so a second line would fail it. Times and
    // turns vary and are matched by form only, while unitTurns must not be 0, which shows that
    // units had their turns.
    EXPECT_THAT(
        command({"raid", "--player", "idle", "--nation", "15", "--seed", "7", "--reload"}),
        testing::MatchesRegex(R"(\{"outcome":"lost","stars":0,"turn":[0-9]+,"unitTurns":[1-9][0-9]*,)"
                              R"("computerMillis":[0-9.]+,"slowestStepMillis":[0-9.]+,"digest":"[0-9a-f]{16}"\})"));
    // The error must name the map that was asked for.
    EXPECT_THAT(command({"atlantis"}), testing::AllOf(HasSubstr("failed"), HasSubstr("atlantis")));
    EXPECT_THAT(command({"raid", "--nation", "4"}), HasSubstr("failed: Nation 4 cannot be played"));
    for (const char* option : {"--seed", "--player", "--speed"}) {
        // First with a value that does not fit, then with the value left out at the end of the
        // line.
        EXPECT_THAT(command({"raid", option, "x"}), HasSubstr("usage"));
        EXPECT_THAT(command({"raid", option}), HasSubstr("usage"));
    }
}

TEST_F(Play, TheCheckRefusesABrokenGraphAndFindsNodesThatCannotBeReachedOrPlayed) {
    using testing::Contains;
    // Node 2 names node 3 as its predecessor, which does not stand before it.
    EXPECT_THAT(checkWith("broken.json", R"({"config": {"eventName": "broken"}, "node": [
                    {"id": 1, "image": "node_battle", "status": "visible", "rewardModi": "info"},
                    {"id": 2, "image": "node_battle", "oldNode": 3, "rewardModi": "info"}]})"),
                Contains(HasSubstr("campaign/broken.json: node 2: its predecessor must stand earlier")));

    // The river brings 1939.09 and the raid is later; "atlantis" does not exist.
    const std::vector<std::string> faults = checkWith("front.json", R"({"config": {"eventName": "front"}, "node": [
        {"id": 1, "image": "node_battle", "status": "visible", "map": "river", "mapTyp": "campaign", "choosenNation": [2],
         "mapMinimumStars": 1, "reward": {"coins": 900}},
        {"id": 2, "image": "node_battle", "oldNode": 1, "position": "next", "map": "raid", "mapTyp": "campaign",
         "choosenNation": [2], "mapMinimumStars": 1, "year": 1940.08, "reward": {"coins": 900}},
        {"id": 3, "image": "node_battle", "oldNode": 1, "position": "top", "map": "atlantis", "mapTyp": "campaign",
         "choosenNation": [2], "mapMinimumStars": 1, "reward": {"coins": 900}},
        {"id": 4, "image": "node_battle", "x": 500, "y": 40, "rewardModi": "info"},
        {"id": 5, "image": "node_battle", "status": "disabled", "x": 600, "y": 40, "rewardModi": "info"}]})");
    std::vector<std::string> ofTheGraph;  // The maps of the fixture have no titles.
    // Keeps the faults of this graph alone: broken.json still lies in the folder and is reported
    // again.
    std::ranges::copy_if(faults, std::back_inserter(ofTheGraph), [](const std::string& fault) {
        return fault.starts_with("campaign/front.json: ") && fault.find("no text") == std::string::npos;
    });
    // ElementsAre wants exactly these faults in this order. Node 2 asks for 1940.08 while the
    // river before it brings 1939.09. Node 4 has no predecessor and is not visible from the start.
    // Node 5 is in the same position but disabled, so it is not reported.
    EXPECT_THAT(ofTheGraph, testing::ElementsAre("campaign/front.json: node 2: no map before it brings its year",
                                                 R"(campaign/front.json: node 3: no map "atlantis")",
                                                 "campaign/front.json: node 4: it can never be reached"));
}

TEST_F(Play, GivesUpOnARoundOrABattleThatNeverEnds) {
    ScenarioRecord guided = map("island");
    // In a tutorial an idle player never gets past the first round. The match has to return an
    // error here instead of running on forever.
    guided.config.tutorial = true;
    EXPECT_EQ(match(guided, {.player = Player::idle}).error(), "the round of turn 1 never ends");

    ScenarioRecord endless = map("island");
    // An idle player does not get to a million gold, so with this objective the last turn passes
    // without a decision.
    endless.targetObjective[1] = {.typ = ObjectiveTyp::collect_ressource, .amounts = {{Currency::gold, 1'000'000}}};
    EXPECT_EQ(match(endless, {.player = Player::idle}).error(), "the battle goes on past its last turn");
}

}  // namespace
}  // namespace tarkon::sim
