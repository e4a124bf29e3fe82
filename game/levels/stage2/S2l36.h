#pragma once
// S2l36: hold, then press. While the hold is latched the level shows `copy`, the button that
// b2 answers; b2 destroys it for good and starts the completion, which clears the latch and
// ends every routine.
#include "game/levels/forms/hold_level.h"

namespace pz {

class S2l36 : public HoldLevel {
  PZ_COMPONENT(S2l36)
 public:
  void b1() { wrong(); }
  // The button that the hold brought out: it goes, the coffee comes, the level completes.
  void b2();
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    HoldLevel::reflect(b);
    b.field("cofee", &S2l36::cofee).field("copy", &S2l36::copy);
    b.handler("b1", &S2l36::b1).handler("b2", &S2l36::b2);
  }

  ObjRef cofee;  // shown on success
  ObjRef copy;   // shown once the hold is done; destroyed by b2

 protected:
  // Brings out the button, until b2 destroyed it.
  void onWake() override;
};

}  // namespace pz
