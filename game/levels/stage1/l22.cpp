#include "game/levels/stage1/l22.h"

#include "engine/core/world.h"

namespace pz {

namespace {
bool insideBar(const l22& level) {
  if (!level.Boosting) return false;
  const World& w = level.world();
  for (const Object* o = w.get(level.gameObject()); o; o = w.get(o->parent()))
    if (o->self() == level.Boosting) return true;
  return false;
}

const bool registered = [] {
  Level::registerLevel<l22>("l22", [](ClassBuilder<l22>& b) {
    // The completion hides the booster bar and then starts, on this script, the routine
    // that hides the root a second later: that routine cannot start inside the hidden bar.
    b.check([](l22& level) {
      return insideBar(level)
                 ? "l22 must not lie inside its booster bar: its completion hides the bar, "
                   "then hides the root from a routine of its own"
                 : "";
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
