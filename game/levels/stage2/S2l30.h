#pragma once
// S2l30: two pieces, each carrying a copy of the level script: piece 1 belongs on "yes",
// piece 2 on "win". A flag of CheckUpdate8, once raised, stays raised, and from then on
// the level holds that piece's object (b1, b2) at its place on every frame.
#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

class S2l30 : public Level {
  PZ_COMPONENT(S2l30)
 public:
  void update() override;
  void onTriggerEnter(ObjRef other) override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("b1", &S2l30::b1).field("b2", &S2l30::b2);
    b.field("b70", &S2l30::b70).field("b71", &S2l30::b71).field("sc", &S2l30::sc);
  }

  ObjRef b1, b2;         // held at their places once their piece arrived
  int b70 = 0, b71 = 0;  // declared for the scene's sake; sc's flags count
  CRef<FlagHolder> sc;   // CheckUpdate8: b70 b71
};

}  // namespace pz
