#pragma once
// S2l29: the tractor. Piece 1 reaching "yes" raises b69 of CheckUpdate7; from then on every
// contact that begins, on any copy of the script, swaps the pictures and starts one more
// completion, also after the level was completed once (the IQ rule keeps the gain to one).
// The copies lie inside the root, whose hiding ends the completions still waiting.
#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

class S2l29 : public Level {
  PZ_COMPONENT(S2l29)
 public:
  void onTriggerEnter(ObjRef other) override;
  // Waits 2 s, shows V, waits 1 s, then completes and takes the number away too.
  Routine Spawn1() override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("wheel", &S2l29::wheel).field("wheelOn", &S2l29::wheelOn);
    b.field("tractor", &S2l29::tractor).field("tractorOn", &S2l29::tractorOn);
    b.field("b69", &S2l29::b69).field("sc", &S2l29::sc);
  }

  ObjRef wheel, wheelOn;      // the loose wheel, and the wheel on the axle
  ObjRef tractor, tractorOn;  // the tractor standing, and running
  int b69 = 0;                // declared for the scene's sake; sc's flag counts
  CRef<FlagHolder> sc;        // CheckUpdate7: b69
};

}  // namespace pz
