// This program does not link SDL_mixer: the game's own way of loading it when a device opens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_library.h"
#include "engine/log/log.h"

namespace pz::test {
namespace {

// First in the file: the mixer, once loaded, stays for the life of the process.
TEST(MixerLoading, AMachineWithoutASoundDeviceNeverLoadsTheMixerAndKeepsItsState) {
  // ALSA with an empty configuration has no device at all, on any machine.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
  // The check on the last logged line further down must read what this test caused, so older lines
  // go first.
  log().clearLines();
  SoundBank bank;
  bank.add(Sound("hum", std::vector<std::int16_t>(44100, 2000)));
  {
    AudioSystem audio(bank);
    audio.setVolume(0.25f);
    // With no device open, playMusic still succeeds and remembers the track, which the checks on
    // music() rely on.
    ASSERT_TRUE(audio.playMusic("hum"));
    audio.openInBackground();
    // The opener runs in the background, so isOpen and loadedMixer have a settled answer only
    // after this wait.
    audio.waitForOpener();
    EXPECT_FALSE(audio.isOpen());
    EXPECT_EQ(loadedMixer(), nullptr) << "no device, so none of the mixer's libraries";
    EXPECT_FALSE(audio.open()) << "asked again on the main thread";
    EXPECT_EQ(loadedMixer(), nullptr);
    ASSERT_FALSE(log().lines().empty());
    EXPECT_NE(log().lines().back().find("no sound device"), std::string::npos) << log().lines().back();
    ASSERT_NE(audio.music(), nullptr) << "the music asked for while silent is still the track";
    EXPECT_EQ(audio.music()->name(), "hum");
    EXPECT_FLOAT_EQ(audio.volume(), 0.25f);
    // A sound requested in silence is still accepted and counted, so callers need not ask whether
    // a device is open.
    EXPECT_TRUE(audio.playSound("hum"));
    EXPECT_EQ(audio.soundsPlayed(), 1);
  }
  // The next test opens a device, so the empty configuration must not outlive this one. SDL is
  // shut down only after the block above has destroyed the AudioSystem.
  unsetenv("ALSA_CONFIG_PATH");
  SDL_Quit();
}

TEST(MixerLoading, TheDeviceOpensWithAMixerLoadedOnlyThenAndKeepsTheVolumeSetBefore) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  log().clearLines();
  SoundBank bank;
  bank.add(Sound("beep", std::vector<std::int16_t>(2205, 3000)));
  bank.add(Sound("hum", std::vector<std::int16_t>(44100, 2000)));
  {
    AudioSystem audio(bank);
    // Holds only while every earlier test in the process has left the mixer unloaded, hence the
    // order of the two tests.
    ASSERT_EQ(loadedMixer(), nullptr) << "nothing has asked for sound yet";
    audio.setVolume(0.5f);
    ASSERT_TRUE(audio.playMusic("hum"));
    audio.openInBackground();
    audio.waitForOpener();
    ASSERT_TRUE(audio.isOpen()) << (log().lines().empty() ? "" : log().lines().back());
    const MixerLibrary* mixer = loadedMixer();
    ASSERT_NE(mixer, nullptr);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    EXPECT_NE(mixer->querySpec(&frequency, &format, &channels), 0);
    // Passing -1 reads the level without changing it. SDL_mixer's full volume is 128, so 0.5 gives
    // 64.
    EXPECT_EQ(mixer->masterVolume(-1), 64) << "the level set while silent";
    EXPECT_NE(bank.get("beep")->chunk(), nullptr) << "a sound the loaded mixer can play";
  }
  // The AudioSystem is gone here but the library stays loaded, so the pointer is still usable;
  // querySpec returns 0 when no device is open.
  EXPECT_EQ(loadedMixer()->querySpec(nullptr, nullptr, nullptr), 0) << "closed with the system";
  SDL_Quit();
}

}  // namespace
}  // namespace pz::test
