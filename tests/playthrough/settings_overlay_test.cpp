/*
 * Drives the settings, the save slots and the debug panel by taps and checks both what the player
 * sees and the profile, audio and saved games behind it. enterBattle opens a small battle screen
 * that the overlays reach through RunningBattle, and openSlots leads from its settings to the
 * slots. Tests that load a battle start with withFixtureMap, which supplies the content for the
 * map "crossing". Some tests stop the server or hold its answers to see what a half-finished
 * change leaves behind.
 */
#include <gmock/gmock.h>

#include "game/app/debug_panels.hpp"
#include "game/app/running_battle.hpp"
#include "game/app/screen.hpp"
#include "game/ui/background.hpp"
#include "rules/state/battle.hpp"
#include "support/playthrough.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr ScreenName<> viewStandIn{"viewStandIn"};
// A fragment of the settings, without outer braces. The hosts lie under .invalid, a domain
// reserved so that it never resolves.
constexpr const char* kAllLinks = R"("links": {"twitter": "https://one.invalid/", "instagram": "https://two.invalid/",
                                               "privacyPolicy": "https://policy.invalid/"})";

/// As much of a battle screen as the overlays know.
class ViewStandIn : public Screen<>, public RunningBattle {
public:
    using Screen::Screen;

    // Hands the overlays the battle: through this interface they read the config, take a snapshot
    // to save and report a changed setting.
    RunningBattle* runningBattle() override { return this; }
    [[nodiscard]] const ScenarioConfig& config() const override { return record.config; }
    // Returned by value, so a snapshot does not follow later edits of `record`.
    [[nodiscard]] ScenarioRecord snapshot() const override { return record; }
    void settingsChanged() override { ++changes; }

    ScenarioRecord record;
    int changes = 0;

private:
    void create() override {
        // Loads the battle the profile points to, so the profile has to name a map before this
        // screen is opened.
        record = app.loadBattle().value();
        // Tells this battle apart from a fresh one; the slot tests look for 12 in what they load.
        record.config.turn = 12;
        UI::createBackground(view());
    }
};

PlayOptions withFixtureMap(PlayOptions options = {}) {
    // Replaces only the extra content; other options, such as the screen size, stay as the caller
    // gave them.
    options.server.extraContent = TARKON_SCENARIO_FIXTURE;
    return options;
}

ViewStandIn& enterBattle(Playthrough& game) {
    define<ViewStandIn>(game.app(), viewStandIn);
    // Both entries have to be set before the open below, whose create() loads the battle from
    // them.
    game.playerData().basic.activeMap = "crossing";
    game.playerData().basic.loadState = LoadState::data;
    game.open(viewStandIn);
    return dynamic_cast<ViewStandIn&>(game.app().screen());
}

void openSlots(Playthrough& game, std::string_view command) {
    // The settings must be opened as in a battle. The command then decides whether the slots are
    // there for saving or for loading.
    game.open(popupSetup, {MenuMode::inGame});
    game.tapText(command);
    game.reach(popupGameSlot);
}

TEST(SettingsOverlay, StepsWrapAroundTakeEffectAtOnceAndOutliveTheLogin) {
    Playthrough game;
    PlayerBasic& basic = game.playerData().basic;
    // Both start at the upper end, so that the next tap on their rows has to wrap around to 0.
    basic.music = kLoudestVolume;
    basic.playerSpeed = kInstantSpeed;
    game.open(popupSetup);
    EXPECT_FALSE(game.sees(game.loca("setupGameQuit_key")));
    EXPECT_FALSE(game.sees("mapGenerator_key"));

    platform::Audio& audio = game.app().audio;
    // From the loudest volume one step wraps to 0, which pauses the channel. The next step is 1,
    // which resumes it at a volume of 0.2.
    game.tap("setupMusic_key");
    EXPECT_TRUE(audio.channel(kMusicChannel).paused);
    EXPECT_TRUE(game.sees(game.loca("setupSound_key_0")));
    game.tap("setupMusic_key");
    EXPECT_FALSE(audio.channel(kMusicChannel).paused);
    EXPECT_DOUBLE_EQ(audio.channel(kMusicChannel).volume, 0.2);

    // The other rows leave the music as something else has left it.
    audio.pause(kMusicChannel);
    audio.setVolume(kMusicChannel, 0.05);
    for (const char* row : {"setupSound_key", "setupPlayerSpeed_key", "setupSpeed_key"}) game.tap(row);
    EXPECT_TRUE(audio.channel(kMusicChannel).paused);
    EXPECT_DOUBLE_EQ(audio.channel(kMusicChannel).volume, 0.05);

    game.tap("close");
    game.advance(700);
    EXPECT_EQ(game.overlayName(), "");
    ASSERT_TRUE(game.logInAgain());
    // Read after the new login, so these are the values the server gave back: music went to 0 and
    // on to 1, and the player speed wrapped to 0.
    EXPECT_THAT((std::array{basic.music, basic.sound, basic.playerSpeed, basic.globalSpeed}), ElementsAre(1, 4, 0, 2));
}

TEST(SettingsOverlay, ANewLanguageComesWithANewLoginOnceTheServerHasIt) {
    Playthrough game(withFixtureMap());
    game.playerData().basic.activeMap = "crossing";
    // Kept to compare with the same map loaded after the change of language.
    const ScenarioRecord english = game.app().loadBattle().value();
    game.open(popupSetup);
    game.tapText("setupChangeLanguage_key");
    // Neither this tap nor the next starts a login: the list is still open for the German one
    // below.
    game.tap("loca.en_EN");
    game.tap("loca.it_IT");

    // Without a server the choice must come to nothing: a notice, one error and the old language
    // in the profile.
    game.server().stop();
    game.tap("loca.de_DE");
    EXPECT_TRUE(game.sees(game.loca("notice_no_answer")));
    EXPECT_EQ(game.playerData().basic.language, Language::english);
    EXPECT_THAT(game.takeErrors(), SizeIs(1));

    game.server().start();
    game.tapText("setupChangeLanguage_key");
    game.tap("loca.de_DE");
    ASSERT_TRUE(game.reach(viewIntro));
    ASSERT_TRUE(game.reach(viewWelcome));
    game.open(popupSetup);
    EXPECT_TRUE(game.sees("Einstellungen"));
    // The map is the same, so a difference shows that the content of the battle was fetched in the
    // new language too.
    EXPECT_NE(game.app().loadBattle().value(), english);
}

TEST(SettingsOverlay, InABattleANewLanguageIsAskedForSinceTheLoginLeavesIt) {
    Playthrough game(withFixtureMap());
    enterBattle(game);
    game.open(popupSetup, {MenuMode::inGame});
    game.tapText("setupChangeLanguage_key");
    game.tap("loca.de_DE");
    EXPECT_TRUE(game.sees(game.loca("confirm_question_language")));
    game.picture("settings_language_in_battle");
    // The first button declines. The wait after it would give a wrongly started login time to
    // leave the battle.
    game.tapText("confirm_button_1");
    game.advance(1000);
    EXPECT_EQ(game.screenName(), "viewStandIn");
    EXPECT_EQ(game.playerData().basic.language, Language::english);
    EXPECT_EQ(game.overlayName(), "popupSetup");

    game.tapText("setupChangeLanguage_key");
    game.tap("loca.fr_FR");
    // This button agrees, and the login then leads through viewIntro to viewWelcome and out of the
    // battle.
    game.tapText("confirm_button_language");
    ASSERT_TRUE(game.reach(viewIntro));
    ASSERT_TRUE(game.reach(viewWelcome));
    EXPECT_EQ(game.playerData().basic.language, Language::french);
}

TEST(SettingsOverlay, AResetKeepsTheProfileUntilTheServerHasAnswered) {
    Playthrough game({.settings = R"("DEBUG": "debug_allMission")"});
    const int firstCoins = game.playerData().basic.coins;
    // An amount unlike that of a new profile, so that it shows whether the reset has taken place.
    game.editProfile([](PlayerData& player) { player.basic.coins = 4711; });
    game.open(popupSetup);
    // Holding the answers stretches the moment between request and reply, in which the old coins
    // must still be there.
    game.holdAnswers(true);
    game.tap("WARNING: Reset Game");
    game.advance(1000);
    EXPECT_EQ(game.playerData().basic.coins, 4711);

    game.holdAnswers(false);
    ASSERT_TRUE(game.reach(viewIntro));
    ASSERT_TRUE(game.reach(viewWelcome));
    EXPECT_EQ(game.playerData().basic.coins, firstCoins);
}

TEST(SettingsOverlay, OnlyThePasswordOfTheSettingsUnlocksTheReviewMode) {
    Playthrough game({.server = {.settings = R"("reviewMode": true)"}});
    game.open(popupSetup);
    game.tap("gameId");
    // Sent before anything has been typed, which must leave the settings open.
    game.tapText("mail.send");
    EXPECT_EQ(game.overlayName(), "popupSetup");

    // In UTF-8 the first letter takes two bytes, so this is 31 characters in 32 bytes. The first
    // 20 bytes typed below are that letter and 18 times x, which avoids cutting a character in
    // half.
    const std::string longest = "ä" + std::string(30, 'x');
    game.app().settings.reviewPassword = longest;
    game.tap("reviewPassword");
    game.type(longest.substr(0, 20));
    game.picture("settings_review");
    game.press("enter");
    EXPECT_EQ(game.overlayName(), "popupSetup");

    game.tap("reviewPassword");
    // Moves the cursor behind the part already typed, so that the rest is appended to it.
    game.press("end");
    // The field has to drop the surplus text, or the entry would not match the password.
    game.type(longest.substr(20) + "too long");
    game.tapText("mail.send");
    ASSERT_TRUE(game.reach(viewIntro));
    ASSERT_TRUE(game.reach(viewWelcome));
    EXPECT_EQ(game.app().settings.DEBUG, DebugLevel::on);
}

TEST(SettingsOverlay, ItsLinksOpenThePagesOfTheSettings) {
    Playthrough game({.settings = kAllLinks});
    game.open(popupSetup);
    game.tapText("menu_setup_policy_key");
    game.tap("assets/social/twitter_rounded.png");
    EXPECT_THAT(game.openedUrls(), ElementsAre("https://policy.invalid/", "https://one.invalid/"));
}

TEST(SettingsOverlay, AVersusBattleCanBeLeftButNotSavedLoadedOrRestarted) {
    Playthrough game(withFixtureMap());
    ViewStandIn& battle = enterBattle(game);
    // Changed while the battle is already on show; the overlay sees it because config() refers to
    // this very record.
    battle.record.config.scenarioTyp = ScenarioTyp::versus;
    battle.record.config.autoSave = false;
    game.open(popupSetup, {MenuMode::inGame});
    // None of the three may open anything, since the next tap still needs the settings on show.
    for (const char* locked : {"setupGameRestart_key", "setupSaveGame_key", "setupLoadGame_key"}) game.tapText(locked);
    game.tap("setupSpeed_key");
    EXPECT_EQ(battle.changes, 1);
    game.picture("settings_versus");

    game.tapText("setupGameQuit_key");
    // The first button keeps the player in the battle, so quitting has to be chosen again before
    // the second one leaves it.
    game.tapText("confirm_button_1");
    game.tapText("setupGameQuit_key");
    game.tapText("confirm_button_2");
    EXPECT_EQ(game.screenName(), "viewWelcome");
}

TEST(SlotOverlay, ASavedBattleComesBackButARestartBeginsAnew) {
    Playthrough game(withFixtureMap());
    enterBattle(game);
    openSlots(game, "setupSaveGame_key");
    // The list stays open after this tap, and the slot for autosaves is still empty at the end.
    // Only slot_3 saves and closes the overlay.
    game.tap("slot_9");
    game.tap("slot_3");
    EXPECT_EQ(game.overlayName(), "");
    EXPECT_TRUE(game.app().savedGames.getSaveGames().value()[kAutosaveSlot].empty);

    game.open(popupSetup, {MenuMode::inGame});
    game.tapText("setupGameRestart_key");
    game.tapText("confirm_button_5");
    EXPECT_EQ(game.screenName(), "viewLoad");
    // The restart must yield the start of the map and not turn 12, which was saved just before.
    EXPECT_TRUE(game.app().loadBattle().value().isStartState());

    game.open(viewWelcome);
    // A different nation, so that the 24 expected below can only come from the loaded game.
    game.playerData().choosenNation = 2;
    game.open(popupSetup);
    game.tapText("setupLoadGame_key");
    // Nothing was saved here, so the tap must load nothing and leave the list open for slot_3.
    game.tap("slot_2");
    game.tap("slot_3");
    EXPECT_EQ(game.screenName(), "viewLoad");
    EXPECT_EQ(game.playerData().choosenNation, 24);
    EXPECT_EQ(game.app().loadBattle().value().config.turn, 12);
}

TEST(SlotOverlay, ASaveThatFailsSaysSoAndLeavesTheSlotAsItWas) {
    Playthrough game(withFixtureMap());
    ViewStandIn& battle = enterBattle(game);
    openSlots(game, "setupSaveGame_key");
    game.tap("slot_1");

    battle.record.config.turn = 13;
    // An invalid art makes the save fail. The turn was raised to 13 first, so that any trace of
    // this attempt in the slot would show.
    battle.record.unitData.begin()->second.artId = -1;
    openSlots(game, "setupSaveGame_key");
    game.tap("slot_1");
    EXPECT_TRUE(game.sees(game.loca("setupSaveFailed_key")));
    EXPECT_THAT(game.takeErrors(), SizeIs(1));
    // The list of saved games and the stored battle are checked apart, since either could have
    // been changed on its own.
    EXPECT_EQ(game.app().savedGames.getSaveGames().value()[1].round, 12);
    EXPECT_EQ(game.app().savedGames.loadGameSlot(1).value().config.turn, 12);
}

TEST(SettingsOverlay, FitsEveryLanguageAndScreen) {
    for (const platform::PixelSize pixels : {kWideScreen, kNarrowScreen}) {
        Playthrough game(withFixtureMap({.pixels = pixels}));
        const ViewStandIn& battle = enterBattle(game);
        // Fills two ordinary slots and the one for autosaves, so that the list is pictured with
        // filled and empty rows.
        for (const int slot : {1, 4, kAutosaveSlot})
            ASSERT_TRUE(game.app().savedGames.saveGameSlot(slot, battle.record));

        for (const Language language : {Language::english, Language::german, Language::french}) {
            game.app().loca.choose(language);
            game.open(popupSetup, {MenuMode::inGame});
            game.picture("settings_battle");
            game.tapText("setupGameQuit_key");
            game.picture("settings_quit");
            game.open(popupSetup);
            game.tapText("setupChangeLanguage_key");
            game.picture("settings_language");
            openSlots(game, "setupLoadGame_key");
            game.picture("slots");
            // On for this one picture only; it is switched off again below so that the next
            // language starts from the ordinary settings.
            game.playerData().gameReviewMode = true;
            game.open(popupSetup);
            game.tap("gameId");
            game.picture("settings_review_panel");
            game.playerData().gameReviewMode = false;
        }
        // Set after the loop above, to keep the debug level out of its pictures. From here on
        // every language is tried, not just three.
        game.app().settings.DEBUG = DebugLevel::allMission;
        game.app().settings.links.twitter = "https://one.invalid/";
        for (const Language language : kLanguages) {
            game.app().loca.choose(language);
            game.open(popupSetup);
            game.picture("settings_debug");
        }
    }
}

TEST(DebugPanel, ListsTheUnitsAndWarnsOfThoseThatAreNowhere) {
    Playthrough game(withFixtureMap());
    ViewStandIn& screen = enterBattle(game);
    // Takes the first unit off the map without killing it, which is the state the panel has to
    // warn of. It must happen before the Battle is built from the record.
    screen.record.unitData.begin()->second.cell.reset();
    const Battle battle(game.app().catalogue, game.app().loca.table(), screen.record, {}, Random(1));
    const Group layer = game.stage.top().newGroup();

    showDebug(screen, layer, battle);
    EXPECT_TRUE(game.seesText("Coords: nil/nil"));
    EXPECT_TRUE(game.sees("=> Map is nil but unit is not dead"));
    game.picture("debug_units");
    // A second call with the same layer closes the panel and has to lift the dimming of the screen
    // as well.
    showDebug(screen, layer, battle);
    EXPECT_FALSE(game.seesText("Coords"));
    EXPECT_EQ(screen.blockContext().alpha(), 0);
}

}  // namespace
}  // namespace tarkon::test
