#pragma once
// What a scene says about one sound source; the scene's component holds this and asks
// AudioSystem::play() to sound it.
#include <string>

namespace pz {

struct AudioSourceData {
  std::string sound;  // name in the sound bank, e.g. "click"
  float volume = 1.0f;
  bool loop = false;  // looping sources play as the music track
  bool playOnStart = false;
};

}  // namespace pz
