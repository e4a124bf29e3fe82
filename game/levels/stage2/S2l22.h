#pragma once
// S2l22: wait for the day. The level has no answer of its own: its round62 part runs the
// evening, the night and the dawn, and starts the completion when the morning comes. The
// completion shows V at once, the panel 2 s later and takes the root 1 s after that, so
// the script must lie where it stays shown until then (the root, not the booster bar).
#include "game/core/level.h"

namespace pz {

class S2l22 : public Level {
  PZ_COMPONENT(S2l22)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("evening", &S2l22::evening).field("night", &S2l22::night).field("day", &S2l22::day);
    b.field("clock", &S2l22::clock).field("clock1", &S2l22::clock1);
    b.check(&S2l22::checkWiring);
  }
  static std::string checkWiring(S2l22& l);

  ObjRef evening, night;  // overlays over the day, hidden in turn
  ObjRef day;             // the day picture under them; nothing here touches it
  ObjRef clock, clock1;   // the clock before and after the wait
};

}  // namespace pz
