#pragma once
// Level 5: level 4's three self-dragging pieces with their own flag holder, and every copy
// holds each placed piece in its slot, even while the player drags it.
#include "engine/core/math.h"
#include "game/levels/stage1/l4.h"

namespace pz {

class l5 : public l4 {
  PZ_COMPONENT(l5)
 public:
  void update() override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    l4::reflect(b);
    b.field("b1", &l5::b1).field("b2", &l5::b2).field("b3", &l5::b3);
  }

  ObjRef b1, b2, b3;  // the pieces, held in their slots once placed

 protected:
  const char* holderClass() const override { return "CheckUpdate1"; }
};

}  // namespace pz
