#include "game/levels/stage2/S2l36.h"

#include "engine/core/world.h"
#include "game/levels/forms/follow_pointer.h"

namespace pz {

void S2l36::update() {
  Level::update();
  if (mouse_down_) followPointer(*this);
}

void S2l36::fixedUpdate() {
  TouchObjects* t = sc.get();
  // Once b2 destroyed it, there is nothing left to show.
  if (t && t->wakeup == 1 && copy) copy.setActive(true);
}

void S2l36::b2() {
  if (copy) world().destroy(copy);
  cofee.setActive(true);
  Number.setActive(false);
  startRoutine(Spawn1());
}

Routine S2l36::Spawn1() {
  const LevelRow& r = row();
  co_await seconds(r.delay);
  V.setActive(true);
  co_await seconds(1);
  finish(r.finishHidesRoot, r.lights);
  if (TouchObjects* t = sc.get()) {
    t->wakeup = 0;
    t->timer = 0;
    t->press = 0;
  }
  // Ends any completion started later and the wrong marks still beating.
  stopAllRoutines();
}

namespace {
const bool registered = [] {
  Level::registerLevel<S2l36>("S2l36", [](ClassBuilder<S2l36>& b) {
    b.check([](S2l36& l) -> std::string {
      if (!l.sc) return "has no sc, the TouchObjects part to hold";
      return "";
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
