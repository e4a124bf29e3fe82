#include "game/levels/stage2/S2l36.h"

#include "engine/core/world.h"

namespace pz {

void S2l36::onWake() {
  // Once b2 destroyed it, there is nothing left to show.
  if (copy) copy.setActive(true);
}

void S2l36::b2() {
  if (copy) world().destroy(copy);
  cofee.setActive(true);
  Number.setActive(false);
  startRoutine(Spawn1());
}

}  // namespace pz
