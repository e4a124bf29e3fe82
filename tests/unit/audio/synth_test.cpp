/*
 * Measures the synthesised sounds and the game's music as plain samples, without a device.
 * Loudness, peak, length and the first and last samples stand in for listening: they catch
 * silence, clipping, pops and a rough loop. The last tests check that the shared bank hands out
 * the same sounds by name and keeps its entries unique.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "engine/audio/sound_bank.h"
#include "game/core/music.h"

namespace pz {
namespace {

// Gives loudness as a share of full scale: a constant 3277 yields about 0.1. An empty span gives 0
// instead of dividing by zero.
double rms(std::span<const std::int16_t> s) {
  double sum = 0;
  for (std::int16_t v : s) sum += double(v) * v;
  return s.empty() ? 0.0 : std::sqrt(sum / double(s.size())) / 32767.0;
}

int peak(std::span<const std::int16_t> s) {
  int p = 0;
  // Widened to int first, because -32768 has no positive counterpart in 16 bits.
  for (std::int16_t v : s) p = std::max(p, std::abs(int(v)));
  return p;
}

struct SynthCase {
  const char* name;
  Sound (*make)();
  double minSeconds;
  double maxSeconds;
  bool oneShot;  // starts and ends at rest; the music loops instead
};

class SynthSound : public testing::TestWithParam<SynthCase> {};

TEST_P(SynthSound, IsAudibleUnclippedAndTheRightLength) {
  const SynthCase& c = GetParam();
  const Sound s = c.make();
  EXPECT_EQ(s.name(), c.name);
  EXPECT_EQ(s.sampleRate(), Sound::kSampleRate);
  EXPECT_GE(s.seconds(), c.minSeconds);
  EXPECT_LE(s.seconds(), c.maxSeconds);
  // As a share of full scale, 0.03 is a level of about 983.
  EXPECT_GT(rms(s.samples()), 0.03) << "too quiet to hear";
  EXPECT_LT(peak(s.samples()), 32000) << "reaches full scale, so it clips";
  if (c.oneShot) {
    // A sound that starts or stops away from zero pops on every play.
    EXPECT_LT(std::abs(s.samples().front()), 200);
    EXPECT_LT(std::abs(s.samples().back()), 200);
  }
}

// Two separate runs must agree sample for sample, so a generator that used an unseeded random
// source or kept state between calls would fail.
TEST_P(SynthSound, IsTheSameEveryTime) {
  const SynthCase& c = GetParam();
  const Sound a = c.make();
  const Sound b = c.make();
  // Must stop the test on a mismatch: the three-iterator std::equal below reads as many samples
  // from b as a has.
  ASSERT_EQ(a.samples().size(), b.samples().size());
  EXPECT_TRUE(std::equal(a.samples().begin(), a.samples().end(), b.samples().begin()));
  EXPECT_EQ(a.wav(), b.wav());
}

INSTANTIATE_TEST_SUITE_P(All, SynthSound,
                         testing::Values(SynthCase{"click", synth::click, 0.035, 0.045, true},
                                         SynthCase{"music", gameMusic, 16.0, 24.0, false},
                                         SynthCase{"success", synth::success, 0.3, 1.2, true},
                                         SynthCase{"fail", synth::fail, 0.2, 1.0, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SynthMusic, LoopJoinsWithoutAClick) {
  const Sound m = gameMusic();
  const auto s = m.samples();
  // The largest jump between neighbouring samples inside the tune, used as the yardstick for the
  // jump from the last sample back to the first.
  int largestStep = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    largestStep = std::max(largestStep, std::abs(int(s[i]) - int(s[i - 1])));
  const int join = std::abs(int(s.front()) - int(s.back()));
  // The seam may be no rougher than the smoothest moment inside the tune allows.
  EXPECT_LE(join, largestStep);
  // A fixed limit as well, since a tune with one harsh jump inside would otherwise permit an
  // equally harsh seam.
  EXPECT_LT(join, 600);
  // And the tune keeps playing across it rather than fading to silence to hide it.
  const std::size_t tenth = Sound::kSampleRate / 10;
  EXPECT_GT(rms(s.first(tenth)), 0.02);
  EXPECT_GT(rms(s.last(tenth)), 0.02);
}

TEST(SynthMusic, EveryBarIsPlaying) {
  // A gap anywhere in the loop would be heard as the tune stopping.
  const Sound m = gameMusic();
  const auto s = m.samples();
  // Splits the loop into eight equal parts; the division rounds down, so up to seven samples at
  // the end go unmeasured.
  const std::size_t bar = s.size() / 8;
  for (std::size_t b = 0; b < 8; ++b) EXPECT_GT(rms(s.subspan(b * bar, bar)), 0.03) << "bar " << b;
}

TEST(SoundBankTest, HoldsTheSynthesisedSoundsByName) {
  // The names are expected in alphabetical order.
  EXPECT_EQ(sounds().names(), (std::vector<std::string>{"click", "fail", "music", "success"}));
  const Sound* click = sounds().get("click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->name(), "click");
  const Sound fresh = synth::click();
  // Given both ends, std::equal also fails when the lengths differ.
  EXPECT_TRUE(std::equal(click->samples().begin(), click->samples().end(), fresh.samples().begin(),
                         fresh.samples().end()));
  EXPECT_EQ(sounds().get("clack"), nullptr);
  EXPECT_EQ(sounds().get(""), nullptr);
}

TEST(SoundBankTest, RefusesASecondSoundOfTheSameName) {
  SoundBank bank;
  EXPECT_TRUE(bank.add(Sound("beep", {1, 2, 3})));
  const Sound* first = bank.get("beep");
  EXPECT_FALSE(bank.add(Sound("beep", {9})));
  // The refused add must leave the first sound at the same address with its three samples, so
  // pointers already handed out stay good.
  EXPECT_EQ(bank.get("beep"), first);
  EXPECT_EQ(first->samples().size(), 3u);
}

}  // namespace
}  // namespace pz
