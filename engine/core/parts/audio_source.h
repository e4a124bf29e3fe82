#pragma once
// A sound on an object: a click, a chime, or (looping) the scene's music.
#include <string>

#include "engine/core/component.h"

namespace pz {

// Plays a synthesised or loaded sound through the engine's audio.
class AudioSource : public Component {
  PZ_COMPONENT(AudioSource)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.field("sound", &AudioSource::sound).field("volume", &AudioSource::volume);
    b.field("loop", &AudioSource::loop).field("playOnStart", &AudioSource::playOnStart);
    b.field("plays", &AudioSource::plays);
  }
  void start() override;
  void onDestroy() override;
  void play();
  void stop();
  std::string sound = "click";
  float volume = 1;
  bool loop = false;  // a looping source is the scene's music
  bool playOnStart = false;
  int plays = 0;
};

}  // namespace pz
