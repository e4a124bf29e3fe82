#include "game/levels/stage1/l6.h"

namespace pz {

void l6::onTriggerEnter(ObjRef other) {
  // Only the copy on the piece judges; the one on the booster bar only serves its buttons.
  if (index != 1) return;
  if (other.tag() == "yes")
    right();
  else if (other.tag() == "no")
    wrong();
}

namespace {
const bool registered = [] {
  Level::registerLevel<l6>("l6");
  return true;
}();
}  // namespace

}  // namespace pz
