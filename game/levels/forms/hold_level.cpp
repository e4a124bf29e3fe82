/*
 * Polls the hold's latch on physics steps and turns it into a completion. While wakeup stays 1,
 * each step starts another Spawn1, until the first to finish clears the latch and stops the rest.
 */
#include "game/levels/forms/hold_level.h"

#include "game/components/completion_scope.h"
#include "game/components/payoff.h"
#include "game/levels/forms/follow_pointer.h"

namespace pz {

void HoldLevel::update() {
  Level::update();
  if (mouse_down_) followPointer(*this);
}

void HoldLevel::fixedUpdate() {
  TouchObjects* t = sc.get();
  if (t && t->wakeup == 1) onWake();
}

void HoldLevel::onWake() {
  const HoldLevelRow& r = holdRow();
  // The counts must follow the order switchFields filled: with one of each, element 0 is shown and
  // element 1 hidden.
  switchObjects(objects_, r.show.size(), r.hide.size());
  Number.setActive(false);
  startRoutine(Spawn1());
}

Routine HoldLevel::Spawn1() {
  const LevelRow& r = row();
  // What the hold brought out plays out first: the right mark would cover it.
  co_await seconds(playPayoffs(world(), root) + r.delay);
  V.setActive(true);
  co_await seconds(1);
  finish(r.finishHidesRoot, r.lights);
  if (TouchObjects* t = sc.get()) {
    // Left at 1, wakeup would start a new completion on the next step.
    t->wakeup = 0;
    t->timer = 0;
    t->press = 0;
  }
  stopAllRoutines();
}

std::string HoldLevel::checkWiring(HoldLevel& l) {
  if (!l.sc) return "has no sc, the TouchObjects part to hold";
  return l.holdRow().endedByCompletion ? checkEndedByCompletion(l, l) : "";
}

}  // namespace pz
