/*
 * Accepts a starter inside the level's Boosting object, or inside its root when the level's row
 * has finishHidesRoot set; otherwise builds a message naming the level's class.
 */
#include "game/components/completion_scope.h"

#include "engine/core/world.h"
#include "game/core/level.h"

namespace pz {

std::string checkEndedByCompletion(const Component& starter, const Level& level) {
  const World& w = starter.world();
  ObjRef self = starter.gameObject();
  // Without this flag the root is neither accepted nor offered in the message.
  bool rootHidden = level.row().finishHidesRoot;
  if (w.isInside(self, level.Boosting) || (rootHidden && w.isInside(self, level.root))) return "";
  return std::string("must lie inside the booster bar") + (rootHidden ? " or the root" : "") +
         " of its level " + level.classInfo().name +
         ": the completion hides that and so ends the repeats; elsewhere every further step "
         "would complete the level again";
}

}  // namespace pz
