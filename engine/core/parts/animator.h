#pragma once
// Keyframed clips from scene data, played by name. A clip animates its object's
// position, scale, rotation and opacity:
//   "clips": {"pop": {"length": 0.5, "loop": false,
//             "position": [[0, 0,0,0], [0.5, 0,1,0]], "scale": [[0, 1,1,1], [0.5, 2,2,1]],
//             "rotation": [[0, 0], [0.5, 90]], "alpha": [[0, 1], [0.5, 0]]}}
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pz {

class Animator : public Component {
  PZ_COMPONENT(Animator)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.field("clips", &Animator::clips).field("defaultClip", &Animator::defaultClip);
    b.field("speed", &Animator::speed);
    b.check([](C& a) { return a.parse(); });
  }
  void start() override;
  void lateUpdate() override;
  // Starts a clip from its beginning; an unknown name warns and changes nothing.
  void play(const std::string& clip);
  const std::string& lastClip() const { return last_; }
  bool playing() const { return playing_; }
  // Reads `clips`; returns "" or what is wrong with it.
  std::string parse();

  nlohmann::json clips = nlohmann::json::object();
  std::string defaultClip;
  float speed = 1;

 private:
  struct Key {
    float t;
    float v[3];
  };
  struct Clip {
    float length = 0;
    bool loop = false;
    std::vector<Key> position, scale, rotation, alpha;
  };
  void apply(const Clip& c, float t);
  std::map<std::string, Clip> parsed_;
  std::string last_;
  float t_ = 0;
  bool playing_ = false;
  bool parsed_ok_ = false;
};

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
