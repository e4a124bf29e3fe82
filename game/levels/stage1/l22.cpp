#include "game/levels/stage1/l22.h"

#include "engine/core/world.h"

namespace pz {

namespace {
const bool registered = [] {
  Level::registerLevel<l22>("l22", [](ClassBuilder<l22>& b) {
    // The completion hides the booster bar and then starts, on this script, the routine
    // that hides the root a second later: that routine cannot start inside the hidden bar.
    b.check([](l22& level) {
      return level.world().isInside(level.gameObject(), level.Boosting)
                 ? "l22 must not lie inside its booster bar: its completion hides the bar, "
                   "then hides the root from a routine of its own"
                 : "";
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
