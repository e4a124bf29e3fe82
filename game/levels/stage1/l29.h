#pragma once
// Level 29: count the bombs, one of which blinks in and out of sight, set the count on the
// picker (switchNumber6) and confirm with OK (13, in the stage's rows). The blinking starts when
// the level first runs, and every beat of a wrong mark adds one more blinking routine.
#include "game/levels/forms/picker_level.h"

namespace pz {

class l29 : public PickerLevel {
  PZ_COMPONENT(l29)
 public:
  // Starts the blinking when the level first runs.
  void start() override;
  // Each beat hides X and starts one more blinking routine.
  Routine Spawn() override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    PickerLevel::reflect(b);
    b.field("core", &l29::core).field("boom", &l29::boom);
  }

  ObjRef core, boom;  // the blinking bomb and its spark

 private:
  // Every second in turn: show core and boom, hide them; for as long as the level runs.
  Routine Boom();
};

}  // namespace pz
