#pragma once
// Level 3: drag the one right piece onto the slot. Once it has landed it is held in the slot,
// whatever drags or pushes it afterwards. Level 9 is the same puzzle form with another slot.
#include "engine/core/math.h"
#include "game/core/level.h"

namespace pz {

class l3 : public Level {
  PZ_COMPONENT(l3)
 public:
  void update() override;
  void onTriggerEnter(ObjRef other) override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("b1", &l3::b1).field("wheel", &l3::landed);
  }

  ObjRef b1;       // the piece held in the slot once the level is solved
  int landed = 0;  // 1 once the right piece touched the slot (never cleared)

 protected:
  Vec3 slot_{110, 50, 0};  // where b1 is held, in its parent's units
};

}  // namespace pz
