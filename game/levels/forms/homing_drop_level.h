#pragma once
// A drop level whose wrong drop takes the cap off and sends the piece home: X shows, and on
// every beat of the wrong mark X hides, the cap goes back on and the piece is home again.
#include "game/levels/forms/drop_level.h"

namespace pz {

class HomingDropLevel : public DropLevel {
  PZ_COMPONENT(HomingDropLevel)
 public:
  // Remembers where the piece starts.
  void start() override;
  // Each beat hides X, shows the cap and sends the piece home.
  Routine Spawn() override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("cap", &HomingDropLevel::cap);
  }

  ObjRef cap;  // hidden while a wrong drop is shown

 protected:
  void onNo() override;

 private:
  Vec3 start_posicion_;  // StartPosicion: world position at start
};

}  // namespace pz
