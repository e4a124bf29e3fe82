/*
 * Checks Sound in two roles: as a WAV file written to disk, and as the source of SDL_mixer
 * objects. The file tests need no device and read the result back with SDL itself. The mixer tests
 * use the dummy driver, and those that expect a chunk must open an AudioSystem first, because the
 * chunk is made for the open device's format.
 */
#include "engine/audio/sound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/log/log.h"

namespace pz {
namespace {

// Includes both ends of the 16-bit range, so a lost sign or a scaled sample shows up.
const std::vector<std::int16_t> kRamp = {0, 1000, -1000, 32767, -32768, 7};

TEST(SoundWav, ReadsBackThroughSdlUnchanged) {
  const Sound s("ramp", kRamp);
  const auto path = std::filesystem::temp_directory_path() / "pz_sound_test_ramp.wav";
  ASSERT_TRUE(s.writeWav(path.string()));

  SDL_AudioSpec format;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  ASSERT_NE(SDL_LoadWAV(path.string().c_str(), &format, &buf, &len), nullptr) << SDL_GetError();
  EXPECT_EQ(format.freq, Sound::kSampleRate);
  EXPECT_EQ(format.format, AUDIO_S16LSB);
  EXPECT_EQ(format.channels, 1);
  ASSERT_EQ(len, kRamp.size() * 2);
  // Joins each sample low byte first: 1000 is stored as E8 03, and 0xE8 | 0x03 << 8 gives 1000
  // again. The cast restores the sign, so 0xFC18 becomes -1000.
  for (std::size_t i = 0; i < kRamp.size(); ++i)
    EXPECT_EQ(std::int16_t(buf[2 * i] | buf[2 * i + 1] << 8), kRamp[i]) << "sample " << i;
  SDL_FreeWAV(buf);
  std::filesystem::remove(path);
}

TEST(SoundWav, UnwritablePathFailsAndSaysSo) {
  const Sound s("ramp", kRamp);
  // Lines left by earlier tests would spoil the count below.
  log().clearLines();
  EXPECT_FALSE(s.writeWav("/nonexistent-dir/ramp.wav"));
  EXPECT_EQ(log().countContaining("cannot write sound 'ramp'"), 1);
}

class SoundMixer : public testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SoundMixer, NoMixerObjectsWithoutAnOpenDevice) {
  const Sound s("ramp", kRamp);
  EXPECT_EQ(s.chunk(), nullptr);
  EXPECT_EQ(s.music(), nullptr);
}

TEST_F(SoundMixer, ChunkIsConvertedToTheDeviceFormat) {
  AudioSystem audio;
  ASSERT_TRUE(audio.open());
  int freq = 0;
  Uint16 format = 0;
  int channels = 0;
  ASSERT_NE(Mix_QuerySpec(&freq, &format, &channels), 0);

  const Sound s("ramp", std::vector<std::int16_t>(4410, 1000));
  Mix_Chunk* chunk = s.chunk();
  ASSERT_NE(chunk, nullptr);
  EXPECT_EQ(s.chunk(), chunk) << "converted once, then reused";
  // 0.1 s of sound whatever the device's rate, channel count and sample size.
  const double bytesPerSecond = double(freq) * channels * SDL_AUDIO_BITSIZE(format) / 8;
  // On a 44100 Hz stereo 16-bit device a second takes 176400 bytes, so about 17640 are expected.
  // The tolerance of 2 ms leaves room for rounding in the conversion.
  EXPECT_NEAR(chunk->alen / bytesPerSecond, 0.1, 0.002);
  EXPECT_NE(s.music(), nullptr);
}

TEST_F(SoundMixer, MovedSoundKeepsItsSamplesAndChunk) {
  // Declared before the sounds, so it is destroyed after them and the mixer stays open for their
  // whole life.
  AudioSystem audio;
  ASSERT_TRUE(audio.open());
  Sound a("ramp", kRamp);
  Mix_Chunk* chunk = a.chunk();
  ASSERT_NE(chunk, nullptr);
  Sound b(std::move(a));
  EXPECT_EQ(b.name(), "ramp");
  EXPECT_EQ(b.samples().size(), kRamp.size());
  EXPECT_EQ(b.chunk(), chunk);
  // This one starts with its own name and samples, so the move assignment has something to
  // replace.
  Sound c("other", {1});
  c = std::move(b);
  EXPECT_EQ(c.name(), "ramp");
  EXPECT_EQ(c.chunk(), chunk);
}

}  // namespace
}  // namespace pz
