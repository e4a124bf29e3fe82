#pragma once
// Four balls stuck in a tree: no tap or drag frees them, only shaking the phone. The shake
// trigger transformDown starts this level's completion, which lets the balls fall first.
#include "engine/core/parts/animator.h"
#include "engine/core/reflection.h"
#include "game/components/shake_level.h"

namespace pz {

class l15 : public ShakeLevel {
  PZ_COMPONENT(l15)
 public:
  // Caches the hint flag and finds the sound on its own object.
  void start() override;

  // Drops the balls and shows V at once, completes 2 s later; started by the shake
  // trigger on itself (once per shaking step) and by the skip.
  Routine Spawn1() override;
  // Hides the level root once more, a second after the completion.
  Routine Spawn2();

  ObjRef red, green, blue, black;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    ShakeLevel::reflect(b);
    b.field("red", &l15::red).field("green", &l15::green);
    b.field("blue", &l15::blue).field("black", &l15::black);
    b.check([](C& c) { return c.checkParts(); });
  }

 private:
  std::string checkParts() const;
  CRef<AudioSource> down1_;  // down1: the sound on the level's own object
};

}  // namespace pz
