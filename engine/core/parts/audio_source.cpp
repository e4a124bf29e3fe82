/*
 * Sends a looping source to the music player and others to one-shot playback; `plays` counts calls
 * even without an audio service.
 */
#include "engine/core/parts/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace pz {

void AudioSource::start() {
  if (playOnStart) play();
}

void AudioSource::play() {
  ++plays;
  AudioSystem* a = world().services().audio;
  if (!a) return;
  if (loop) a->playMusic(sound, true, volume);
  else a->playSound(sound, volume);
}

void AudioSource::stop() {
  AudioSystem* a = world().services().audio;
  // One-shot sounds are not cut off here; only a looping source stops the music.
  if (a && loop) a->stopMusic();
}

void AudioSource::onDestroy() {}

}  // namespace pz
