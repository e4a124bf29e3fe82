#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace pz::synth {

namespace {

constexpr double kRate = Sound::kSampleRate;
constexpr double kTau = 2.0 * std::numbers::pi;

// Fixed-seed generator so the noise is part of the sound, not of the run.
class Noise {
 public:
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / double(UINT32_MAX) * 2.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x9e3779b9u;
};

double frequency(int midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::size_t samplesFor(double seconds) {
  return std::size_t(std::lround(seconds * kRate));
}

// Rounds to 16 bits; the mixes are levelled below full scale, the clamp is only a guard.
template <typename T>
std::vector<std::int16_t> toPcm(const std::vector<T>& mix) {
  std::vector<std::int16_t> out(mix.size());
  std::transform(mix.begin(), mix.end(), out.begin(), [](T v) {
    return std::int16_t(std::lround(std::clamp(double(v), -1.0, 1.0) * 32767.0));
  });
  return out;
}

// Ends a one-shot sound at exactly zero so it never stops on a click.
void fadeTail(std::vector<double>& mix, double seconds) {
  const std::size_t n = std::min(mix.size(), samplesFor(seconds));
  for (std::size_t i = 0; i < n; ++i) mix[mix.size() - 1 - i] *= double(i) / double(n);
}

// Attack, decay towards a sustain level, then a linear release that lands on zero.
struct Envelope {
  double attack;
  double decay;  // time constant of the fall towards sustain
  double sustain;
  double release;

  double at(double t, double held) const {
    auto level = [&](double u) {
      if (u < attack) return u / attack;
      return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < held) return level(t);
    const double r = 1.0 - (t - held) / release;
    return r > 0.0 ? level(held) * r : 0.0;
  }
};

// Waveshapes over one period, phase in [0, 1).
double sine(double phase) {
  return std::sin(kTau * phase);
}

double triangle(double phase) {
  const double p = phase + 0.25;  // starts at zero, rising
  return 4.0 * std::abs(p - std::floor(p + 0.5)) - 1.0;
}

// A square wave from its first four odd harmonics: round-shouldered, no aliasing.
double softSquare(double phase) {
  const double x = kTau * phase;
  return (std::sin(x) + std::sin(3 * x) / 3.0 + std::sin(5 * x) / 5.0 + std::sin(7 * x) / 7.0) *
         0.8;
}

// One period of a shape sampled finely; reading it back is much cheaper than the shape
// itself, which matters for the thousands of note-seconds in the tune.
class Wavetable {
 public:
  template <typename Shape>
  explicit Wavetable(Shape shape) {
    for (std::size_t i = 0; i <= kSize; ++i) table_[i] = shape(double(i % kSize) / kSize);
  }
  // Phase in [0, 1).
  double at(double phase) const {
    const double x = phase * kSize;
    const auto i = std::size_t(x);
    const double f = x - double(i);
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }

 private:
  static constexpr std::size_t kSize = 4096;
  std::array<double, kSize + 1> table_{};  // the extra point spares a wrap in at()
};

// Adds one note into a loop buffer; whatever rings past the end wraps to the start, which
// is what makes the loop seamless. The envelope is stepped rather than evaluated per sample.
void addLoopNote(std::vector<float>& loop, std::size_t start, double hz, double held,
                 const Envelope& env, double gain, const Wavetable& wave) {
  const std::size_t attack = std::max<std::size_t>(1, samplesFor(env.attack));
  const std::size_t hold = samplesFor(held);
  const std::size_t release = std::max<std::size_t>(1, samplesFor(env.release));
  const double fall = std::exp(-1.0 / (env.decay * kRate));
  const double step = hz / kRate;
  double phase = 0.0;
  double decay = 1.0;
  double level = 0.0;
  double releaseFrom = 0.0;
  for (std::size_t i = 0; i < hold + release; ++i) {
    if (i < hold) {
      if (i < attack) {
        level = double(i) / double(attack);
      } else {
        level = env.sustain + (1.0 - env.sustain) * decay;
        decay *= fall;
      }
      releaseFrom = level;
    } else {
      level = releaseFrom * (1.0 - double(i - hold) / double(release));
    }
    loop[(start + i) % loop.size()] += float(gain * level * wave.at(phase));
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
  }
}

}  // namespace

Sound click() {
  return Sound("click", [] {
    std::vector<double> mix(samplesFor(0.040));
    Noise noise;
    double phase = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
      const double t = double(i) / kRate;
      const double hz = 1600.0 + 700.0 * std::exp(-t / 0.006);  // a quick downward chirp
      phase += hz / kRate;
      const double attack = std::min(1.0, t / 0.0006);
      const double tone = std::sin(kTau * phase) * std::exp(-t / 0.009);
      const double breath = noise.next() * 0.3 * std::exp(-t / 0.0015);
      mix[i] = 0.55 * attack * (tone + breath);
    }
    fadeTail(mix, 0.005);
    return toPcm(mix);
  });
}

Sound success() {
  return Sound("success", [] {
    std::vector<double> mix(samplesFor(0.80));
    // A bell: the fundamental with two quicker-fading overtones.
    auto bell = [&](double startSeconds, double hz, double ring, double gain) {
      const std::size_t start = samplesFor(startSeconds);
      for (std::size_t i = start; i < mix.size(); ++i) {
        const double t = double(i - start) / kRate;
        const double attack = std::min(1.0, t / 0.003);
        const double v = std::sin(kTau * hz * t) * std::exp(-t / ring) +
                         0.35 * std::sin(kTau * 2 * hz * t) * std::exp(-t / (ring * 0.5)) +
                         0.12 * std::sin(kTau * 3 * hz * t) * std::exp(-t / (ring * 0.3));
        mix[i] += gain * attack * v;
      }
    };
    bell(0.00, frequency(84), 0.12, 0.30);  // C6
    bell(0.11, frequency(91), 0.25, 0.34);  // G6
    fadeTail(mix, 0.05);
    return toPcm(mix);
  });
}

Sound fail() {
  return Sound("fail", [] {
    std::vector<double> mix(samplesFor(0.50));
    const Envelope env{0.015, 0.2, 0.7, 0.15};
    const double held = 0.35;
    double phaseA = 0.0;
    double phaseB = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
      const double t = double(i) / kRate;
      // Sags from 150 Hz to 110 Hz; the second voice beats against the first for the buzz.
      const double hz = 110.0 + 40.0 * std::exp(-t / 0.12);
      phaseA += hz / kRate;
      phaseB += hz * 1.03 / kRate;
      const double v = softSquare(std::fmod(phaseA, 1.0)) + softSquare(std::fmod(phaseB, 1.0));
      mix[i] = 0.2 * env.at(t, held) * v;
    }
    return toPcm(mix);
  });
}

Sound song(const std::string& name, const Tune& tune) {
  return Sound(name, [tune] {
    const double kBeat = 60.0 / tune.bpm;
    const int kBeatsPerBar = tune.beatsPerBar;
    const int kBars = int(tune.chords.size());
    const std::size_t beatSamples = samplesFor(kBeat);
    const std::size_t barSamples = beatSamples * kBeatsPerBar;
    auto at = [&](int bar, double beat) {
      return std::size_t(bar) * barSamples + samplesFor(beat * kBeat);
    };

    // Floats: half the memory of doubles, and still far finer than the 16 bits it ends in.
    std::vector<float> loop(barSamples * kBars, 0.0f);
    std::vector<float> lead(loop.size(), 0.0f);
    const Envelope padEnv{0.35, 1.5, 0.6, 0.6};
    const Envelope bassEnv{0.008, 0.25, 0.5, 0.08};
    const Envelope leadEnv{0.012, 0.18, 0.45, 0.12};
    const Wavetable pad(sine);
    const Wavetable bass(softSquare);
    const Wavetable voice(triangle);

    for (int bar = 0; bar < kBars; ++bar) {
      const Tune::Chord& c = tune.chords[bar];
      for (int tone : c.tones)
        addLoopNote(loop, at(bar, 0), frequency(tone), kBeat * 3.6, padEnv, 0.055, pad);
      addLoopNote(loop, at(bar, 0), frequency(c.root), kBeat * 1.7, bassEnv, 0.22, bass);
      addLoopNote(loop, at(bar, 2), frequency(c.fifth), kBeat * 1.7, bassEnv, 0.20, bass);
      if (std::size_t(bar) < tune.melody.size())
        for (const Tune::Note& n : tune.melody[bar])
          addLoopNote(lead, at(bar, n.beat), frequency(n.midi), kBeat * n.beats * 0.85, leadEnv, 0.2,
                      voice);
    }

    // Two soft echoes of the lead, a dotted eighth and a dotted quarter behind, read
    // around the loop so they also carry over the seam.
    const std::size_t echo1 = samplesFor(kBeat * 0.75);
    const std::size_t echo2 = samplesFor(kBeat * 1.5);
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i)
      loop[i] += lead[i] + 0.28f * lead[(i + n - echo1) % n] + 0.12f * lead[(i + n - echo2) % n];

    return toPcm(loop);
  });
}

}  // namespace pz::synth
