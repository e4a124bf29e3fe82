#pragma once
// Level 11: answered as level 6, by the one right contact of the judging copy.
#include "game/levels/stage1/l6.h"

namespace pz {

class l11 : public l6 {
  PZ_COMPONENT(l11)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>&) {}
};

}  // namespace pz
