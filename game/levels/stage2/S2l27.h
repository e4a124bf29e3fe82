#pragma once
// S2l27: the hint button is the answer. Pressing it starts the completion first and then
// works as any hint does (bought once, then free; refused with X when energy is short), so
// even a refused hint completes the level. The room lights up the moment the button is
// pressed, so the player sees the press solved it and was not only a hint bought; the
// completion then leaves the (congratulating) hint up for 3 s.
#include "game/core/level.h"

namespace pz {

class S2l27 : public Level {
  PZ_COMPONENT(S2l27)
 public:
  // The hint button: completes the level, then shows or refuses the hint.
  void hint();
  // Waits 3 s, takes the hint panel and the number away and shows V; completes 1 s later.
  Routine Spawn1() override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    // The hint button keeps its name; here it answers the level.
    for (HandlerInfo& h : b.info().handlers)
      if (h.name == "prompt1") h.call = [](Component& c) { static_cast<S2l27&>(c).hint(); };
    b.field("light", &S2l27::light);
  }

  ObjRef light;  // the lit room, shown as the bulb is pressed
};

}  // namespace pz
