#include "game/levels/forms/homing_drop_level.h"

namespace pz {

void HomingDropLevel::start() {
  Level::start();
  start_posicion_ = gameObject().worldPosition();
}

void HomingDropLevel::onNo() {
  X.setActive(true);
  gameObject().setWorldPosition(start_posicion_);
  cap.setActive(false);
  startRoutine(Spawn());
}

Routine HomingDropLevel::Spawn() {
  const double d = row().wrongDelay;
  // Runs as long as the script does, so the piece keeps going home on every beat.
  for (;;) {
    co_await seconds(d);
    X.setActive(false);
    cap.setActive(true);
    gameObject().setWorldPosition(start_posicion_);
  }
}

}  // namespace pz
