/*
 * Checks AudioSystem against the real SDL_mixer state, with SDL's dummy driver in place of a sound
 * card. The fixture selects the driver, empties the log and fills a small bank; the tests then
 * compare what the system reports with what the mixer says. Many tests run with the device closed,
 * because volume, counts and the current music must hold without one. The mixer and the log are
 * global to the process, so the tests depend on each AudioSystem closing its device when it goes
 * out of scope.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/log.h"

namespace pz {
namespace {

// Each test chooses its own sound driver; "dummy" is a device that opens but makes no noise.
class AudioSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set again before each test, since one test below switches to a driver that does not exist.
    // The last argument makes it overwrite the old value.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    log().clearLines();
    // At 44100 samples a second this lasts 0.05 s and the next sound 1 s, long enough to still be
    // playing when a test looks.
    bank_.add(Sound("beep", std::vector<std::int16_t>(2205, 3000)));
    bank_.add(Sound("hum", std::vector<std::int16_t>(44100, 2000)));
  }
  SoundBank bank_;
};

// The mixer level is the clamped volume times 128: 0.5 gives 64, while -0.3 is clamped to 0 and
// 4.0 to 1, which gives 128.
struct VolumeCase {
  float set;
  float expected;
  int mixerLevel;
};

class AudioVolume : public AudioSystemTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioVolume, ReachesTheMixerWithOrWithoutADevice) {
  const VolumeCase& c = GetParam();
  // The closed case comes first, and a new system is made for each pass, so the second pass starts
  // from its own state.
  for (bool withDevice : {false, true}) {
    AudioSystem audio(bank_);
    if (withDevice) {
      ASSERT_TRUE(audio.open());
    }
    audio.setVolume(c.set);
    EXPECT_FLOAT_EQ(audio.volume(), c.expected);
    // An argument of -1 asks the mixer for its level without changing it.
    EXPECT_EQ(Mix_MasterVolume(-1), c.mixerLevel) << "device open: " << withDevice;
    EXPECT_EQ(Mix_VolumeMusic(-1), c.mixerLevel) << "device open: " << withDevice;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, AudioVolume,
                         testing::Values(VolumeCase{0.0f, 0.0f, 0}, VolumeCase{1.0f, 1.0f, 128},
                                         VolumeCase{0.5f, 0.5f, 64}, VolumeCase{-0.3f, 0.0f, 0},
                                         VolumeCase{4.0f, 1.0f, 128}));

TEST_F(AudioSystemTest, MuteThenRestore) {
  AudioSystem audio(bank_);
  ASSERT_TRUE(audio.open());
  // Music is already playing here, so the test covers a change of volume on a running track and
  // not just the level used at its start.
  audio.playMusic("hum");
  audio.setVolume(0.0f);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  audio.setVolume(1.0f);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

TEST_F(AudioSystemTest, VolumeChosenWhileClosedHoldsAfterOpening) {
  AudioSystem audio(bank_);
  // Set before open(), which must not put the mixer back to full volume: 0.25 of 128 is 32.
  audio.setVolume(0.25f);
  ASSERT_TRUE(audio.open());
  EXPECT_EQ(Mix_MasterVolume(-1), 32);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
}

TEST_F(AudioSystemTest, MusicLevelScalesWithTheMasterVolume) {
  AudioSystem audio(bank_);
  ASSERT_TRUE(audio.open());
  audio.setVolume(0.5f);
  audio.playMusic("hum", true, 0.5f);
  // Both factors count for the music: 0.5 master times 0.5 own level times 128 is 32.
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  EXPECT_EQ(Mix_MasterVolume(-1), 64) << "the music's own level leaves sounds alone";
}

TEST_F(AudioSystemTest, PlaysSilentlyWithoutADevice) {
  AudioSystem audio(bank_);
  ASSERT_FALSE(audio.isOpen());
  audio.playSound(*bank_.get("beep"));
  EXPECT_TRUE(audio.playSound("beep", 0.5f));
  audio.playMusic(*bank_.get("hum"));
  // Both ways of playing a sound count, by object and by name, and the music does not.
  EXPECT_EQ(audio.soundsPlayed(), 2);
  EXPECT_EQ(audio.lastSound(), "beep");
  EXPECT_EQ(audio.music(), bank_.get("hum"));
  // Nothing opened a device behind our back (and SDL_mixer must not be asked about
  // channels while closed: it reads freed channel memory).
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_TRUE(log().lines().empty()) << "playing silently is not worth a warning each time";
}

// The failed open() writes the single warning; the volume change and the plays after it must add
// no further line, which the last check confirms.
TEST_F(AudioSystemTest, DeviceThatWillNotOpenWarnsOnceAndPlaysOn) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioSystem audio(bank_);
  EXPECT_FALSE(audio.open());
  EXPECT_FALSE(audio.isOpen());
  EXPECT_EQ(log().lines().size(), 1u);
  EXPECT_EQ(log().countContaining("audio: no sound device"), 1);

  audio.setVolume(0.0f);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  audio.playSound("beep");
  audio.playSound("beep");
  audio.playMusic("hum");
  EXPECT_EQ(audio.soundsPlayed(), 2);
  EXPECT_EQ(log().lines().size(), 1u);
}

TEST_F(AudioSystemTest, UnknownNameIsReportedAndNotCounted) {
  AudioSystem audio(bank_);
  EXPECT_FALSE(audio.playSound("missing"));
  EXPECT_FALSE(audio.playMusic("missing"));
  EXPECT_EQ(audio.soundsPlayed(), 0);
  EXPECT_EQ(audio.music(), nullptr);
  // One line comes from the sound call and one from the music call, so both use the same wording.
  EXPECT_EQ(log().countEqual("audio: no sound named 'missing'"), 2);
}

TEST_F(AudioSystemTest, OpenDeviceReallyPlays) {
  AudioSystem audio(bank_);
  ASSERT_TRUE(audio.open());
  audio.playSound("beep");
  // Mix_Playing(-1) gives the number of busy channels.
  EXPECT_GE(Mix_Playing(-1), 1);
  audio.playMusic("hum");
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio.stopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(audio.music(), nullptr);
  EXPECT_EQ(audio.soundsPlayed(), 1);
}

// The system must remember the request, as no device exists when playMusic() is called.
TEST_F(AudioSystemTest, MusicAskedForWhileClosedStartsOnOpen) {
  AudioSystem audio(bank_);
  audio.playMusic("hum");
  ASSERT_TRUE(audio.open());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(AudioSystemTest, ReopeningPlaysAgain) {
  AudioSystem audio(bank_);
  ASSERT_TRUE(audio.open());
  audio.playSound("beep");
  audio.close();
  EXPECT_FALSE(audio.isOpen());
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device is really closed";
  ASSERT_TRUE(audio.open());
  audio.playSound("beep");
  EXPECT_GE(Mix_Playing(-1), 1);
  // The count runs on across close() and open(); it is not reset with the device.
  EXPECT_EQ(audio.soundsPlayed(), 2);
}

TEST_F(AudioSystemTest, DestructionClosesTheDevice) {
  {
    // The inner scope ends the system's life before the mixer is queried.
    AudioSystem audio(bank_);
    ASSERT_TRUE(audio.open());
  }
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

struct SourceCase {
  const char* label;
  AudioSourceData source;
  bool accepted;
  int soundsPlayed;
  const char* music;  // "" when the source must not touch the music track
};

// Runs one source per case through play(), which picks the sound or the music path from the
// source's settings.
class AudioSource : public AudioSystemTest, public testing::WithParamInterface<SourceCase> {};

TEST_P(AudioSource, PlaysAsItsSettingsSay) {
  const SourceCase& c = GetParam();
  AudioSystem audio(bank_);
  ASSERT_TRUE(audio.open());
  EXPECT_EQ(audio.play(c.source), c.accepted);
  EXPECT_EQ(audio.soundsPlayed(), c.soundsPlayed);
  if (*c.music) {
    ASSERT_NE(audio.music(), nullptr);
    EXPECT_EQ(audio.music()->name(), c.music);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
  } else {
    EXPECT_EQ(audio.music(), nullptr);
  }
}

// A looping source becomes the music and leaves the sound count at 0, while a one-shot counts as a
// sound and leaves the music null. An unknown name is refused on either path.
INSTANTIATE_TEST_SUITE_P(
    Sources, AudioSource,
    testing::Values(SourceCase{"OneShot", {"beep", 1.0f, false, true}, true, 1, ""},
                    SourceCase{"Looping", {"hum", 0.4f, true, true}, true, 0, "hum"},
                    SourceCase{"Unknown", {"nothing", 1.0f, false, false}, false, 0, ""},
                    SourceCase{"UnknownLooping", {"nothing", 1.0f, true, false}, false, 0, ""}),
    [](const auto& p) { return std::string(p.param.label); });

// No bank is passed and no device is opened, so this shows that the default bank knows these
// names. The count is 3 because music is not a sound.
TEST_F(AudioSystemTest, DefaultBankIsTheSynthesisedOne) {
  AudioSystem audio;
  for (const char* name : {"click", "success", "fail"}) EXPECT_TRUE(audio.playSound(name)) << name;
  EXPECT_TRUE(audio.playMusic("music"));
  EXPECT_EQ(audio.soundsPlayed(), 3);
}

}  // namespace
}  // namespace pz
