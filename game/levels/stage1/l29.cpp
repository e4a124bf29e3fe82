/*
 * Runs blinking loops that never return: one from start and another for each beat of Spawn, all
 * toggling the same two objects.
 */
#include "game/levels/stage1/l29.h"

namespace pz {

void l29::start() {
  Level::start();
  startRoutine(Boom());
}

Routine l29::Spawn() {
  for (;;) {
    co_await seconds(row().wrongDelay);
    X.setActive(false);
    startRoutine(Boom());
  }
}

Routine l29::Boom() {
  for (;;) {
    co_await seconds(1);
    core.setActive(true);
    boom.setActive(true);
    co_await seconds(1);
    core.setActive(false);
    boom.setActive(false);
  }
}

}  // namespace pz
