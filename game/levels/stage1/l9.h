#pragma once
// Level 9: level 3's form (the right piece lands and is held in its slot) with its own slot
// and its flag under another name.
#include "game/levels/stage1/l3.h"

namespace pz {

class l9 : public l3 {
  PZ_COMPONENT(l9)
 public:
  l9() { slot_ = {228, 29, 0}; }

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("b1", &l3::b1).field("b1_1", &l3::landed);
  }
};

}  // namespace pz
