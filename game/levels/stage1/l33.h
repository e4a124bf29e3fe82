#pragma once
// Level 33: a hole in one. Swinging (b1) is wrong; the copy on the ball (index 1)
// completes the level when the ball is carried into the hole.
#include "game/core/level.h"

namespace pz {

class l33 : public Level {
  PZ_COMPONENT(l33)
 public:
  // The ball in the hole completes the level.
  void onTriggerEnter(ObjRef other) override;
  // The swing: the ball would only find the water.
  void b1() { wrong(); }

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("circle", &l33::circle);
    b.handler("b1", &l33::b1);
  }

  ObjRef circle;  // the ball's picture, gone down the hole on success
};

}  // namespace pz
