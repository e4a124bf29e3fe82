#include "game/levels/stage2/s2l11.h"

namespace pz {

void S2l11::onYes() {
  wheelGreen.setActive(true);
  right();
}

namespace {
const bool registered = [] {
  Level::registerLevel<S2l11>("S2l11");
  return true;
}();
}  // namespace

}  // namespace pz
