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
// Until every user names it itself (the levels include this header for it).
#include "engine/core/parts/audio_source.h"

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

}  // namespace pz
