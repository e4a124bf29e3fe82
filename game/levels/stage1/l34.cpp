/*
 * Lights the lamp before completing the level, and registers the level by name.
 */
#include "game/levels/stage1/l34.h"

namespace pz {

void l34::b2() {
  on.setActive(true);
  right();
}

namespace {
const bool registered = [] {
  Level::registerLevel<l34>("l34");
  return true;
}();
}  // namespace

}  // namespace pz
