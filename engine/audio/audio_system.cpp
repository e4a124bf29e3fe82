#include "engine/audio/audio_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace pz {

namespace {

int mixerLevel(float volume) {
  return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioSystem::AudioSystem(const SoundBank& bank) : bank_(bank) {
  applyVolume();
}

AudioSystem::~AudioSystem() {
  close();
}

bool AudioSystem::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log().warning(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
    return false;
  }
  if (Mix_OpenAudio(Sound::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    log().warning(std::string("audio: no sound device (") + Mix_GetError() + "), playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  applyVolume();
  // Music asked for while silent starts now, as the player would expect.
  if (music_) startMusic();
  return true;
}

void AudioSystem::close() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

void AudioSystem::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  applyVolume();
}

void AudioSystem::applyVolume() const {
  // Both settings are plain mixer globals, so they hold even while no device is open.
  // The master volume covers channels only; music has its own level.
  Mix_MasterVolume(mixerLevel(volume_));
  Mix_VolumeMusic(mixerLevel(volume_ * music_volume_));
}

void AudioSystem::playSound(const Sound& sound, float volume) {
  ++sounds_played_;
  last_sound_ = sound.name();
  if (!open_) return;
  Mix_Chunk* chunk = sound.chunk();
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  // Every channel busy: dropping one UI blip is better than cutting another short.
  if (channel >= 0) Mix_Volume(channel, mixerLevel(volume));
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
  if (open_) Mix_HaltMusic();
}

void AudioSystem::startMusic() const {
  Mix_Music* stream = music_->music();
  if (!stream) return;
  if (Mix_PlayMusic(stream, music_loop_ ? -1 : 0) != 0)
    log().warning("audio: cannot play music '" + music_->name() + "': " + Mix_GetError());
}

}  // namespace pz
