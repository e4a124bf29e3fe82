#pragma once
// S2l18: b2 answers right and b1 wrong, or the zoom part scale1 completes the level when
// the picture is pinched out to its limit. The completion hides the number as well, which
// on the zoom path nothing else does.
#include "game/components/zoom_completable.h"

namespace pz {

class S2l18 : public ZoomCompletable {
  PZ_COMPONENT(S2l18)
 public:
  // The wrong button.
  void b1() { wrong(); }
  // The right button.
  void b2() { rightRoot(); }
  // Waits, hides the number and completes.
  Routine Spawn1() override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    ZoomCompletable::reflect(b);
    b.handler("b1", &S2l18::b1).handler("b2", &S2l18::b2);
  }
};

}  // namespace pz
