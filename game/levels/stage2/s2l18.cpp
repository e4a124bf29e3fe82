#include "game/levels/stage2/s2l18.h"

namespace pz {

Routine S2l18::Spawn1() {
  const LevelRow& r = row();
  co_await seconds(r.delay);
  Number.setActive(false);
  finish(r.finishHidesRoot, r.lights);
}

}  // namespace pz
