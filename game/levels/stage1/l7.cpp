#include "game/levels/stage1/l7.h"

namespace pz {

void l7::start() {
  Level::start();
  start_position_ = gameObject().worldPosition();
}

void l7::onTriggerEnter(ObjRef other) {
  // Only the copy on the piece judges; the one on the booster bar only serves its buttons.
  if (index != 1) return;
  if (other.tag() == "yes") {
    wolf.setActive(false);
    right();
  } else if (other.tag() == "no") {
    X.setActive(true);
    gameObject().setWorldPosition(start_position_);
    cap.setActive(false);
    startRoutine(Spawn());
  }
}

Routine l7::Spawn() {
  for (;;) {
    co_await seconds(row().wrongDelay);
    X.setActive(false);
    cap.setActive(true);
    gameObject().setWorldPosition(start_position_);
  }
}

namespace {
const bool registered = [] {
  Level::registerLevel<l7>("l7");
  return true;
}();
}  // namespace

}  // namespace pz
