#pragma once
// S2l7: the wolf and the cap. The piece is the script's own object. The right target hides
// the wolf; a wrong drop hides the cap and sends the piece home, and every beat of the
// wrong-mark routine after that shows the cap and sends the piece home again.
#include "game/levels/stage2/drop_level.h"

namespace pz {

class S2l7 : public DropLevel {
  PZ_COMPONENT(S2l7)
 public:
  // Remembers where the piece starts.
  void start() override;
  // Each beat hides X, shows the cap and sends the piece home.
  Routine Spawn() override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("wolf", &S2l7::wolf).field("cap", &S2l7::cap);
  }

  ObjRef wolf, cap;

 protected:
  void onYes() override;
  void onNo() override;

 private:
  Vec3 start_posicion_;  // StartPosicion: world position at start
};

}  // namespace pz
