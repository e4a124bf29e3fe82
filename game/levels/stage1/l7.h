#pragma once
// Level 7: the player drags the script's own piece. The right target sends the wolf away; a
// wrong one sends the piece home and takes the cap off for a moment, and from then on the
// wrong-mark routine brings the piece home once a second.
#include "engine/core/math.h"
#include "game/core/level.h"

namespace pz {

class l7 : public Level {
  PZ_COMPONENT(l7)
 public:
  void start() override;
  void onTriggerEnter(ObjRef other) override;
  // Every beat: X hidden, cap back on, the piece back at its start.
  Routine Spawn() override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("wolf", &l7::wolf).field("cap", &l7::cap);
  }

  ObjRef wolf;  // hidden when the level is solved
  ObjRef cap;   // hidden while a wrong drop is shown

 private:
  Vec3 start_position_;  // StartPosicion: the piece's world position at start
};

}  // namespace pz
