#pragma once
// Level 22: the ball must go into the hole without a touch; a hard tip of the phone to the
// left (its shake trigger, transformDown1) completes the level. No answer handler.
#include "game/components/shake_level.h"

namespace pz {

class l22 : public ShakeLevel {
  PZ_COMPONENT(l22)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    ShakeLevel::reflect(b);
    b.check(&l22::checkWiring);
  }
  static std::string checkWiring(l22& l);
};

}  // namespace pz
