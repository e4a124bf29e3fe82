#include "game/levels/stage2/S2l40.h"

#include "game/components/completion_scope.h"

namespace pz {

void S2l40::onRight() {
  Number.setActive(false);
  brain.setActive(false);
  brain2.setActive(true);
  startRoutine(Spawn1());
}

Routine S2l40::Spawn1() {
  co_await seconds(1);
  brain2.setActive(false);
  for (ObjRef o : {b1, b2, b3, b4, b5}) {
    co_await seconds(0.5);
    o.setActive(true);
  }
  co_await seconds(0.5);
  V.setActive(true);
  co_await seconds(1);
  finish(true, row().lights);
}

std::string S2l40::checkWiring(S2l40& l) {
  std::string e = PickerLevel::checkWiring(l);
  // A second right OK starts a second reveal; the first completion must end it.
  return e.empty() ? checkEndedByCompletion(l, l) : e;
}

}  // namespace pz
