#include "game/levels/stage2/s2l16.h"

namespace pz {

void S2l16::start() {
  Level::start();
  r015.setActive(false);
}

}  // namespace pz
