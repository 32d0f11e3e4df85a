/*
 * Takes the game from the intro to the screen that follows it: the main menu, the connect,
 * maintenance or update screen, or a notice that keeps a blocked account on the intro. Tests
 * change the server's settings, its database or the files in the documents folder, then log in
 * again or restart and look at where the game ends up. A Playthrough gets past the intro by itself
 * unless stayOnIntro is set, which tests use when something has to be seen or changed before the
 * login is through. The start states of the prepared maps are checked along the way, since they
 * depend on the login's language.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/cipher.hpp"
#include "support/playthrough.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::MatchesRegex;

/// The intro's fixed waits: the logo, and the pauses after the login and after the profile.
constexpr Millis kIntroTime = 2500;

// The window opened a minute ago, so the argument alone decides whether it is still open: 600
// leaves ten minutes, -1 ended it a second ago. The result is a piece of JSON without outer
// braces, to be placed among the server's settings.
std::string maintenanceFor(std::int64_t seconds) {
    const std::int64_t now = std::time(nullptr);
    return fmt::format(R"("maintenanceFrom": {}, "maintenanceTo": {})", now - 60, now + seconds);
}

/// Every map of the prepared chapters has the start state that a build would give now, and no other map has one.
void expectFreshStartStates(Playthrough& game) {
    const App& app = game.app();
    const std::vector<std::string> prepared = app.scenarios.preparedMaps();
    // A superset, so that further maps can be prepared without a change here.
    EXPECT_THAT(prepared, IsSupersetOf({"spain_1", "polen_9", "revolution_1", "versusEvent_4"}));
    for (const std::string& map : app.scenarios.maps()) {
        if (!contains(prepared, map)) {
            EXPECT_FALSE(std::filesystem::exists(game.documents() / (map + "_data.json"))) << map;
            continue;
        }
        const auto stored = app.savedGames.loadStartState(map);
        // This ends only the helper, not the calling test, which goes on after the failure.
        ASSERT_TRUE(stored) << map;
        // The expected state is built with the current language table and stage width, so a state
        // left over from another language fails here.
        EXPECT_EQ(*stored, app.scenarios.build(map, app.catalogue, app.loca.table(), game.stage.width()).value())
            << map;
    }
}

TEST(Login, EveryLoginWritesTheStartStatesInItsLanguageAndAMapStartsFromThem) {
    Playthrough game;
    expectFreshStartStates(game);
    // Kept to prove below that the German login really wrote something else.
    const ScenarioRecord english = game.app().savedGames.loadStartState("spain_1").value();

    game.editProfile([](PlayerData& player) { player.basic.language = Language::german; });
    ASSERT_TRUE(game.logInAgain());
    expectFreshStartStates(game);
    EXPECT_NE(game.app().savedGames.loadStartState("spain_1").value(), english);

    // What the file holds is what the battle gets.
    ScenarioRecord stored = english;
    // The changed year marks the file: getting it back from loadBattle shows that the state was
    // read and not built anew.
    stored.config.scenarioYear = 1936.02;
    ASSERT_TRUE(game.app().documents.saveGame(stored, "spain_1_data"));
    game.playerData().basic.activeMap = "spain_1";
    game.playerData().basic.loadState = LoadState::data;
    EXPECT_EQ(game.app().loadBattle().value(), stored);
}

TEST(Login, AGateScreenComesAfterTheStartStatesAreWritten) {
    for (const std::string& gate : {maintenanceFor(600), std::string(R"("gameVersion": "9.0.0")")}) {
        Playthrough game({.server = {.settings = gate}, .stayOnIntro = true});
        // The states are checked as soon as the screen changes, so they must have been written
        // before the gate opens and not behind it.
        ASSERT_TRUE(game.advanceUntil([&] { return game.screenName() != "viewIntro"; }, kIntroTime + 500));
        EXPECT_THAT(game.screenName(), testing::AnyOf("viewMaintanance", "viewVersion"));
        expectFreshStartStates(game);
    }
}

TEST(Login, TheFirstStartMakesAnAccountOnTheGamesOwnServerAndTheSecondFindsIt) {
    Playthrough game({.localServer = true});
    const std::string userID = game.app().session.USERID;
    const Credentials account = game.app().credentials.get().value();
    EXPECT_THAT(account.username, MatchesRegex("([0-9a-f]{4}-){5}0{16}"));
    EXPECT_THAT(account.password, MatchesRegex("[0-9a-f]{32}"));
    // A password that is only the hash of the name could be worked out by anyone who knows the
    // name.
    EXPECT_NE(account.password, cipher::md5(account.username));
    EXPECT_TRUE(std::filesystem::exists(game.documents() / "savedGames.json"));
    EXPECT_EQ(game.playerData().userGeneral.size(), 1U);
    EXPECT_FALSE(game.app().audio.channel(kMusicChannel).paused);

    // A change made in the last moment of a run still reaches the server.
    game.playerData().basic.music = 1;
    // The restart follows without a wait for the server, so finding music at 1 afterwards shows
    // that the update was not lost with the run.
    game.app().skyHelper.updateUser();
    game.restart();
    const Millis started = game.stage.now();
    ASSERT_TRUE(game.reach(viewWelcome));
    // Counted from after the restart, the second login may add at most 200 ms to the intro's own
    // 2500.
    EXPECT_LE(game.stage.now() - started, kIntroTime + 200);
    // The same id means that the stored credentials were used and no second account was made.
    EXPECT_EQ(game.app().session.USERID, userID);
    EXPECT_EQ(game.playerData().basic.music, 1);
}

TEST(Login, TheIntroShowsItsProgress) {
    for (const platform::PixelSize pixels : {kWideScreen, kNarrowScreen}) {
        Playthrough game({.pixels = pixels, .stayOnIntro = true});
        game.advance(100);
        game.picture("intro_logo");
        ASSERT_TRUE(game.waitFor("Login user succsess ..."));
        ASSERT_TRUE(game.waitFor("Start game ..."));
        // The cover shrinks as the login proceeds and is gone by the time the last message shows.
        EXPECT_EQ(game.stage.scenes().current()->view().find("progressCover").width(), 0);
        game.picture("intro");
        ASSERT_TRUE(game.reach(viewWelcome));
        EXPECT_THAT(game.server().sql("SELECT times_opened FROM account"), ElementsAre("1"));
    }
}

TEST(Login, AMissingProfileAndAnUnknownAccountAreMadeAnew) {
    Playthrough game;
    const std::string first = game.app().session.USERID;
    // Only the profile goes. The account still matches the stored credentials, so the id must stay
    // the same.
    game.server().sql("DELETE FROM user_data");
    ASSERT_TRUE(game.logInAgain());
    EXPECT_EQ(game.app().session.USERID, first);

    // With its name changed, the account can no longer be found by the stored credentials, so a
    // new one with another id takes its place.
    game.server().sql("UPDATE account SET username = 'somebody else'");
    ASSERT_TRUE(game.logInAgain());
    EXPECT_NE(game.app().session.USERID, first);
}

TEST(Login, AWrongPasswordEndsOnTheConnectScreen) {
    Playthrough game;
    // The name is still taken but the password no longer fits, so in contrast to an unknown
    // account no new one can be made.
    game.server().sql("UPDATE device SET password_hash = 'another'");
    game.restart();
    ASSERT_TRUE(game.waitFor("Error: can't create user (Error 600)"));
    EXPECT_TRUE(game.reach(viewConnect));
}

TEST(Login, ADamagedCredentialStoreIsSetAsideAndReported) {
    Playthrough game;
    const std::string first = game.app().session.USERID;
    const files::Path store = game.documents() / "multiplayerScore.txt";
    // One added space is enough for the store to count as damaged. The edited text is kept to
    // compare it with the file set aside.
    const std::string edited = files::read(store).value() + ' ';
    ASSERT_TRUE(files::write(store, edited));

    game.restart();
    ASSERT_TRUE(game.waitFor("File error."));
    game.tap("Ok");
    ASSERT_TRUE(game.reach(viewWelcome));
    // With the old credentials set aside, the login had to make a new account.
    EXPECT_NE(game.app().session.USERID, first);
    EXPECT_EQ(files::read(game.documents() / "multiplayerScore.txt.damaged"), edited);
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("is damaged")));
}

TEST(Login, AServerWithAnotherCertificateGetsNoPassword) {
    TestServer impostor;
    // Staying on the intro leaves time to point the game at the other server before its login.
    Playthrough game({.stayOnIntro = true});
    Deployment& deployment = game.app().settings.production;
    deployment.address = impostor.url();
    // The other server's own key is used along with its address, so that neither is what stops the
    // login and the certificate alone makes the difference.
    deployment.accessKey = impostor.accessKey();
    ASSERT_TRUE(game.app().backend.locateServer());
    EXPECT_TRUE(game.reach(viewConnect));
    // The login must stop before any account is made on the other server.
    EXPECT_THAT(impostor.sql("SELECT count(*) FROM account"), ElementsAre("0"));
}

TEST(Login, ANewProfileKeepsTheDevicesLanguageAndALaterOneRules) {
    Playthrough game({.system = {.locale = "fr_FR", .language = "fr", .country = "FR"}});
    EXPECT_EQ(game.app().loca.language(), Language::french);
    game.restart();
    ASSERT_TRUE(game.reach(viewWelcome));
    EXPECT_EQ(game.app().loca.language(), Language::french);

    // The stored profile now disagrees with the French device, and the profile must win. Its debug
    // and advertisement choices must reach the settings too.
    game.editProfile([](PlayerData& player) {
        player.basic.language = Language::portuguese;
        player.basic.debug = true;
        player.basic.advertisement = false;
    });
    ASSERT_TRUE(game.logInAgain());
    EXPECT_EQ(game.app().loca.language(), Language::portuguese);
    EXPECT_EQ(game.app().settings.DEBUG, DebugLevel::on);
    EXPECT_FALSE(game.app().settings.ADVERTISEMENT);
}

TEST(Login, ABlockedAccountGetsANoticeAndGoesNoFurther) {
    for (const platform::PixelSize pixels : {kWideScreen, kNarrowScreen}) {
        Playthrough game({.pixels = pixels, .settings = R"("links": {"supportMail": "help@tarkon.invalid"})"});
        game.server().sql("UPDATE user_data SET user_blocked = 1");
        // Removed so that its absence at the end proves that a blocked login stops before the
        // start states are written.
        std::filesystem::remove(game.documents() / "spain_1_data.json");
        game.restart();
        // Four times the intro's fixed waits, so a login that went on would have left the intro by
        // now.
        game.advance(10'000);
        EXPECT_EQ(game.screenName(), "viewIntro");
        // The notice shows only the first eight characters of the id.
        EXPECT_TRUE(game.seesText("help@tarkon.invalid\nGame ID: " + game.app().session.USERID.substr(0, 8)));
        EXPECT_TRUE(game.playerData().userGeneral.empty());
        EXPECT_FALSE(std::filesystem::exists(game.documents() / "spain_1_data.json"));
        game.picture("blocked");
    }
}

TEST(Login, OnlyANewerServerCallsForAnUpdate) {
    for (const auto& [version, screen] : {std::pair("1.2.7.2", viewWelcome), std::pair("1.1.9.9", viewWelcome),
                                          std::pair("1.2.8", viewVersion), std::pair("1.10.0.0", viewVersion)}) {
        Playthrough game({.server = {.settings = fmt::format(R"("gameVersion": "{}")", version)}, .stayOnIntro = true});
        game.advance(kIntroTime + 500);
        EXPECT_EQ(game.screenName(), screen.name) << version;
    }
}

TEST(Gates, TheUpdateScreenLeadsToThePlatformsStore) {
    Playthrough game({.settings = R"("links": {"androidStore": "https://store.invalid/tarkon"})",
                      .system = {.platform = "android"}});
    ASSERT_TRUE(game.open(viewVersion));
    game.picture("update_store");
    game.tap("assets/buttons/android_batch.png");
    EXPECT_THAT(game.openedUrls(), ElementsAre("https://store.invalid/tarkon"));
}

TEST(Gates, MaintenanceCountsDownToZeroAndStays) {
    Playthrough game({.server = {.settings = maintenanceFor(600)}, .stayOnIntro = true});
    ASSERT_TRUE(game.reach(viewMaintanance));
    // From ten minutes down to nine takes 60 seconds; the limit of 70 leaves some room.
    ASSERT_TRUE(game.waitFor("00:09:00", 70'000));
    // 600 seconds are more than the nine minutes left, so a countdown that did not stop would pass
    // zero.
    game.advance(600'000);
    EXPECT_TRUE(game.sees("00:00:00"));
}

TEST(Gates, AMaintenanceWindowThatHasEndedIsNoObstacle) {
    // Without stayOnIntro the game runs through the login while it is being constructed.
    const Playthrough game({.server = {.settings = maintenanceFor(-1)}});
    EXPECT_EQ(game.screenName(), "viewWelcome");
}

TEST(Gates, AServerThatIsAwayLeadsToTheConnectScreenUntilThePlayerReconnects) {
    Playthrough game;
    game.server().stop();
    EXPECT_TRUE(game.advanceUntil([&] { return game.screenName() == "viewConnect"; }, CONNECTION_DELAY));
    EXPECT_FALSE(game.app().session.connectionStatus);
    game.tapText("info_text_reconnect");
    // With the server still away, the attempt must end on the connect screen again.
    game.advance(100);
    EXPECT_EQ(game.screenName(), "viewConnect");

    game.restart();
    ASSERT_TRUE(game.reach(viewConnect));
    game.server().start();
    // The server is back, but even two connection delays must not leave the screen; only the
    // player's tap does.
    game.advance(2 * CONNECTION_DELAY);
    EXPECT_EQ(game.screenName(), "viewConnect");
    game.tapText("info_text_reconnect");
    EXPECT_TRUE(game.reach(viewWelcome));
}

TEST(Gates, ReconnectingStartsTheGamesOwnServerAgain) {
    Playthrough game({.localServer = true});
    const std::string userID = game.app().session.USERID;
    // Linux lists the child processes of a thread here, each followed by a space; the process id
    // names the main thread. The pattern below demands exactly one child, which is the game's own
    // server, so the kill cannot hit another process.
    const std::string children = files::read(fmt::format("/proc/self/task/{}/children", ::getpid())).value();
    ASSERT_THAT(children, MatchesRegex("[0-9]+ "));
    ::kill(std::stoi(children), SIGKILL);
    // waitid returns once the killed server has ended. WNOWAIT leaves its exit status in place, so
    // the game can still collect it as the parent.
    siginfo_t ended{};
    ::waitid(P_PID, std::stoi(children), &ended, WEXITED | WNOWAIT);
    ASSERT_TRUE(game.reach(viewConnect));
    game.tapText("info_text_reconnect");
    ASSERT_TRUE(game.reach(viewWelcome));
    // The account must outlive the kill, so the new server works on the same data.
    EXPECT_EQ(game.app().session.USERID, userID);
}

TEST(Gates, TheReloadScreenPausesBeforeTheMainMenu) {
    Playthrough game;
    ASSERT_TRUE(game.open(viewReload));
    game.advance(1900);
    EXPECT_EQ(game.screenName(), "viewReload");
    // 1900 ms and these 100 make up the pause of two seconds.
    game.advance(100);
    EXPECT_EQ(game.screenName(), "viewWelcome");
}

TEST(Gates, FitEveryLanguageAndScreen) {
    for (const platform::PixelSize pixels : {kWideScreen, kNarrowScreen}) {
        Playthrough game({.pixels = pixels});
        for (const Language language : kLanguages) {
            // Chosen before the screens open, so that they are built with texts in this language.
            game.app().loca.choose(language);
            game.open(viewConnect);
            game.picture("connect");
            // 3725 seconds are 3600 + 120 + 5, hence 01:02:05. The end is given on the game's own
            // clock, which the countdown follows.
            game.open(viewMaintanance, {.maintanance_to = game.app().now() + 3725});
            EXPECT_TRUE(game.sees("01:02:05"));
            game.picture("maintenance");
            game.open(viewVersion);
            game.picture("update");
        }
    }
}

TEST(StartUp, ADebugRunOnATestServerWarnsOfBoth) {
    Playthrough game({.settings = R"("DEBUG": true, "TESTSERVER": "TEST")"});
    EXPECT_TRUE(game.seesText("on the BETATEST SERVER"));
    // Tapping the first warning brings up the second.
    game.tap("tooltip");
    EXPECT_TRUE(game.seesText("in DEBUG-MODE"));
    EXPECT_TRUE(game.sees("BETATEST UPDATE ENVIRONMENT"));
    game.advance(3000);
    EXPECT_TRUE(game.seesText("FPS: "));
    // 00.0 would mean that the label still waits for its first measurement after three seconds.
    EXPECT_FALSE(game.sees("FPS: 00.0"));
    game.screenshot("debug_start");  // The warning lies over the menu's texts.
}

}  // namespace
}  // namespace tarkon::test
