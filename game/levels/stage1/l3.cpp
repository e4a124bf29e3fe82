#include "game/levels/stage1/l3.h"

namespace pz {

void l3::update() {
  Level::update();
  if (landed == 1) b1.setPosition(slot_);
}

void l3::onTriggerEnter(ObjRef other) {
  // Only the copy on the slot judges; the one on the booster bar only serves its buttons.
  if (index != 1) return;
  if (other.tag() == "yes") {
    landed = 1;
    right();
  } else if (other.tag() == "no") {
    wrong();
  }
}

namespace {
const bool registered = [] {
  Level::registerLevel<l3>("l3");
  return true;
}();
}  // namespace

}  // namespace pz
