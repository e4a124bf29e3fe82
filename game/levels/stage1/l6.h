#pragma once
// Level 6: drag the piece onto the one right target; any other tagged target is wrong.
// Level 11 answers the same way.
#include "game/core/level.h"

namespace pz {

class l6 : public Level {
  PZ_COMPONENT(l6)
 public:
  void onTriggerEnter(ObjRef other) override;

  template <class C>
  static void reflect(ClassBuilder<C>&) {}
};

}  // namespace pz
