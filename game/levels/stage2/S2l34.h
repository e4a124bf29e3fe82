#pragma once
// S2l34: the match. Piece 1 reaching "yes" raises b74 of CheckUpdate9; from then on every
// contact that begins, on any copy of the script, lights the match and answers right
// again. The copies lie inside the root or the booster bar, whose hiding ends the repeats.
#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

class S2l34 : public Level {
  PZ_COMPONENT(S2l34)
 public:
  void onTriggerEnter(ObjRef other) override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("Fmatch", &S2l34::Fmatch).field("b74", &S2l34::b74).field("sc", &S2l34::sc);
  }

  ObjRef Fmatch;        // the flame, shown on success
  int b74 = 0;          // declared for the scene's sake; sc's flag counts
  CRef<FlagHolder> sc;  // CheckUpdate9: b74
};

}  // namespace pz
