#pragma once
// A level that a pinch-zoom to the limit completes (S2l18): the zoom component shows its
// right mark and runs its completion routine. The level derives from this class.
#include "game/core/level.h"

namespace pz {

class ZoomCompletable : public Level {
  PZ_CLASS(ZoomCompletable)
 public:
  // Lets zoom fields accept the level; a level's own reflect calls this too.
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.alias("ZoomCompletable");
  }
};

}  // namespace pz
