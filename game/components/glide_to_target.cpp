/*
 * Moves the object a fraction of the remaining way to Target on each update, reading both
 * positions afresh; without a Target it warns at start and stays put.
 */
#include "game/components/glide_to_target.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace pz {

void GlideToTarget::start() {
  if (!Target) warn("has no Target to glide to");
}

void GlideToTarget::update() {
  if (!Target) return;
  // A delta of 0.02 covers 1 % of the way; the clamp stops a frame longer than 2 seconds from
  // passing the target.
  float t = std::clamp(time().delta * 0.5f, 0.f, 1.f);
  ObjRef self = gameObject();
  Vec3 from = self.worldPosition();
  Vec3 to = Target.worldPosition();
  self.setWorldPosition(from + (to - from) * t);
}

namespace {
const bool registered = [] {
  for (const char* name : kGlideClasses)
    ClassBuilder<GlideToTarget>(name)
        .base<Component>()
        .alias("GlideToTarget")
        .field("Target", &GlideToTarget::Target)
        .add();
  return true;
}();
}  // namespace

}  // namespace pz
