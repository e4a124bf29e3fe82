#pragma once
// Level 29: count the bombs, one of which blinks in and out of sight, set the count on the
// picker (switchNumber6) and confirm with OK. The answer is 13. The blinking starts when
// the level first runs, and every beat of a wrong mark adds one more blinking routine.
#include "game/components/number_picker.h"
#include "game/core/level.h"

namespace pz {

class l29 : public Level {
  PZ_COMPONENT(l29)
 public:
  static constexpr int kAnswer = 13;

  // Starts the blinking when the level first runs.
  void start() override;
  // Keeps the picker's mirror field on the stored value.
  void update() override;
  // Confirms the number on the picker.
  void OK();
  // Each beat hides X and starts one more blinking routine.
  Routine Spawn() override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("core", &l29::core).field("boom", &l29::boom);
    b.field("sc", &l29::sc).handler("OK", &l29::OK);
  }

  ObjRef core, boom;      // the blinking bomb and its spark
  CRef<NumberPicker> sc;  // switchNumber6

 private:
  // Every second in turn: show core and boom, hide them; for as long as the level runs.
  Routine Boom();
};

}  // namespace pz
