#include "game/levels/stage1/l22.h"

#include "engine/core/world.h"

namespace pz {

std::string l22::checkWiring(l22& l) {
  // The completion hides the booster bar and then starts, on this script, the routine
  // that hides the root a second later: that routine cannot start inside the hidden bar.
  return l.world().isInside(l.gameObject(), l.Boosting)
             ? "l22 must not lie inside its booster bar: its completion hides the bar, "
               "then hides the root from a routine of its own"
             : "";
}

}  // namespace pz
