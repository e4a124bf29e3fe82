#include "game/levels/stage1/l39.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace pz {

void l39::onCollisionEnter(ObjRef other) {
  if (index != 1 || other.tag() != "wall") return;
  log().info("Yes");
  melon.setActive(false);
  bMelon.setActive(true);
  bN.setActive(false);
  bN1.setActive(false);
  bY.setActive(true);
}

std::string l39::checkPlacement() const {
  const World& w = world();
  for (const Object* o = w.get(gameObject()); o; o = w.get(o->parent()))
    if (Boosting && o->self() == Boosting)
      return "l39 must not lie inside its booster bar: its completion hides the bar, then "
             "hides the root from a routine of its own";
  return "";
}

namespace {
const bool registered = [] {
  Level::registerLevel<l39>("l39");
  return true;
}();
}  // namespace

}  // namespace pz
