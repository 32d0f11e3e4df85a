/*
 * Checks the services around the game: settings, stored credentials, sound and rewarded ads.
 * Settings are loaded from the shipped file with a player's file laid over it. Sounds and ads run
 * on clocks that the tests advance themselves, so delays and retries can be checked to the
 * millisecond without waiting. The ad tests replace the network with a scripted one and send its
 * events by hand.
 */
#include <gmock/gmock.h>

#include "base/cipher.hpp"
#include "game/ads/ad_helper.hpp"
#include "game/app/credential_store.hpp"
#include "game/app/settings.hpp"
#include "game/app/sound.hpp"
#include "support/game_catalogue.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Writes the given text as the player's file and loads it over the shipped settings. The result is
// passed on unopened, so callers can check either the value or the error.
Result<Settings> settingsWith(std::string_view own) {
    const TempFolder documents;
    EXPECT_TRUE(files::write(documents / "settings.json", own));
    return loadSettings(files::resourceFolder() / "settings.json", documents / "settings.json", {});
}

TEST(Settings, TheShippedOnesNeedNoNetworkAndUnlockNothing) {
    const Settings shipped = settingsWith("{}").value();
    // Joining the three texts lets one check show that all of them are empty.
    EXPECT_THAT(shipped.deployment().address + shipped.probeHost + shipped.reviewPassword, IsEmpty());
    EXPECT_FALSE(shipped.debugging());
    EXPECT_EQ(shipped.DEVICE, Device::pc);
    EXPECT_EQ(shipped.FONTSIZE, 7);
}

TEST(Settings, ThePlayersFileOverridesKeyByKey) {
    const Settings settings = settingsWith(R"({"DEBUG": "debug_all", "TESTSERVER": true, "DEVICE": "tablet",
        "test": {"address": "https://test.invalid"}, "ads": {"appID": {"android": "7"}}})")
                                  .value();
    EXPECT_EQ(settings.DEBUG, DebugLevel::all);
    EXPECT_EQ(settings.deployment().address, "https://test.invalid");
    // The player's file does not name a font size; it is 8 instead of the shipped 7 because the
    // device is now a tablet.
    EXPECT_EQ(settings.FONTSIZE, 8);
    // Objects are merged entry by entry: setting the android entry leaves the shipped ios one in
    // place.
    EXPECT_TRUE(settings.ads.appID.contains("ios"));
    EXPECT_EQ(settings.passphrase, settingsWith("{}")->passphrase);
}

TEST(Settings, ABadOneIsNamed) {
    for (const auto& [own, named] :
         {std::pair(R"({"DEBUG": "loud"})", "DEBUG"), std::pair(R"({"probePort": 70000})", "probePort"),
          std::pair(R"({"production": {"address": "http://plain.invalid"}})", "production"),
          std::pair(R"({"links": {"tweeter": ""}})", "tweeter")}) {
        EXPECT_THAT(settingsWith(own).error(), HasSubstr(named));
    }
    // An error about malformed JSON could easily quote the text around the fault, and with it the
    // password.
    EXPECT_THAT(settingsWith(R"({"reviewPassword": "secret" x)").error(), Not(HasSubstr("secret")));
}

TEST(Settings, TheDeviceClassFollowsTheMachine) {
    EXPECT_EQ(deviceOf({.platform = "android", .diagonalInches = 5.2}), Device::phone);
    EXPECT_EQ(deviceOf({.platform = "android", .diagonalInches = 5.3}), Device::tablet);
    EXPECT_EQ(deviceOf({.platform = "ios", .model = "iPhone"}), Device::phone);
    EXPECT_EQ(deviceOf({.platform = "win32"}), Device::pc);
}

TEST(CredentialStore, KeepsItsFormAndIsForThePlayersEyesOnly) {
    const TempFolder documents;
    ASSERT_TRUE(CredentialStore(documents.path(), "salt").save({"erika", "1234"}));
    const std::string text = R"({"password":{"value":"1234"},"username":{"value":"erika"}})";
    // The file holds a checksum of salt and text, followed directly by the text, so the order of
    // the keys and the spacing matter.
    EXPECT_EQ(files::read(documents / "multiplayerScore.txt"), cipher::md5("salt" + text) + text);
    using std::filesystem::perms;
    EXPECT_EQ(status(documents / "multiplayerScore.txt").permissions(), perms::owner_read | perms::owner_write);
}

class SoundTest : public testing::Test {
protected:
    // A sound is only scheduled by the call, even with no delay; draining the clock makes it play,
    // and the last entry played is then the one asked for.
    double volumeOf(std::string_view art, bool ofOtherSide = false) {
        sound.playSound(art, 0, ofOtherSide);
        clock.drain();
        return audio.played().back().volume;
    }

    platform::Audio audio{platform::Audio::Output::none};
    Scheduler clock;
    PlayerSettings settings;
    Sound sound{audio, clock, settings};
};

TEST_F(SoundTest, EveryEffectHasItsFilesAndEveryUnitItsEffects) {
    for (const SoundEffect& effect : soundTable()) {
        // Effects with several voices have numbered files, and the highest number is looked up:
        // three voices need a file ending in 3, none a file without a number.
        const std::string last = effect.voices > 0 ? std::to_string(effect.voices) : "";
        EXPECT_TRUE(exists(files::resourceFolder() / fmt::format("sound/{}{}.mp3", effect.file, last))) << effect.name;
    }
    for (const auto& [id, spec] : gameCatalogue().unitSpecs) {
        for (const std::string& name : {spec.sound.attack, spec.sound.move, spec.sound.voice}) {
            // A unit may leave an effect empty, but a name has to occur exactly once in the table,
            // so unknown and duplicate names both fail.
            EXPECT_TRUE(name.empty() || std::ranges::count(soundTable(), name, &SoundEffect::name) == 1) << id << name;
        }
    }
}

TEST_F(SoundTest, AnEffectFollowsTheVolumeAndSpeedSettings) {
    EXPECT_DOUBLE_EQ(volumeOf("click"), 0.3);
    EXPECT_DOUBLE_EQ(volumeOf("torpedo_shot", true), 0.9);
    settings.globalSpeed = 2;
    EXPECT_DOUBLE_EQ(volumeOf("torpedo_shot", true), 0);
    EXPECT_DOUBLE_EQ(volumeOf("tank_voice"), 0.12);

    settings.sound = 0;
    sound.playSound("click");
    clock.drain();
    // With the volume at 0 the effect is not started at all, rather than played silently.
    EXPECT_THAT(audio.channel(kEffectChannel).sound, IsEmpty());
}

/// Notes what it is asked for; the test plays its events.
struct ScriptedNetwork : AdNetwork {
    explicit ScriptedNetwork(platform::Stage& shown) : stage(shown) {}

    void init(Listener heard, const std::string&, bool) override { listener = std::move(heard); }
    void load(std::string_view, const std::string& id, bool) override {
        unitID = id;
        loads.push_back(stage.now());
        // The failure arrives from the stage's timer, after load has returned, so the helper is
        // never called back in the middle of its own request.
        if (failing) stage.top().after(0, [this] { listener({AdPhase::failed}); });
    }
    [[nodiscard]] bool isLoaded(std::string_view) const override { return true; }
    void show(std::string_view) override {}

    platform::Stage& stage;
    Listener listener;
    std::string unitID;
    std::vector<Millis> loads;
    bool failing = false;
};

class AdHelperTest : public testing::Test {
protected:
    // Starting here hands the network its listener, which the tests call directly.
    AdHelperTest() { adHelper.startVelmoInit({}); }

    platform::Stage stage;
    Settings settings{.ads = {.rewardedVideoID = {{"android", "unit-1"}}}};
    // The helper takes ownership below; this pointer only lets the tests reach the network and is
    // valid as long as the helper lives.
    ScriptedNetwork* network = new ScriptedNetwork(stage);
    AdHelper adHelper{stage, settings, "android", std::unique_ptr<AdNetwork>(network)};
    int activations = 0;
    OfferButton button{stage.top().newGroup(), [this] { ++activations; }};
};

TEST_F(AdHelperTest, FailedLoadsBackOff) {
    network->failing = true;
    network->listener({AdPhase::init});
    stage.advance(200'000);
    // The waits double from 1 to 32 seconds and then stay at 60: 63,000 + 60,000 = 123,000, then
    // 183,000. The next would come at 243,000, after the test has ended.
    EXPECT_THAT(network->loads, ElementsAre(0, 1000, 3000, 7000, 15'000, 31'000, 63'000, 123'000, 183'000));
    EXPECT_EQ(network->unitID, "unit-1");
}

TEST_F(AdHelperTest, ThePollActivatesOnceAndAButtonThatHasGoneIsLeftAlone) {
    adHelper.checkAdvertisment(button);
    network->listener({AdPhase::loaded, "banner"});
    // A loaded banner is not a rewarded video, so polling goes on without activating the button.
    stage.advance(2500);
    EXPECT_EQ(activations, 0);
    network->listener({AdPhase::loaded});
    // Long enough for further polls, which must not activate the button again.
    stage.advance(10'000);
    EXPECT_EQ(activations, 1);

    adHelper.initButton(button);
    // The helper still knows the button when its object goes; the events that follow must not
    // activate it.
    button.object.remove();
    network->listener({AdPhase::loaded});
    adHelper.showRewardedVideo();
    network->listener({AdPhase::reward});
    EXPECT_EQ(activations, 1);
}

}  // namespace
}  // namespace tarkon::test
