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

Routine l39::Spawn() {
  for (;;) {
    co_await seconds(row().wrongDelay);
    // Closed: the shared X may belong to another level by now.
    if (!root.visible() && !Boosting.visible()) co_return;
    X.setActive(false);
  }
}

std::string l39::checkPlacement() const {
  auto inside = [this](ObjRef holder) { return world().isInside(gameObject(), holder); };
  // Only the melon's copy may lie in the level; it never completes the level itself.
  if (inside(Boosting) || (index != 1 && inside(root)))
    return "l39 must lie outside its root and booster bar (only the melon's copy, index 1, may "
           "lie in the root): its completion hides both, then hides the root from a routine of "
           "its own";
  return "";
}

}  // namespace pz
