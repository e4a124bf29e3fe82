#include "game/levels/stage1/l40.h"

namespace pz {

void l40::start() {
  Level::start();
  b16 = 0;
}

void l40::onTriggerEnter(ObjRef other) {
  if (other.tag() == "yes") b16 = 0;
}

void l40::onTriggerExit(ObjRef other) {
  if (other.tag() == "yes") b16 = 1;
}

}  // namespace pz
