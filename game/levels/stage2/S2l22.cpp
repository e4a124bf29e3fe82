#include "game/levels/stage2/S2l22.h"

#include "engine/core/world.h"

namespace pz {

namespace {

// The table gives the completion: V first, the panel 2 s later, the root 1 s after that.
}  // namespace

std::string S2l22::checkWiring(S2l22& l) {
  // The table gives the completion: V first, the panel 2 s later, the root 1 s after that.
  if (l.world().isInside(l.gameObject(), l.Boosting))
    return "must not lie inside the booster bar: its completion hides that bar and then "
           "still has to take the root away from a routine of its own";
  return "";
}

}  // namespace pz
