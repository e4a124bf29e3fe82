#pragma once
// S2l17: hold to wake. Holding the TouchObjects part long enough latches its wakeup, and
// on every physics step while it is latched the level wakes the dog and starts its
// completion; the first completion to end stops the others and clears the latch. The
// script's own object is a piece the player may drag about; where it lies does not matter.
#include "engine/core/component.h"
#include "game/components/touch_objects.h"
#include "game/core/level.h"

namespace pz {

class S2l17 : public Level {
  PZ_COMPONENT(S2l17)
 public:
  // Follows the finger while held.
  void update() override;
  // Wakes the dog and starts the completion on every step while the hold is latched.
  void fixedUpdate() override;
  void onPointerDown(const PointerEvent&) override { mouse_down_ = true; }
  void onPointerUp(const PointerEvent&) override { mouse_down_ = false; }
  // Waits 1 s, shows V, waits 1 s, completes without the celebration and ends every routine.
  Routine Spawn1() override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("dog", &S2l17::dog).field("text", &S2l17::text).field("sc", &S2l17::sc);
  }

  ObjRef dog;   // shown on waking
  ObjRef text;  // hidden on waking
  CRef<TouchObjects> sc;

 private:
  bool mouse_down_ = false;  // MouseDown
};

}  // namespace pz
