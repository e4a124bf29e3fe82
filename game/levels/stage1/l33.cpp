/*
 * Hides the ball's picture and completes the level when copy 1 touches the target tagged "yes".
 */
#include "game/levels/stage1/l33.h"

namespace pz {

void l33::onTriggerEnter(ObjRef other) {
  if (index != 1 || other.tag() != "yes") return;
  click();
  circle.setActive(false);
  right();
}

namespace {
const bool registered = [] {
  Level::registerLevel<l33>("l33");
  return true;
}();
}  // namespace

}  // namespace pz
