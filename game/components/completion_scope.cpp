#include "game/components/completion_scope.h"

#include "engine/core/world.h"
#include "game/core/level.h"

namespace pz {

namespace {
bool inside(const World& w, ObjRef obj, ObjRef ancestor) {
  if (!ancestor) return false;
  for (Object* o = w.get(obj); o; o = w.get(o->parent()))
    if (o->self() == ancestor) return true;
  return false;
}
}  // namespace

std::string checkEndedByCompletion(const Component& starter, const Level& level) {
  const World& w = starter.world();
  ObjRef self = starter.gameObject();
  bool rootHidden = level.row().finishHidesRoot;
  if (inside(w, self, level.Boosting) || (rootHidden && inside(w, self, level.root))) return "";
  return std::string("must lie inside the booster bar") + (rootHidden ? " or the root" : "") +
         " of its level " + level.classInfo().name +
         ": the completion hides that and so ends the repeats; elsewhere every further step "
         "would complete the level again";
}

}  // namespace pz
