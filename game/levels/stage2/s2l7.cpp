#include "game/levels/stage2/s2l7.h"

namespace pz {

void S2l7::start() {
  Level::start();
  start_posicion_ = gameObject().worldPosition();
}

void S2l7::onYes() {
  wolf.setActive(false);
  right();
}

void S2l7::onNo() {
  X.setActive(true);
  gameObject().setWorldPosition(start_posicion_);
  cap.setActive(false);
  startRoutine(Spawn());
}

Routine S2l7::Spawn() {
  const double d = row().wrongDelay;
  // Runs as long as the script does, so the piece keeps going home on every beat.
  for (;;) {
    co_await seconds(d);
    X.setActive(false);
    cap.setActive(true);
    gameObject().setWorldPosition(start_posicion_);
  }
}

namespace {
const bool registered = [] {
  Level::registerLevel<S2l7>("S2l7");
  return true;
}();
}  // namespace

}  // namespace pz
