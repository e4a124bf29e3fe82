/*
 * Swaps the closed door for the open one, hides the bell and completes the level when copy 1
 * touches "yes".
 */
#include "game/levels/stage1/l32.h"

namespace pz {

void l32::onTriggerEnter(ObjRef other) {
  if (index != 1 || other.tag() != "yes") return;
  click();
  door.setActive(false);
  doorOpen.setActive(true);
  bell.setActive(false);
  right();
}

namespace {
const bool registered = [] {
  Level::registerLevel<l32>("l32");
  return true;
}();
}  // namespace

}  // namespace pz
