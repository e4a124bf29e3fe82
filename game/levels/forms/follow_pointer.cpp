/*
 * Puts the component's object under the pointer; SelfDrag does so only while held.
 */
#include "game/levels/forms/follow_pointer.h"

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "game/components/pointer_ray.h"

namespace pz {

void followPointer(const Component& c) {
  ObjRef self = c.gameObject();
  Ray ray = rayThroughScreen(c.world(), c.input().pointerPosition());
  Vec3 now = self.worldPosition();
  // A point 0.5 along the ray gives x and y: origin x 1 and direction x 0.2 make 1.1, whatever the
  // object's z.
  self.setWorldPosition(
      {ray.origin.x + 0.5f * ray.direction.x, ray.origin.y + 0.5f * ray.direction.y, now.z});
}

void SelfDrag::update(const Component& c, bool drags, bool hops) {
  if (!drags) return;
  if (held_) followPointer(c);
  if (hops) wiggle_.update(c.gameObject(), held_, c.input().pointerPosition(), c.time().unscaledDelta);
}

}  // namespace pz
