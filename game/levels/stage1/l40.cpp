#include "game/levels/stage1/l40.h"

#include "engine/core/input.h"
#include "engine/core/world.h"

namespace pz {

void l40::start() {
  Level::start();
  b16 = 0;
}

void l40::update() {
  Level::update();
  if (!drip) return;
  // A tilt the trigger does not pour for brings the drop to the bottle's mouth.
  float across = input().acceleration.x;
  bool clings = b16 == 1 && !V.activeSelf() && across > 0.25f && across <= kPourAcross;
  if (drip.activeSelf() != clings) drip.setActive(clings);
}

void l40::onTriggerEnter(ObjRef other) {
  if (other.tag() == "yes") b16 = 0;
}

void l40::onTriggerExit(ObjRef other) {
  if (other.tag() == "yes") b16 = 1;
}

}  // namespace pz
