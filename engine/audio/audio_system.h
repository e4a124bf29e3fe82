#pragma once
// The game's sound output over SDL_mixer. Without a sound device it keeps every piece of
// state (volume, counts, current music) and simply makes no noise, so headless runs and
// tests behave like a phone with the sound off.
#include <atomic>
#include <string>
#include <string_view>
#include <thread>

#include "engine/audio/audio_source_data.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_bank.h"

namespace pz {

// SDL_mixer has one global mixer, so have one AudioSystem open at a time.
class AudioSystem {
 public:
  // Names are looked up in bank, which must outlive this system.
  explicit AudioSystem(const SoundBank& bank = sounds());
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens the sound device; when that fails, logs one warning, returns false and plays silently.
  bool open();
  // Opens the device on a worker thread, so a slow or missing device never holds up a
  // frame; `pump()` takes it over once it is open. Sounds stay silent until then.
  void openInBackground();
  // Called once a frame on the main thread: adopts a device the worker opened.
  void pump();
  // Waits for the worker (before SDL is shut down around it).
  void waitForOpener();
  // Stops everything and closes the device; state is kept for a later open().
  void close();
  // True while a device is open and sounds are actually heard.
  bool isOpen() const { return open_; }

  // Master volume 0..1 (clamped) for sounds and music alike.
  void setVolume(float volume);
  float volume() const { return volume_; }

  // Plays a one-shot sound at volume 0..1 times the master volume.
  void playSound(const Sound& sound, float volume = 1.0f);
  // Plays the named sound; false (and logged) when the bank has no such name.
  bool playSound(std::string_view name, float volume = 1.0f);
  // Replaces the music track; loop repeats it without a gap.
  void playMusic(const Sound& sound, bool loop = true, float volume = 1.0f);
  // Plays the named sound as music; false (and logged) when the bank has no such name.
  bool playMusic(std::string_view name, bool loop = true, float volume = 1.0f);
  // Sounds a scene's source: looping sources become the music track, others play once.
  bool play(const AudioSourceData& source);
  // Stops the music track.
  void stopMusic();

  // One-shot sounds played since construction, heard or not.
  int soundsPlayed() const { return sounds_played_; }
  // Name of the last one-shot sound, "" before the first.
  const std::string& lastSound() const { return last_sound_; }
  // The current music track, or null when none was started or it was stopped.
  const Sound* music() const { return music_; }

 private:
  void applyVolume() const;
  void startMusic() const;

  // What the worker found; read by pump() once `opener_done_` is set.
  enum class Opened { Device, NoDevice };
  bool openDevice(std::string& error);
  void adoptOpened();
  void becomeOpen();

  const SoundBank& bank_;
  bool open_ = false;
  std::thread opener_;
  std::atomic<bool> opener_done_{false};
  Opened opener_result_ = Opened::NoDevice;
  std::string opener_error_;
  float volume_ = 1.0f;
  int sounds_played_ = 0;
  std::string last_sound_;
  const Sound* music_ = nullptr;
  bool music_loop_ = true;
  float music_volume_ = 1.0f;
};

}  // namespace pz
