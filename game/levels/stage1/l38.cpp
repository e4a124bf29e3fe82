/*
 * Each press starts a one-second flash, raises Boom1 by 1 or 2 and Boom2 by exactly 1; only Boom2
 * decides.
 */
#include "game/levels/stage1/l38.h"

#include <random>

#include "engine/core/world.h"

namespace pz {

Routine l38::Boom() {
  core.setActive(true);
  boom.setActive(true);
  co_await seconds(1);
  core.setActive(false);
  boom.setActive(false);
}

void l38::OK() {
  startRoutine(Boom());
  std::uniform_int_distribution<int> step(1, 2);
  std::mt19937* rng = world().services().random;
  static std::mt19937 fallback(1);  // worlds built without an engine (unit tests)
  sc->Boom1 += step(rng ? *rng : fallback);
  sc->Boom2 += 1;
  // Tested for equality, so a count of 31 does not complete the level again.
  if (sc->Boom2 == kPresses) right();
}

}  // namespace pz
