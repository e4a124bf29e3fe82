#pragma once
// S2l36: hold, then press. Holding the TouchObjects part long enough latches its wakeup,
// and on every physics step while it is latched the level shows `copy`, the button that
// b2 answers; b2 destroys it for good and starts the completion, which clears the latch
// and ends every routine. The script's own object is a piece the player may drag about.
#include "game/components/touch_objects.h"
#include "game/core/level.h"

namespace pz {

class S2l36 : public Level {
  PZ_COMPONENT(S2l36)
 public:
  void update() override;
  void fixedUpdate() override;
  void onPointerDown(const PointerEvent&) override { mouse_down_ = true; }
  void onPointerUp(const PointerEvent&) override { mouse_down_ = false; }
  void b1() { wrong(); }
  // The button that the hold brought out: it goes, the coffee comes, the level completes.
  void b2();
  // Waits 1 s, shows V, waits 1 s, completes with two celebrations and ends every routine.
  Routine Spawn1() override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("cofee", &S2l36::cofee).field("copy", &S2l36::copy).field("sc", &S2l36::sc);
    b.handler("b1", &S2l36::b1).handler("b2", &S2l36::b2);
  }

  ObjRef cofee;  // shown on success
  ObjRef copy;   // shown once the hold is done; destroyed by b2
  CRef<TouchObjects> sc;

 private:
  bool mouse_down_ = false;  // MouseDown
};

}  // namespace pz
