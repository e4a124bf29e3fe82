#pragma once
// S2l16: two buttons, b1 right and b2 wrong (its row); opening the level puts away the
// completion panel of level 15.
#include "game/levels/forms/button_level.h"

namespace pz {

class S2l16 : public ButtonLevel {
  PZ_COMPONENT(S2l16)
 public:
  // Puts away level 15's completion panel.
  void start() override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("r015", &S2l16::r015);
  }

  ObjRef r015;  // the completion panel of level 15
};

}  // namespace pz
