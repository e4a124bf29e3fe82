#include "game/levels/stage2/s2l17.h"

#include "game/components/completion_scope.h"
#include "game/levels/forms/follow_pointer.h"

namespace pz {

void S2l17::update() {
  Level::update();
  if (mouse_down_) followPointer(*this);
}

void S2l17::fixedUpdate() {
  TouchObjects* t = sc.get();
  if (!t || t->wakeup != 1) return;
  dog.setActive(true);
  Number.setActive(false);
  text.setActive(false);
  startRoutine(Spawn1());
}

Routine S2l17::Spawn1() {
  co_await seconds(1);
  V.setActive(true);
  co_await seconds(1);
  finish(true, 0);
  if (TouchObjects* t = sc.get()) {
    t->wakeup = 0;
    t->timer = 0;
    t->press = 0;
  }
  // Ends the completions started on the later steps, and any wrong-mark routine.
  stopAllRoutines();
}

namespace {
const bool registered = [] {
  Level::registerLevel<S2l17>("S2l17", [](ClassBuilder<S2l17>& b) {
    b.check([](S2l17& l) -> std::string {
      if (!l.sc) return "has no sc, the TouchObjects part to hold";
      return checkEndedByCompletion(l, l);
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
