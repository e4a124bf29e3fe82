#pragma once
// S2l11: a drop level whose right target also shows the green wheel.
#include "game/levels/stage2/drop_level.h"

namespace pz {

class S2l11 : public DropLevel {
  PZ_COMPONENT(S2l11)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("wheelBlue", &S2l11::wheelBlue).field("wheelGreen", &S2l11::wheelGreen);
  }

  ObjRef wheelBlue;   // the wheel before; the scene's, the script leaves it alone
  ObjRef wheelGreen;  // shown on the right drop

 protected:
  void onYes() override;
};

}  // namespace pz
