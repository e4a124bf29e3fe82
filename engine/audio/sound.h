#pragma once
// One sound: mono 16-bit PCM kept in memory, turned into mixer objects on first play.
#include <SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace pz {

class Sound {
 public:
  // Every sound the game makes is synthesised at this rate.
  static constexpr int kSampleRate = 44100;

  Sound(std::string name, std::vector<std::int16_t> samples, int sampleRate = kSampleRate);
  // A sound made only when first heard, saved or measured (from any one thread at a time,
  // or several: the first caller makes it, the others wait).
  Sound(std::string name, std::function<std::vector<std::int16_t>()> make, int sampleRate = kSampleRate);
  ~Sound();
  Sound(Sound&& other) noexcept;
  Sound& operator=(Sound&& other) noexcept;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // The name the sound bank knows it by.
  const std::string& name() const { return name_; }
  // The mono samples.
  std::span<const std::int16_t> samples() const { return made(); }
  int sampleRate() const { return sample_rate_; }
  // Length in seconds.
  double seconds() const { return double(made().size()) / sample_rate_; }

  // The sound as the bytes of a .wav file.
  const std::vector<std::uint8_t>& wav() const;
  // Saves the sound as a .wav file so it can be listened to; false (and logged) on failure.
  bool writeWav(const std::string& path) const;

  // A chunk converted for the open mixer; null when no mixer is open or conversion failed.
  Mix_Chunk* chunk() const;
  // The sound as a music stream for the open mixer; null when no mixer is open or loading failed.
  Mix_Music* music() const;

 private:
  // The mixer format a cached object was made for; a reopened mixer may differ.
  struct MixerFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const MixerFormat&) const = default;
  };

  void freeMixerObjects();
  const std::vector<std::int16_t>& made() const;

  struct Maker {
    std::once_flag once;
    std::function<std::vector<std::int16_t>()> make;
  };

  std::string name_;
  mutable std::vector<std::int16_t> samples_;
  std::unique_ptr<Maker> maker_;  // null once the samples are given
  int sample_rate_;
  // Built lazily: a Sound is cheap until it is played or saved.
  mutable std::vector<std::uint8_t> wav_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable MixerFormat chunk_format_;
  mutable bool chunk_failed_ = false;
  mutable Mix_Music* music_ = nullptr;
  mutable MixerFormat music_format_;
  mutable bool music_failed_ = false;
};

}  // namespace pz
