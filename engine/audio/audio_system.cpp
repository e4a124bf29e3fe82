#include "engine/audio/audio_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer_library.h"
#include "engine/log/log.h"

namespace pz {

namespace {

int mixerLevel(float volume) {
  return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer brings thirty-odd libraries (about 3 MiB) with it: a machine without a sound
// device finds out first, the way the mixer itself opens one, and never loads them.
bool deviceOpens(std::string& error) {
  SDL_AudioSpec want{};
  want.freq = Sound::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (id == 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_CloseAudioDevice(id);
  return true;
}

}  // namespace

AudioSystem::AudioSystem(const SoundBank& bank) : bank_(bank) {
  applyVolume();
}

AudioSystem::~AudioSystem() {
  waitForOpener();
  close();
}

bool AudioSystem::openDevice(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (!loadedMixer() && !deviceOpens(error)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const MixerLibrary* mixer = loadMixer(error);
  if (!mixer) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if (mixer->openAudio(Sound::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

bool AudioSystem::open() {
  if (open_) return true;
  waitForOpener();
  if (open_) return true;
  std::string error;
  if (!openDevice(error)) {
    log().warning("audio: no sound device (" + error + "), playing silently");
    return false;
  }
  becomeOpen();
  return true;
}

void AudioSystem::becomeOpen() {
  open_ = true;
  applyVolume();
  // Music asked for while silent starts now, as the player would expect.
  if (music_) startMusic();
}

void AudioSystem::openInBackground() {
  if (open_ || opener_.joinable()) return;
#ifdef __EMSCRIPTEN__
  // A page has no threads to spare, and the browser's audio context opens at once.
  open();
  return;
#endif
  opener_done_ = false;
  opener_ = std::thread([this] {
    opener_result_ = openDevice(opener_error_) ? Opened::Device : Opened::NoDevice;
    // Synthesised here, not on the first frame that plays them.
    if (opener_result_ == Opened::Device)
      for (const std::string& name : bank_.names()) bank_.get(name)->samples();
    opener_done_ = true;
  });
}

void AudioSystem::pump() {
  if (opener_.joinable() && opener_done_) adoptOpened();
}

void AudioSystem::waitForOpener() {
  if (opener_.joinable()) adoptOpened();
}

void AudioSystem::adoptOpened() {
  opener_.join();
  if (opener_result_ == Opened::NoDevice) {
    log().warning("audio: no sound device (" + opener_error_ + "), playing silently");
    return;
  }
  becomeOpen();
}

void AudioSystem::close() {
  if (!open_) return;
  const MixerLibrary* mixer = loadedMixer();
  mixer->haltMusic();
  mixer->haltChannel(-1);
  mixer->closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

void AudioSystem::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  applyVolume();
}

void AudioSystem::applyVolume() const {
  // Both settings are plain mixer globals, so they hold even while no device is open.
  // The master volume covers channels only; music has its own level. A mixer not loaded yet
  // gets them when the device opens.
  const MixerLibrary* mixer = loadedMixer();
  if (!mixer) return;
  mixer->masterVolume(mixerLevel(volume_));
  mixer->volumeMusic(mixerLevel(volume_ * music_volume_));
}

void AudioSystem::playSound(const Sound& sound, float volume) {
  ++sounds_played_;
  last_sound_ = sound.name();
  if (!open_) return;
  Mix_Chunk* chunk = sound.chunk();
  if (!chunk) return;
  const MixerLibrary* mixer = loadedMixer();
  const int channel = mixer->playChannel(-1, chunk, 0);
  // Every channel busy: dropping one UI blip is better than cutting another short.
  if (channel >= 0) mixer->volume(channel, mixerLevel(volume));
}

bool AudioSystem::playSound(std::string_view name, float volume) {
  const Sound* sound = bank_.get(name);
  if (!sound) {
    log().warning("audio: no sound named '" + std::string(name) + "'");
    return false;
  }
  playSound(*sound, volume);
  return true;
}

void AudioSystem::playMusic(const Sound& sound, bool loop, float volume) {
  music_ = &sound;
  music_loop_ = loop;
  music_volume_ = std::clamp(volume, 0.0f, 1.0f);
  applyVolume();
  if (open_) startMusic();
}

bool AudioSystem::playMusic(std::string_view name, bool loop, float volume) {
  const Sound* sound = bank_.get(name);
  if (!sound) {
    log().warning("audio: no sound named '" + std::string(name) + "'");
    return false;
  }
  playMusic(*sound, loop, volume);
  return true;
}

bool AudioSystem::play(const AudioSourceData& source) {
  if (source.loop) return playMusic(source.sound, true, source.volume);
  return playSound(source.sound, source.volume);
}

void AudioSystem::stopMusic() {
  music_ = nullptr;
  if (open_) loadedMixer()->haltMusic();
}

void AudioSystem::startMusic() const {
  Mix_Music* stream = music_->music();
  if (!stream) return;
  if (loadedMixer()->playMusic(stream, music_loop_ ? -1 : 0) != 0)
    log().warning("audio: cannot play music '" + music_->name() + "': " + Mix_GetError());
}

}  // namespace pz
