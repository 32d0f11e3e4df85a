/*
 * Runs Audio on SDL drivers chosen through SDL_AUDIODRIVER: dummy by default, an absent one for a
 * machine without sound, and disk, which writes the mix to a file whose samples are read back. The
 * fixture sets the driver before a test builds its Audio, gathers error lines from the log, and
 * resets driver and log sink at the end. The last two tests load the sounds in the resource folder
 * and check their lengths.
 */
#include "platform/audio/audio.hpp"

#include <cmath>
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "base/log.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;

constexpr const char* kMusic = "sound/tarkon_intro.mp3";
constexpr const char* kRifle = "sound/gun_shot.mp3";

class AudioTest : public ::testing::Test {
protected:
    AudioTest() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~AudioTest() override {
        // The sink installed below holds `this`, so the earlier one goes back before the members
        // it writes to are destroyed.
        log::redirect(console_);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// Writes "level.wav": 10 ms in which every sample is 1000.
    void writeLevelSound() {
        using namespace std::string_literals;
        std::string wave =
            "RIFF\x08\x07\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0data\xe4\x06\0\0"s;
        // Low byte first, 0x03e8 is 1000. The header above states the length of the data, so
        // another number of samples needs another header.
        for (int sample = 0; sample < 882; ++sample) wave += "\xe8\x03";
        ASSERT_TRUE(files::write(folder / "level.wav", wave));
    }

    /// Whether the recording device comes to put out this sample value from now on.
    bool comesToSound(std::int16_t level) {
        const auto recording = [&] { return files::read(folder / "output").value(); };
        // Sound mixed before the latest change may still be on its way to the file, so output
        // counts once the file has grown by more than 16,384 bytes. This also keeps `size() - 2`
        // below from wrapping round.
        const std::size_t settled = recording().size() + 16'384;
        for (int tries = 0; tries < 2000; ++tries) {
            const std::string bytes = recording();
            if (bytes.size() > settled && std::memcmp(&bytes[bytes.size() - 2], &level, 2) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    test::TempFolder folder;
    std::vector<std::string> errors;

private:
    // Stands after `errors`, which therefore exists before the sink can write to it.
    log::Sink console_ = log::redirect([this](log::Level level, std::string_view line) {
        if (level == log::Level::error) errors.emplace_back(line);
    });
};

TEST_F(AudioTest, KeepsItsBooksOnAMachineWithoutSound) {
    ::setenv("SDL_AUDIODRIVER", "absent", 1);
    Audio audio(Audio::Output::device);
    ASSERT_FALSE(audio.hasDevice());

    audio.play(kMusic, {.channel = 1, .loop = true, .stream = true, .paused = true});
    audio.setVolume(2, 1.5);
    audio.setMaxVolume(2, 0.3);
    audio.play(kRifle, {.channel = 2});
    audio.stop(2);

    // The volume noted is the one in force at the call: channel 2 asks for 1.5 and is held to its
    // maximum of 0.3.
    EXPECT_THAT(audio.played(), ElementsAre(FieldsAre(kMusic, 1, 1.0), FieldsAre(kRifle, 2, 0.3)));
    EXPECT_THAT(audio.channel(1), FieldsAre(kMusic, true, 1.0, 1.0));
    // Stopping clears the sound's name but keeps the channel's volume and maximum.
    EXPECT_THAT(audio.channel(2), FieldsAre("", false, 1.5, 0.3));
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(AudioTest, LogsWhatItCannotPlayAndPlaysOn) {
    writeLevelSound();
    std::filesystem::create_directory(folder / "resources");
    std::filesystem::copy(folder / "level.wav", folder / "resources/good.wav");
    ASSERT_TRUE(files::write(folder / "resources/damaged.mp3", "not a sound at all"));
    Audio audio(Audio::Output::device, folder / "resources");
    audio.play("good.wav", {});

    // The last two names lead to a sound file that exists, but outside the folder given to Audio.
    for (const std::string& name : {std::string("missing.mp3"), std::string("damaged.mp3"), std::string("../level.wav"),
                                    (folder / "level.wav").string()}) {
        audio.play(name, {});
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr(name)));
    }
    audio.play("good.wav", {.channel = Audio::kChannels + 1});
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(audio.played().size(), 1U);
    EXPECT_EQ(audio.channel(1).sound, "good.wav");
}

TEST_F(AudioTest, TheDeviceFollowsVolumesLoopsAndPauses) {
    writeLevelSound();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (folder / "output").c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "2", 1);
    // SDL reads these variables when it opens its audio, so they are set before Audio is built.
    Audio audio(Audio::Output::device, folder.path());
    audio.setMasterVolume(0.5);

    audio.play("level.wav", {.channel = 1, .loop = true, .stream = true, .paused = true});
    EXPECT_TRUE(comesToSound(0));
    audio.resume(1);
    // A sample of 1000 at a master volume of 0.5 gives 500; the maximum of 0.5 set next halves
    // that to 250.
    EXPECT_TRUE(comesToSound(500));
    audio.setMaxVolume(1, 0.5);
    EXPECT_TRUE(comesToSound(250));

    audio.setVolume(2, 1.0 / 512);
    audio.play("level.wav", {.channel = 2, .loop = true});
    // Plain arithmetic would add 1000 / 512 * 0.5, less than 1, to the 250 of channel 1. The
    // expected 3 shows that a tiny volume is raised, not rounded to silence.
    EXPECT_TRUE(comesToSound(253)) << "a very quiet effect is still heard";
    audio.setVolume(2, 1);
    audio.pause(1);
    EXPECT_TRUE(comesToSound(2000));

    audio.play("level.wav", {.channel = 2});
    EXPECT_TRUE(comesToSound(0)) << "a new sound replaces the loop and runs out";
    audio.play("level.wav", {.channel = 3, .loop = true, .stream = true});
    EXPECT_TRUE(comesToSound(500)) << "the stream moves on from a paused channel";
    audio.stop(3);
    EXPECT_TRUE(comesToSound(0));
}

TEST_F(AudioTest, EveryEffectLoads) {
    Audio audio(Audio::Output::device);
    const files::Path resources = files::resourceFolder();
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "sound")) {
        const std::string name = entry.path().lexically_relative(resources);
        // The music lasts over a minute and would break the limit of 3000 ms below.
        if (entry.is_directory() || name == kMusic) continue;
        const auto length = audio.load(name);
        ASSERT_TRUE(length) << name << ": " << length.error();
        EXPECT_TRUE(*length > 40 && *length < 3000) << name << " lasts " << *length << " ms";
        ++count;
    }
    // Keeps the test from passing on an empty or half-filled folder.
    EXPECT_GE(count, 57);
}

TEST_F(AudioTest, TheMusicDecodesToWholeBarsSoThatItLoopsWithoutAGap) {
    // Four beats at 90 a minute, about 2666.67 ms.
    constexpr Millis kBar = 4 * 60'000.0 / 90;
    Audio audio(Audio::Output::device);
    const Millis length = audio.load(kMusic).value();
    EXPECT_GT(length, 60'000);
    // std::remainder measures to the nearest whole bar, so a length slightly short gives a small
    // negative number, where fmod would give nearly a full bar.
    EXPECT_NEAR(std::remainder(length, kBar), 0, 0.01);

    audio.play(kMusic, {.loop = true, .stream = true});
    EXPECT_THAT(errors, ElementsAre());
}

}  // namespace
}  // namespace tarkon::platform
