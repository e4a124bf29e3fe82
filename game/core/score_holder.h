#pragma once
// The cached energy balance of a script that owns "Score" and writes its field back every
// frame (the main menu controller derives from this). Scripts that raise the balance raise
// `score` together with the stored value, so that write-back keeps their change.
#include "engine/core/component.h"

namespace pz {

class ScoreHolder : public Component {
  PZ_COMPONENT(ScoreHolder)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.field("score", &ScoreHolder::score);
  }
  int score = 0;
};

}  // namespace pz
