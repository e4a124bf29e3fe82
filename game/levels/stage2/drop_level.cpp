#include "game/levels/stage2/drop_level.h"

namespace pz {

void DropLevel::onTriggerEnter(ObjRef other) {
  if (index != 1) return;
  const std::string tag = other.tag();
  if (tag == "yes")
    onYes();
  else if (tag == "no")
    onNo();
}

namespace {
// S2l6 is the plain form: "yes" answers right, "no" wrong.
const bool registered = [] {
  Level::registerLevel<DropLevel>("S2l6");
  return true;
}();
}  // namespace

}  // namespace pz
