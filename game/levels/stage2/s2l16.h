#pragma once
// S2l16: two buttons, b1 right and b2 wrong; opening the level puts away the completion
// panel of level 15.
#include "game/core/level.h"

namespace pz {

class S2l16 : public Level {
  PZ_COMPONENT(S2l16)
 public:
  // Puts away level 15's completion panel.
  void start() override;
  // The right button.
  void b1() { rightRoot(); }
  // The wrong button.
  void b2() { wrong(); }
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("r015", &S2l16::r015).handler("b1", &S2l16::b1).handler("b2", &S2l16::b2);
  }

  ObjRef r015;  // the completion panel of level 15
};

}  // namespace pz
