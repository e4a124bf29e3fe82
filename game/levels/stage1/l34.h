#pragma once
// Level 34: two switches, one lamp; follow the lamp's cord. b2 lights the lamp; b1 and
// two fingers on the screen (the component checkTouch1, which starts Spawn here) are wrong.
#include "game/core/level.h"

namespace pz {

class l34 : public Level {
  PZ_COMPONENT(l34)
 public:
  // The switch whose cord goes to the radio.
  void b1() { wrong(); }
  // The switch whose cord goes to the lamp: the lamp lights up.
  void b2();

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("on", &l34::on).handler("b1", &l34::b1).handler("b2", &l34::b2);
  }

  ObjRef on;  // the lamp's glow
};

}  // namespace pz
